// The view arithmetic: every range is moved and scaled in the scale's own space (the logarithm for
// Log10 axes), then checked before it is shown.
#include "qj_divo/gtk/qj_view_state.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// A pointer request becomes a view in steps: pixels turn into fractions of the plot area,
// fractions into positions in scale space, and the resulting ranges go to SetView to be checked
// and stored. Fraction 0 is the left or the bottom edge, so y fractions are measured upward from
// area.bottom. PanBy works from dragStart_ and not from view_, so BeginDrag must come before the
// moves of a drag, and each move gives the whole distance since then.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// On a Log10 axis 1000 becomes 3. Zero gives minus infinity and a negative value NaN, and both
// carry on into the result.
double ToScale(QJ_ScaleKind kind, double value)
{
    return kind == QJ_ScaleKind::Log10 ? std::log10(value) : value;
}

// A large exponent overflows to infinity here; UsableRange then refuses the range.
double FromScale(QJ_ScaleKind kind, double value)
{
    return kind == QJ_ScaleKind::Log10 ? std::pow(10.0, value) : value;
}

bool UsableRange(QJ_ScaleKind kind, QJ_ViewRange range)
{
    if (!std::isfinite(range.min) || !std::isfinite(range.max) || !(range.min < range.max)) {
        return false;
    }
    if (kind == QJ_ScaleKind::Log10 && range.min <= 0) {
        return false;
    }
    // The least span grows with the values: around 1e6 it is 1e-6. DBL_MIN is the floor near zero,
    // where the product could vanish. The span itself can overflow, as from -1e308 to 1e308, hence
    // its own finite test.
    const double magnitude = std::max(std::fabs(range.min), std::fabs(range.max));
    const double span = range.max - range.min;
    return std::isfinite(span) && span >= std::max(magnitude * QJ_ViewState::minimumSpan, DBL_MIN);
}

// The range whose scale-space ends are lo and hi.
QJ_ViewRange FromScaleRange(QJ_ScaleKind kind, double lo, double hi)
{
    return {FromScale(kind, lo), FromScale(kind, hi)};
}

// This guards the divisions by width and height; a reversed area or a NaN edge fails too.
bool HasSize(const QJ_PixelArea &area)
{
    const double width = area.right - area.left;
    const double height = area.bottom - area.top;
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

// Where along the range a fraction (0 at min, 1 at max) lies, in scale space.
double ScaleAt(QJ_ScaleKind kind, QJ_ViewRange range, double fraction)
{
    const double lo = ToScale(kind, range.min);
    const double hi = ToScale(kind, range.max);
    // A fraction outside 0 to 1 extrapolates. On a Log10 range of 1 to 100, 0.5 gives 1, which
    // stands for the value 10.
    return lo + fraction * (hi - lo);
}

// Where value lies along the range: 0 at min, 1 at max.
double Fraction(QJ_ScaleKind kind, QJ_ViewRange range, double value)
{
    const double lo = ToScale(kind, range.min);
    // A range with equal ends would divide by zero here.
    return (ToScale(kind, value) - lo) / (ToScale(kind, range.max) - lo);
}

// The range scaled by factor about the point at fraction along it.
QJ_ViewRange Zoomed(QJ_ScaleKind kind, QJ_ViewRange range, double fraction, double factor)
{
    const double lo = ToScale(kind, range.min);
    const double hi = ToScale(kind, range.max);
    // For 0 to 100, fraction 0.25 and factor 0.5, the anchor is 25 and the new span 50, so the
    // range becomes 12.5 to 62.5 with 25 still a quarter along.
    const double anchor = lo + fraction * (hi - lo);
    const double span = (hi - lo) * factor;
    const double newLo = anchor - fraction * span;
    return FromScaleRange(kind, newLo, newLo + span);
}

// The range moved by shift of its own span.
QJ_ViewRange Shifted(QJ_ScaleKind kind, QJ_ViewRange range, double shift)
{
    const double lo = ToScale(kind, range.min);
    const double hi = ToScale(kind, range.max);
    // On a Log10 range of 1 to 100 a shift of 0.5 adds 1 to both exponents, giving 10 to 1000.
    const double by = shift * (hi - lo);
    return FromScaleRange(kind, lo + by, hi + by);
}

}  // namespace

