// The view arithmetic: every range is moved and scaled in the scale's own space (the logarithm for
// Log10 axes), then checked before it is shown.
#include "qj_divo/view/qj_view_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr const char *unusableInput = "the plot area has no size, or the pointer or zoom factor is not a finite number";

// The scale of an axis lengthPx pixels long showing range.
QJ_Scale ScaleOf(QJ_ScaleKind kind, QJ_ViewRange range, double lengthPx = 1)
{
    return QJ_Scale(kind, range.min, range.max, {0, lengthPx, QJ_PixelDirection::LeftToRight});
}

bool BelowTheZoomLimit(QJ_ScaleKind kind, QJ_ViewRange range, double lengthPx)
{
    return ScaleOf(kind, range, lengthPx).BelowTheZoomLimit();
}

// A finite increasing range narrower than the zoom limit, widened about its middle (the geometric
// middle on Log10) to a little more than the limit.
QJ_ViewRange WidenedToTheZoomLimit(QJ_ScaleKind kind, QJ_ViewRange range, double lengthPx)
{
    // The widened range's magnitude, and so its limit, moves a little: a margin keeps it clear.
    constexpr double margin = 1.001;
    const auto [min, max] = ScaleOf(kind, range, lengthPx).WidenedToTheZoomLimit(margin);
    return {min, max};
}

// Empty when range can be shown on an axis of lengthPx pixels, else why not.
std::string Unusable(QJ_ScaleKind kind, QJ_ViewRange range, double lengthPx, const char *axis)
{
    const std::string name = std::string("the ") + axis + " axis";
    if (!std::isfinite(range.min) || !std::isfinite(range.max) || !std::isfinite(range.max - range.min)) {
        return name + " cannot show a range that is not finite: it cannot reach past the largest numbers";
    }
    if (!(range.min < range.max)) {
        return name + " cannot show an empty or reversed range";
    }
    const QJ_Scale scale = ScaleOf(kind, range, lengthPx);
    if (!scale.Shows(range.min)) {
        return name + " is logarithmic: its range must stay above zero";
    }
    if (scale.TakesDates() && (range.min < QJ_FIRST_DAY || range.max > QJ_LAST_DAY + 1.0)) {
        return name + " shows dates from 0001-01-01 to the end of 9999-12-31 only";
    }
    if (scale.BelowTheZoomLimit()) {
        return name + " is at its zoom limit: the tick labels of a narrower range could not be told apart";
    }
    return {};
}

double LengthOf(double from, double to)
{
    const double length = to - from;
    return std::isfinite(length) && length > 1 ? length : 1;
}

bool HasSize(const QJ_PixelArea &area)
{
    const double width = area.right - area.left;
    const double height = area.bottom - area.top;
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

// The range scaled by factor about the point at fraction along it, in the scale's linear space.
QJ_ViewRange Zoomed(QJ_ScaleKind kind, QJ_ViewRange range, double fraction, double factor)
{
    const QJ_Scale scale = ScaleOf(kind, range);
    const double lo = scale.LinearMin();
    const double hi = scale.LinearMax();
    const double anchor = lo + fraction * (hi - lo);
    const double span = (hi - lo) * factor;
    const double newLo = anchor - fraction * span;
    return {scale.FromLinear(newLo), scale.FromLinear(newLo + span)};
}

// The range moved by shift of its own span, in the scale's linear space.
QJ_ViewRange Shifted(QJ_ScaleKind kind, QJ_ViewRange range, double shift)
{
    const QJ_Scale scale = ScaleOf(kind, range);
    const double lo = scale.LinearMin();
    const double hi = scale.LinearMax();
    const double by = shift * (hi - lo);
    return {scale.FromLinear(lo + by), scale.FromLinear(hi + by)};
}

}  // namespace

QJ_ViewState::QJ_ViewState(QJ_ViewBox whole, QJ_ScaleKind xKind, QJ_ScaleKind yKind)
    : whole_(whole), view_(whole), dragStart_(whole), xKind_(xKind), yKind_(yKind)
{
}

bool QJ_ViewState::Show(QJ_ViewBox view, double xLengthPx, double yLengthPx)
{
    refusal_ = Unusable(xKind_, view.x, xLengthPx, "x");
    if (refusal_.empty()) {
        refusal_ = Unusable(yKind_, view.y, yLengthPx, "y");
    }
    if (!refusal_.empty()) {
        return false;
    }
    view_ = view;
    return true;
}

