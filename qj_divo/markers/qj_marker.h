// Markers: how one data point of a series is drawn, from points and shapes to flat and 3-D bars.
#pragma once

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_loc.h"

// Marker type codes.
inline constexpr int MARKER_SQUARE = 1;
inline constexpr int MARKER_HEXAGON = 2;
inline constexpr int MARKER_TRIANGLE = 3;
inline constexpr int MARKER_STAR = 4;
inline constexpr int MARKER_STAR6 = 5;
inline constexpr int MARKER_PLUS = 6;
inline constexpr int MARKER_CROSS = 7;
inline constexpr int MARKER_DIAMOND = 8;
inline constexpr int MARKER_OPEN_TRIANGLE = 9;
inline constexpr int MARKER_OPEN_SQUARE = 10;
inline constexpr int MARKER_OPEN_HEXAGON = 11;
inline constexpr int MARKER_ARROW_UP = 12;
inline constexpr int MARKER_ARROW_DOWN = 13;
inline constexpr int MARKER_BAR = 14;
inline constexpr int MARKER_BAR3D = 15;
inline constexpr int MARKER_STACKED_BAR = 16;
inline constexpr int MARKER_STACKED_BAR3D = 17;
inline constexpr int MARKER_PIXEL = 18;

// Series type codes.
inline constexpr int SERIES_PLAIN = 0;
// A series without a type entry reads as 0, which is SERIES_PLAIN, so clustering and stacking must
// be asked for by a stored code.
inline constexpr int SERIES_CLUSTERED = 1;
inline constexpr int SERIES_STACKED = 2;

class QJ_Marker {
public:
    QJ_GDI *gdi;
    int markerSize;
    // TypeOf gives 0 for an index outside this list. The marker codes run from 1 to 18, so 0
    // matches no figure, and a new code must not take that value.
    QJ_List *markerTypes;

    explicit QJ_Marker(QJ_GDI *gdi);
    QJ_Marker(const QJ_Marker &other);
    QJ_Marker &operator=(const QJ_Marker &other);
    virtual ~QJ_Marker();

    // The bar is a non-const reference: a caller has to pass a rect variable, and an
    // implementation may change it.
    virtual void DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors) = 0;
    virtual void DrawMarker(loc where, int index, QJ_List *pointColors) = 0;
    virtual int GetSeriesType(int index) = 0;

    void SetMarkerSize(int size);
    void SetMarkerType(int type);
};

class QJ_StandardMarker : public QJ_Marker {
public:
    // Laid out for SeriesColorsOf as pen, brush and brush style per series, so series 1 takes
    // elements 3, 4 and 5.
    QJ_List *markerColors;

    explicit QJ_StandardMarker(QJ_GDI *gdi);
    QJ_StandardMarker(const QJ_StandardMarker &other);
    QJ_StandardMarker &operator=(const QJ_StandardMarker &other);
    ~QJ_StandardMarker() override;

    void DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors) override;
    // Both overloads are overridden together, because declaring just one here would hide the other
    // from calls made through a QJ_StandardMarker.
    void DrawMarker(loc where, int index, QJ_List *pointColors) override;
    int GetSeriesType(int index) override;

    void SetColor(int penColor, int brushColor, int brushStyle);
    void SetColor16(int penIndex, int brushIndex, int brushStyle);
    void Bar3d(int left, int top, int right, int bottom, int depth, int drawTop, int drawSide);
};
