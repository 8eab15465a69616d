// The visible part of a figure in an interactive view: zoom about a point, pan, zoom to a rectangle
// and reset, as pure arithmetic on data ranges and the plot area's pixels (no toolkit involved).
#pragma once

#include "qj_divo/scales/qj_scale.h"

// A closed data range along one axis; min < max for a range in use.
struct QJ_ViewRange {
    double min = 0;
    double max = 1;
    bool operator==(const QJ_ViewRange &) const = default;
};

// The data ranges shown along x (horizontal) and y (vertical).
struct QJ_ViewBox {
    QJ_ViewRange x = {};
    QJ_ViewRange y = {};
    bool operator==(const QJ_ViewBox &) const = default;
};

// The plot area in widget pixels: x grows to the right, y downward; right > left and bottom > top
// for an area in use. The data range maps onto [left, right] and [bottom, top].
struct QJ_PixelArea {
    double left = 0;
    double top = 0;
    double right = 1;
    double bottom = 1;
};

// A point in data coordinates.
struct QJ_DataPoint {
    double x = 0;
    double y = 0;
};

// Which axes a zoom changes.
enum class QJ_ZoomAxes {
    Both,
    XOnly,
    YOnly,
};

// The view of one figure. Each axis maps through its scale kind: Log10 axes zoom and pan by
// factors (evenly in the logarithm), the others evenly in the values.
//
// Every call accepts any input: a request that would leave a range empty, reversed, non-finite,
// narrower than minimumSpan of its magnitude, or non-positive on a Log10 axis, leaves the view as it
// was and answers false. A plot area without width or height turns no pixels into data: moves and
// zooms through it answer false.
class QJ_ViewState {
public:
    // The smallest range kept, relative to the magnitude of its values, so that ticks and pixels
    // stay distinguishable in double precision.
    static constexpr double minimumSpan = 1e-12;
    // A rectangle narrower or lower than this many pixels is a click, not a zoom rectangle.
    static constexpr double minimumRectanglePx = 3;

    QJ_ViewState() = default;
    // whole is the view that shows all the data; it is also the first view.
    QJ_ViewState(QJ_ViewBox whole, QJ_ScaleKind xKind = QJ_ScaleKind::Linear,
                 QJ_ScaleKind yKind = QJ_ScaleKind::Linear);

    const QJ_ViewBox &View() const { return view_; }
    const QJ_ViewBox &Whole() const { return whole_; }
    bool ShowsWhole() const { return view_ == whole_; }

    // Shows view, when it is a usable view for the axes' scales.
    bool SetView(QJ_ViewBox view);
    // Back to the whole data.
    void Reset() { view_ = whole_; }

    // The data point under pixel (px, py) of area; NaN coordinates when area has no size.
    QJ_DataPoint ToData(const QJ_PixelArea &area, double px, double py) const;
    // The pixel of a data point, the inverse of ToData.
    QJ_DataPoint ToPixel(const QJ_PixelArea &area, QJ_DataPoint point) const;

    // Scales the visible span of the chosen axes by factor (below 1 zooms in) keeping the data point
    // under pixel (px, py) where it is.
    bool ZoomAbout(const QJ_PixelArea &area, double px, double py, double factor, QJ_ZoomAxes axes);
    // Remembers the current view as the start of a drag.
    void BeginDrag() { dragStart_ = view_; }
    // Shows the view at the start of the drag moved with the pointer by (dxPx, dyPx) pixels: the data
    // under the pointer at the start stays under the pointer.
    bool PanBy(const QJ_PixelArea &area, double dxPx, double dyPx);
    // Shows the data inside the pixel rectangle with corners (x0, y0) and (x1, y1), in any order.
    // A rectangle smaller than minimumRectanglePx along an axis keeps that axis' range; one smaller
    // along both changes nothing and answers false.
    bool ZoomToRectangle(const QJ_PixelArea &area, double x0, double y0, double x1, double y1);

private:
    QJ_ViewBox whole_ = {};
    QJ_ViewBox view_ = {};
    QJ_ViewBox dragStart_ = {};
    QJ_ScaleKind xKind_ = QJ_ScaleKind::Linear;
    QJ_ScaleKind yKind_ = QJ_ScaleKind::Linear;
};
