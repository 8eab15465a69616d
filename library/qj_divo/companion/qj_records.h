// Small records that come with the drawing object: a polygon with its colour settings, a list of
// polygons, point and polygon filters with their lists, a spline and an error record. The
// fields marked "kept for the drawing library" are copied with their record and set by nothing
// here; every field starts at 0, so no record is ever read uninitialised.
#pragma once

#include <cstdint>

#include "qj_divo/drawing/qj_loc.h"

class QJ_Polygon {
public:
    std::uint32_t head = 0;  // kept for the drawing library
    int useColors = 0;
    int useFillColors = 0;
    int fill = 0;
    int color[3] = {0, 0, 0};
    int brush[3] = {0, 0, 0};
    std::uint32_t tail[3] = {0, 0, 0};  // kept for the drawing library

    QJ_Polygon() = default;
    QJ_Polygon(const QJ_Polygon &) = default;
    QJ_Polygon &operator=(const QJ_Polygon &other);

    void SetUseColors(int value);
    void SetUseFillColors(int value);
    void SetFill(int value);
    // The three ints in argument order.
    void SetColor(int first, int second, int third);
    void SetBrush(int first, int second, int third);
};

class QJ_PolyList {
public:
    std::uint32_t fields[3] = {0, 0, 0};  // kept for the drawing library

    QJ_PolyList() = default;
    QJ_PolyList(const QJ_PolyList &) = default;
    QJ_PolyList &operator=(const QJ_PolyList &other);
};

// A filter of single points: Apply may move the point, and returns false to drop it.
class QJ_LocFilter {
public:
    QJ_LocFilter() = default;
    QJ_LocFilter(const QJ_LocFilter &) = default;
    QJ_LocFilter &operator=(const QJ_LocFilter &);
    virtual ~QJ_LocFilter();

    virtual bool Apply(loc &point) = 0;
};

class QJ_LocFilterList {
public:
    std::uint32_t fields[3] = {0, 0, 0};  // kept for the drawing library

    QJ_LocFilterList() = default;
    QJ_LocFilterList(const QJ_LocFilterList &) = default;
    QJ_LocFilterList &operator=(const QJ_LocFilterList &other);
};

// A filter of polygons: Apply may change the polygon, and returns false to drop it.
class QJ_PolyFilter {
public:
    QJ_PolyFilter() = default;
    QJ_PolyFilter(const QJ_PolyFilter &) = default;
    QJ_PolyFilter &operator=(const QJ_PolyFilter &);
    virtual ~QJ_PolyFilter();

    virtual bool Apply(QJ_Polygon &polygon) = 0;
};

class QJ_PolyFilterList {
public:
    std::uint32_t fields[3] = {0, 0, 0};  // kept for the drawing library

    QJ_PolyFilterList() = default;
    QJ_PolyFilterList(const QJ_PolyFilterList &) = default;
    QJ_PolyFilterList &operator=(const QJ_PolyFilterList &other);
};

class QJ_Spline {
public:
    std::uint32_t field = 0;  // kept for the drawing library

    QJ_Spline();
    QJ_Spline(const QJ_Spline &) = default;
    QJ_Spline &operator=(const QJ_Spline &other);
    ~QJ_Spline();
};

class QJ_Error {
public:
    int code;

    QJ_Error();
    QJ_Error(const QJ_Error &) = default;
    QJ_Error &operator=(const QJ_Error &other);
};