// whole also fills dragStart_, so a pan has a start even before the first BeginDrag.
QJ_ViewState::QJ_ViewState(QJ_ViewBox whole, QJ_ScaleKind xKind, QJ_ScaleKind yKind)
    : whole_(whole), view_(whole), dragStart_(whole), xKind_(xKind), yKind_(yKind)
{
}

bool QJ_ViewState::SetView(QJ_ViewBox view)
{
    // Both axes must pass before either is stored, so a request is never half applied.
    if (!UsableRange(xKind_, view.x) || !UsableRange(yKind_, view.y)) {
        return false;
    }
    view_ = view;
    return true;
}

QJ_DataPoint QJ_ViewState::ToData(const QJ_PixelArea &area, double px, double py) const
{
    if (!HasSize(area)) {
        return {notANumber, notANumber};
    }
    const double fx = (px - area.left) / (area.right - area.left);
    // With top 20 and bottom 120, py 45 gives 0.75, which is 150 on a linear range of 0 to 200.
    const double fy = (area.bottom - py) / (area.bottom - area.top);
    return {FromScale(xKind_, ScaleAt(xKind_, view_.x, fx)), FromScale(yKind_, ScaleAt(yKind_, view_.y, fy))};
}

// No size check is needed, since the divisions are by the view's span and not by the area's.
QJ_DataPoint QJ_ViewState::ToPixel(const QJ_PixelArea &area, QJ_DataPoint point) const
{
    const double fx = Fraction(xKind_, view_.x, point.x);
    const double fy = Fraction(yKind_, view_.y, point.y);
    return {area.left + fx * (area.right - area.left), area.bottom - fy * (area.bottom - area.top)};
}

bool QJ_ViewState::ZoomAbout(const QJ_PixelArea &area, double px, double py, double factor, QJ_ZoomAxes axes)
{
    if (!HasSize(area) || !std::isfinite(factor) || factor <= 0 || !std::isfinite(px) || !std::isfinite(py)) {
        return false;
    }
    const double fx = (px - area.left) / (area.right - area.left);
    const double fy = (area.bottom - py) / (area.bottom - area.top);
    QJ_ViewBox next = view_;
    if (axes != QJ_ZoomAxes::YOnly) {
        next.x = Zoomed(xKind_, view_.x, fx, factor);
    }
    if (axes != QJ_ZoomAxes::XOnly) {
        next.y = Zoomed(yKind_, view_.y, fy, factor);
    }
    return SetView(next);
}

// Starting from dragStart_ keeps rounding from adding up over many moves. In an area 500 wide
// showing 0 to 100, dxPx 50 is a shift of -0.1 and shows -10 to 90.
bool QJ_ViewState::PanBy(const QJ_PixelArea &area, double dxPx, double dyPx)
{
    if (!HasSize(area) || !std::isfinite(dxPx) || !std::isfinite(dyPx)) {
        return false;
    }
    // The data follows the pointer: moving it right shows data further left; moving it down
    // (pixels grow downward) shows data further up.
    const QJ_ViewBox next = {Shifted(xKind_, dragStart_.x, -dxPx / (area.right - area.left)),
                             Shifted(yKind_, dragStart_.y, dyPx / (area.bottom - area.top))};
    return SetView(next);
}

bool QJ_ViewState::ZoomToRectangle(const QJ_PixelArea &area, double x0, double y0, double x1, double y1)
{
    if (!HasSize(area) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        return false;
    }
    // The axes are judged apart: a rectangle of 200 by 2 pixels zooms x and keeps y.
    const bool zoomX = std::fabs(x1 - x0) >= minimumRectanglePx;
    const bool zoomY = std::fabs(y1 - y0) >= minimumRectanglePx;
    if (!zoomX && !zoomY) {
        return false;
    }
    // a is the lower left corner and b the upper right. The largest pixel y is the smallest data
    // y, so the ranges come out ascending whichever way the rectangle was dragged.
    const QJ_DataPoint a = ToData(area, std::min(x0, x1), std::max(y0, y1));
    const QJ_DataPoint b = ToData(area, std::max(x0, x1), std::min(y0, y1));
    QJ_ViewBox next = view_;
    if (zoomX) {
        next.x = {a.x, b.x};
    }
    if (zoomY) {
        next.y = {a.y, b.y};
    }
    return SetView(next);
}
