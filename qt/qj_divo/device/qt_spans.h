// Aliased scan conversion of polygons into runs of whole pixels, by the sampling rule of cairo's
// aliased rasteriser, so that the Qt device paints the pixels the cairo device paints.
#pragma once

#include <cstdint>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/pixel_box.h"

// One run of pixels of a row: columns left to right, inclusive.
struct QJ_PixelSpan {
    int y = 0;
    int left = 0;
    int right = 0;
};

// A point in 1/256 pixel, the unit of the rasteriser.
struct QJ_FixedPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const QJ_FixedPoint &) const = default;
};

// Which intervals between crossings are inside.
enum class QJ_FillRule {
    EvenOdd,  // every other one
    NonZero,  // those where the edges crossed so far, counted by direction, do not cancel
};

// Turns polygons into pixel spans. Vertices are rounded to 1/256 pixel (round half to even). An
// edge counts on row y when the row's centre y + 1/2 lies in [its upper end, its lower end); its
// crossing is taken at y + 127/256 (on the line through the edge), rounded down to 1/256;
// pixel x is inside when its centre x + 1/2 lies in [left crossing, right crossing) of an inside
// interval, and so is a gap of one pixel between two such runs. Intervals are inside by the
// figure's fill rule. Only pixels within the limit box come out; edges reaching beyond it are
// cut to it as cairo cuts figures that reach beyond its surface, their parts beside the box
// replaced by the box's side (rounded as cairo rounds), which decides the pixels next to the box.
// The buffers keep their capacity, so repeated use does not allocate once grown.
class QJ_SpanRasterizer {
public:
    // Starts a new figure whose spans are cut to limit.
    void Begin(const QJ_PixelBox &limit, QJ_FillRule rule = QJ_FillRule::EvenOdd);
    // Adds a closed contour of count points.
    void AddContour(const QJ_PointD *points, int count);
    // Adds one edge from a to b; direction (+1 or -1) is its weight when it runs downward, and
    // its opposite when it runs upward.
    void AddEdge(QJ_FixedPoint a, QJ_FixedPoint b, int direction);
    // The limit box in 1/256 pixel: left, top, right, bottom edges of its pixels.
    void LimitEdges(std::int64_t &left, std::int64_t &top, std::int64_t &right, std::int64_t &bottom) const;
    // The spans of the figure added since Begin, row by row, each row left to right.
    const std::vector<QJ_PixelSpan> &Spans();

private:
    struct Edge {
        std::int64_t x0, y0, x1, y1;  // the line it lies on, in 1/256 pixel, y0 < y1
        int firstRow, lastRow;
        int direction;
    };
    struct Crossing {
        std::int64_t x;
        int direction;
    };

    void AddEdgeRows(QJ_FixedPoint a, QJ_FixedPoint b, std::int64_t top, std::int64_t bottom, int direction);
    void AddSpan(int y, std::int64_t start, std::int64_t end);

    QJ_PixelBox limit_;
    QJ_FillRule rule_ = QJ_FillRule::EvenOdd;
    std::vector<Edge> edges_;
    std::vector<Edge> activeScratch_;
    std::vector<Crossing> crossings_;
    std::vector<QJ_PixelSpan> spans_;
};