bool QJ_ViewState::WidenToTheZoomLimit(const QJ_PixelArea &area)
{
    const double width = LengthOf(area.left, area.right);
    const double height = LengthOf(area.top, area.bottom);
    QJ_ViewBox next = view_;
    if (BelowTheZoomLimit(xKind_, next.x, width)) {
        next.x = WidenedToTheZoomLimit(xKind_, next.x, width);
    }
    if (BelowTheZoomLimit(yKind_, next.y, height)) {
        next.y = WidenedToTheZoomLimit(yKind_, next.y, height);
    }
    return next != view_ && Show(next, width, height);
}

bool QJ_ViewState::SetView(QJ_ViewBox view)
{
    return Show(view, 1, 1);
}

bool QJ_ViewState::SetView(QJ_ViewBox view, const QJ_PixelArea &area)
{
    return Show(view, LengthOf(area.left, area.right), LengthOf(area.top, area.bottom));
}

QJ_DataPoint QJ_ViewState::ToData(const QJ_PixelArea &area, double px, double py) const
{
    if (!HasSize(area)) {
        return {notANumber, notANumber};
    }
    const double fx = XFraction(area, px);
    const double fy = YFraction(area, py);
    return {ScaleOf(xKind_, view_.x).ValueAtFraction(fx), ScaleOf(yKind_, view_.y).ValueAtFraction(fy)};
}

QJ_DataPoint QJ_ViewState::ToPixel(const QJ_PixelArea &area, QJ_DataPoint point) const
{
    double fx = ScaleOf(xKind_, view_.x).Fraction(point.x);
    double fy = ScaleOf(yKind_, view_.y).Fraction(point.y);
    fx = xReversed_ ? 1 - fx : fx;
    fy = yReversed_ ? 1 - fy : fy;
    return {area.left + fx * (area.right - area.left), area.bottom - fy * (area.bottom - area.top)};
}

bool QJ_ViewState::ZoomAbout(const QJ_PixelArea &area, double px, double py, double factor, QJ_ZoomAxes axes)
{
    if (!HasSize(area) || !std::isfinite(factor) || factor <= 0 || !std::isfinite(px) || !std::isfinite(py)) {
        refusal_ = unusableInput;
        return false;
    }
    const double fx = XFraction(area, px);
    const double fy = YFraction(area, py);
    QJ_ViewBox next = view_;
    if (axes != QJ_ZoomAxes::YOnly) {
        next.x = Zoomed(xKind_, view_.x, fx, factor);
    }
    if (axes != QJ_ZoomAxes::XOnly) {
        next.y = Zoomed(yKind_, view_.y, fy, factor);
    }
    return SetView(next, area);
}

bool QJ_ViewState::PanBy(const QJ_PixelArea &area, double dxPx, double dyPx)
{
    if (!HasSize(area) || !std::isfinite(dxPx) || !std::isfinite(dyPx)) {
        refusal_ = unusableInput;
        return false;
    }
    // The data follows the pointer: moving it right shows data further left (further right on a
    // reversed axis); moving it down (pixels grow downward) shows data further up.
    const double xShare = dxPx / (area.right - area.left);
    const double yShare = dyPx / (area.bottom - area.top);
    const QJ_ViewBox next = {Shifted(xKind_, dragStart_.x, xReversed_ ? xShare : -xShare),
                             Shifted(yKind_, dragStart_.y, yReversed_ ? -yShare : yShare)};
    return SetView(next, area);
}

bool QJ_ViewState::ShiftBy(const QJ_PixelArea &area, double xFraction, double yFraction)
{
    if (!HasSize(area) || !std::isfinite(xFraction) || !std::isfinite(yFraction)) {
        refusal_ = unusableInput;
        return false;
    }
    return SetView({Shifted(xKind_, view_.x, xFraction), Shifted(yKind_, view_.y, yFraction)}, area);
}

bool QJ_ViewState::ZoomToRectangle(const QJ_PixelArea &area, double x0, double y0, double x1, double y1)
{
    if (!HasSize(area) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        refusal_ = unusableInput;
        return false;
    }
    const bool zoomX = std::fabs(x1 - x0) >= minimumRectanglePx;
    const bool zoomY = std::fabs(y1 - y0) >= minimumRectanglePx;
    if (!zoomX && !zoomY) {
        // A click: nothing was asked for, so nothing was refused.
        refusal_.clear();
        return false;
    }
    const QJ_DataPoint a = ToData(area, std::min(x0, x1), std::max(y0, y1));
    const QJ_DataPoint b = ToData(area, std::max(x0, x1), std::min(y0, y1));
    QJ_ViewBox next = view_;
    // On reversed axes the corners' values come high to low.
    if (zoomX) {
        next.x = {std::min(a.x, b.x), std::max(a.x, b.x)};
    }
    if (zoomY) {
        next.y = {std::min(a.y, b.y), std::max(a.y, b.y)};
    }
    return SetView(next, area);
}
