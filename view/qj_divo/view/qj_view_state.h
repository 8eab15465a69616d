// The visible part of a figure in an interactive view: zoom about a point, pan, zoom to a rectangle
// and reset, as pure arithmetic on data ranges and the plot area's pixels (no toolkit involved).
#pragma once

#include <string>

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
// non-positive on a Log10 axis, outside the calendar on a Calendar axis (day numbers QJ_FIRST_DAY
// to QJ_LAST_DAY + 1), or narrower than the zoom limit, leaves the view as it was, answers false
// and says why in Refusal(). A plot area without width or height turns no pixels into data: moves
// and zooms through it answer false.
//
// The zoom limit of an axis is the narrowest range its ticks are chosen for as they are asked
// (QJ_NarrowestRange for the axis' length in pixels): the tick labels still tell at least two ticks
// apart there, while narrower ranges would be widened and lose their ticks. Linear: 1e-12 of the
// values' magnitude, 3e-14 a pixel on axes over 33 px (2.4e-11 on an 800 px axis); Log10: a ratio
// of 1 + 1e-4 between the ends; Calendar: as Linear on day numbers, at least two seconds. Calls
// without a plot area measure the limit for an axis of one pixel.
class QJ_ViewState {
public:
    // A rectangle narrower or lower than this many pixels is a click, not a zoom rectangle.
    static constexpr double minimumRectanglePx = 3;

    QJ_ViewState() = default;
    // whole is the view that shows all the data; it is also the first view.
    QJ_ViewState(QJ_ViewBox whole, QJ_ScaleKind xKind = QJ_ScaleKind::Linear,
                 QJ_ScaleKind yKind = QJ_ScaleKind::Linear);

    // Axes that run from high to low (x: high at the left; y: high at the bottom): pixels turn into
    // data, and moves follow the pointer, the other way along them. Views stay increasing.
    void SetReversed(bool x, bool y)
    {
        xReversed_ = x;
        yReversed_ = y;
    }

    const QJ_ViewBox &View() const { return view_; }
    const QJ_ViewBox &Whole() const { return whole_; }
    bool ShowsWhole() const { return view_ == whole_; }

    // Shows view, when it is a usable view for the axes' scales; with an area, the zoom limit is
    // that of axes as long as its width and height.
    bool SetView(QJ_ViewBox view);
    bool SetView(QJ_ViewBox view, const QJ_PixelArea &area);
    // Widens each range narrower than the zoom limit of an axis as long as the area's width or
    // height about its middle to that limit, as an axis grown longer needs; false when no range
    // was narrower, or the widened view cannot be shown (against an end of the calendar).
    bool WidenToTheZoomLimit(const QJ_PixelArea &area);
    // Why the last refused call was refused ("the x axis is at its zoom limit: ..."); empty after
    // an accepted one.
    const std::string &Refusal() const { return refusal_; }
    // Back to the whole data.
    void Reset()
    {
        view_ = whole_;
        refusal_.clear();
    }

    // The data point under pixel (px, py) of area; NaN coordinates when area has no size.
    QJ_DataPoint ToData(const QJ_PixelArea &area, double px, double py) const;
    // The pixel of a data point, the inverse of ToData; NaN for a coordinate its axis cannot show
    // (not finite, or not positive on Log10), as QJ_Scale places it.
    QJ_DataPoint ToPixel(const QJ_PixelArea &area, QJ_DataPoint point) const;

    // Scales the visible span of the chosen axes by factor (below 1 zooms in) keeping the data point
    // under pixel (px, py) where it is.
    bool ZoomAbout(const QJ_PixelArea &area, double px, double py, double factor, QJ_ZoomAxes axes);
    // Remembers the current view as the start of a drag.
    void BeginDrag() { dragStart_ = view_; }
    // Shows the view at the start of the drag moved with the pointer by (dxPx, dyPx) pixels: the data
    // under the pointer at the start stays under the pointer.
    bool PanBy(const QJ_PixelArea &area, double dxPx, double dyPx);
    // Moves the view by the fractions of its spans along x and y (positive: towards larger values),
    // evenly in the scale's own space, as a drag of that share of the area's width or height does.
    bool ShiftBy(const QJ_PixelArea &area, double xFraction, double yFraction);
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
    bool xReversed_ = false;
    bool yReversed_ = false;
    // Where a pixel lies across the area as a fraction of each axis' view (0 at its low end).
    double XFraction(const QJ_PixelArea &area, double px) const
    {
        const double f = (px - area.left) / (area.right - area.left);
        return xReversed_ ? 1 - f : f;
    }
    double YFraction(const QJ_PixelArea &area, double py) const
    {
        const double f = (area.bottom - py) / (area.bottom - area.top);
        return yReversed_ ? 1 - f : f;
    }
    std::string refusal_;

    // Shows view when both ranges are usable on axes of the given lengths, else records why not.
    bool Show(QJ_ViewBox view, double xLengthPx, double yLengthPx);
};
