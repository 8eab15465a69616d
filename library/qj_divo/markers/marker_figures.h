// The figures of the standard marker, drawn on any canvas: the drawing object's operations, or the
// device calls they come down to, which the chart makes itself where nobody observes the drawing
// object (QJ_Chart::PlotData).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/markers/marker_frame.h"
#include "qj_divo/markers/qj_marker.h"

namespace qj_markers {

// The bar record as the chart fills it: direction, side-face flag, top-face flag, base row.
struct BarRecord {
    explicit BarRecord(const rect &bar)
        : rises(bar.left == 1), sideFace(bar.top == 1 ? 1 : 0), topFace(bar.right == 1 ? 1 : 0), baseRow(bar.bottom)
    {
    }

    bool rises;
    int sideFace;
    int topFace;
    int baseRow;
};

// The drawing object's operations, through its virtual calls: what the marker does on any QJ_GDI.
class GdiCanvas {
public:
    explicit GdiCanvas(QJ_GDI &gdi) : gdi_(gdi) {}

    // A polygon filled with the brush; the fill flag is restored afterwards.
    template <std::size_t N>
    void Filled(std::array<loc, N> points)
    {
        gdi_.FillPoly(static_cast<int>(N), points.data());
    }
    // A polyline with the fill flag as it is.
    template <std::size_t N>
    void Outlined(std::array<loc, N> points)
    {
        gdi_.DrawPoly(static_cast<int>(N), points.data(), 0);
    }
    void Rectangle(int left, int top, int right, int bottom) { gdi_.Rectangle(left, top, right, bottom); }
    void MoveTo(loc point) { gdi_.MoveTo(point.x, point.y); }
    void LineTo(loc point) { gdi_.LineTo(point.x, point.y); }
    void SetPixel(loc point) { gdi_.SetPixel(point.x, point.y); }

private:
    QJ_GDI &gdi_;
};

// The device calls a plain QJ_GDI makes for the same operations (QJ_Paint's DrawPoly, FillPoly and
// Rectangle, and QJ_GDI's primitives), made directly. Only for a drawing object of exactly type
// QJ_GDI, whose fill flag stays as it is while a marker draws.
class DeviceCanvas {
public:
    explicit DeviceCanvas(QJ_GDI &gdi) : gdi_(gdi), device_(*gdi.deviceContext), filled_(gdi.fill != 0) {}

    template <std::size_t N>
    void Filled(const std::array<loc, N> &points)
    {
        device_.Polygon(points.data(), static_cast<int>(N));
    }
    template <std::size_t N>
    void Outlined(const std::array<loc, N> &points)
    {
        if (filled_) {
            device_.Polygon(points.data(), static_cast<int>(N));
        } else {
            device_.Polyline(points.data(), static_cast<int>(N));
        }
    }
    void Rectangle(int left, int top, int right, int bottom)
    {
        const loc outline[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        device_.Polyline(outline, 5);
    }
    void MoveTo(loc point) { device_.MoveTo(point.x, point.y); }
    void LineTo(loc point) { device_.LineTo(point.x, point.y); }
    void SetPixel(loc point) { device_.SetPixel(point.x, point.y, gdi_.currentColor); }

private:
    QJ_GDI &gdi_;
    QJ_DeviceContext &device_;
    bool filled_;
};

// QJ_StandardMarker::Bar3d on a canvas.
template <class Canvas>
void DrawBar3d(Canvas &canvas, int left, int top, int right, int bottom, int depth, int drawTop, int drawSide)
{
    const std::int64_t l = left;
    const std::int64_t t = top;
    const std::int64_t r = right;
    const std::int64_t b = bottom;
    const std::int64_t d = depth;
    canvas.Filled(DevicePoints({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}}));
    if (drawTop != 0) {
        // The top face sits on the upper of the two horizontal edges (top on a tie).
        const std::int64_t upper = b < t ? b : t;
        canvas.Outlined(DevicePoints({{r, upper}, {r + d, upper - d}, {l + d, upper - d}, {l, upper}, {r, upper}}));
    }
    if (drawSide != 0) {
        canvas.Outlined(DevicePoints({{r, t}, {r, b}, {r + d, b - d}, {r + d, t - d}, {r, t}}));
    }
}

template <class Canvas>
void DrawArrow(Canvas &canvas, const ArrowLines &arrow)
{
    canvas.MoveTo(arrow.base);
    canvas.LineTo(arrow.tip);
    canvas.MoveTo(arrow.tip);
    canvas.LineTo(arrow.leftBarb);
    canvas.MoveTo(arrow.tip);
    canvas.LineTo(arrow.rightBarb);
}

// Whether a marker type code has a figure (1 to 18); the others draw nothing.
constexpr bool HasFigure(int type)
{
    return type >= MARKER_SQUARE && type <= MARKER_PIXEL;
}

// The figure of type (one with a figure) at the frame's point, in the current pen and brush.
template <class Canvas>
void DrawFigure(Canvas &canvas, int type, const MarkerFrame &frame, const rect &bar)
{
    const BarRecord record(bar);
    switch (type) {
        case MARKER_SQUARE:
            canvas.Filled(frame.Square());
            break;
        case MARKER_HEXAGON:
            canvas.Filled(frame.Hexagon());
            break;
        case MARKER_TRIANGLE:
            canvas.Filled(frame.Triangle());
            break;
        case MARKER_STAR:
            canvas.Filled(frame.Star());
            break;
        case MARKER_STAR6:
            canvas.Filled(frame.Star6());
            break;
        case MARKER_PLUS:
            canvas.Filled(frame.PlusUpright());
            canvas.Filled(frame.PlusCrossbar());
            break;
        case MARKER_CROSS:
            canvas.Filled(frame.Cross());
            break;
        case MARKER_DIAMOND:
            canvas.Filled(frame.Diamond());
            break;
        case MARKER_OPEN_TRIANGLE:
            canvas.Outlined(frame.Triangle());
            break;
        case MARKER_OPEN_SQUARE: {
            const std::array<loc, 4> corners = frame.Square();
            canvas.Rectangle(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
            break;
        }
        case MARKER_OPEN_HEXAGON:
            canvas.Outlined(frame.Hexagon());
            break;
        case MARKER_ARROW_UP:
            DrawArrow(canvas, frame.ArrowUp());
            break;
        case MARKER_ARROW_DOWN:
            DrawArrow(canvas, frame.ArrowDown());
            break;
        case MARKER_BAR:
        case MARKER_STACKED_BAR:
            canvas.Filled(frame.FlatBar(record.baseRow));
            break;
        case MARKER_BAR3D:
        case MARKER_STACKED_BAR3D: {
            const BarBox box = record.rises ? frame.RisingBar(record.baseRow) : frame.HangingBar(record.baseRow);
            DrawBar3d(canvas, box.left, box.top, box.right, box.bottom, box.depth, record.topFace,
                      record.rises ? 1 : record.sideFace);
            break;
        }
        case MARKER_PIXEL:
            canvas.SetPixel(loc(QJ_ClampToInt(frame.x), QJ_ClampToInt(frame.y)));
            break;
        default:
            break;
    }
}

}  // namespace qj_markers
