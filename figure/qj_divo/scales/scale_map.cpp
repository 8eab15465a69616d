// The mapping of one axis scale: its linear space, fractions, pixels and zoom limit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/power_of_ten.h"
#include "qj_divo/scales/qj_scale_map.h"
#include "qj_divo/support/qj_saturating.h"

namespace {

// Converts between the values of one axis and linear positions, fractions and pixels. The
// constructor takes both view ends through Linear once and keeps them as t0_ and t1_ with the
// pixels per step, and the const methods work from that state. QJ_SymLog and QJ_SymLogInverse are
// the two directions of the symmetric logarithmic mapping. Where a difference of two large doubles
// could overflow, the code subtracts halves instead.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A whole length in pixels held to the axis lengths QJ_ChooseTicks and QJ_NarrowestRange take.
int AxisLength(double wholePx)
{
    // The negated test also catches NaN, whose conversion to int would be undefined.
    if (!(wholePx >= 1)) {
        return 1;
    }
    return static_cast<int>(std::min(wholePx, double{QJ_LONGEST_AXIS_PX}));
}

}  // namespace

// Even within ±threshold and logarithmic beyond, the pieces meeting at ±1. With threshold 10, 5
// maps to 0.5, 1000 to 1 + log10(100) = 3 and -1000 to -3.
double QJ_SymLog(double value, double threshold)
{
    const double scaled = value / threshold;
    if (!(std::fabs(scaled) > 1)) return scaled;  // NaN stays NaN
    return std::copysign(1 + std::log10(std::fabs(scaled)), scaled);
}

double QJ_SymLogInverse(double position, double threshold)
{
    if (!(std::fabs(position) > 1)) return position * threshold;
    return std::copysign(threshold * std::pow(10.0, std::fabs(position) - 1), position);
}

QJ_Scale::QJ_Scale(QJ_ScaleKind kind, double viewMin, double viewMax, QJ_PixelSpan span)
    : kind_(kind), viewMin_(viewMin), viewMax_(viewMax), span_(span), t0_(Linear(viewMin)), t1_(Linear(viewMax))
{
    // Ends of ±1.5e308 are finite but 3e308 apart, which overflows; measured in steps of 2 the
    // distance is 1.5e308.
    if (std::isfinite(t0_) && std::isfinite(t1_) && !std::isfinite(t1_ - t0_)) {
        step_ = 2;
    }
    // Equal ends divide by zero here; the infinity or NaN that results is what Usable() rejects.
    pixelsPerStep_ = span_.lengthPx / (t1_ / step_ - t0_ / step_);
}

double QJ_Scale::Fraction(double value) const
{
    // An empty or reversed view gives NaN too. Values outside the view are not clamped: they give
    // fractions below 0 or above 1.
    if (!std::isfinite(value) || !std::isfinite(viewMin_) || !std::isfinite(viewMax_) || !(viewMin_ < viewMax_)) {
        return kMissing;
    }
    if (kind_ == QJ_ScaleKind::SymLog) return (Linear(value) - t0_) / (t1_ - t0_);
    if (!MapsEvenly()) {
        if (!(value > 0) || !(viewMin_ > 0)) return kMissing;
        return (std::log10(value) - t0_) / (t1_ - t0_);
    }
    const double span = viewMax_ - viewMin_;
    const double offset = value - viewMin_;
    // Distances beyond the largest double are measured in halves.
    if (!std::isfinite(span) || !std::isfinite(offset))
        return (value / 2 - viewMin_ / 2) / (viewMax_ / 2 - viewMin_ / 2);
    return offset / span;
}

double QJ_Scale::ValueAtFraction(double fraction) const
{
    if (!std::isfinite(t1_ - t0_)) {
        return FromLinear(2 * (t0_ / 2 + fraction * (t1_ / 2 - t0_ / 2)));
    }
    return FromLinear(t0_ + fraction * (t1_ - t0_));
}

bool QJ_Scale::Usable() const
{
    return std::isfinite(pixelsPerStep_) && pixelsPerStep_ != 0 && std::isfinite(t0_) && std::isfinite(t1_);
}

int QJ_Scale::PixelOfLinear(double linear) const
{
    const double offset = (linear / step_ - t0_ / step_) * pixelsPerStep_;
    const std::int64_t start = span_.start;
    // The offset is truncated before it is added or subtracted, so both directions round towards
    // the start. The 64-bit start lets the sum pass the int range before it is clamped.
    return Rising() ? QJ_ClampToInt(start + QJ_TruncToInt(offset)) : QJ_ClampToInt(start - QJ_TruncToInt(offset));
}

double QJ_Scale::PixelResolutionAt(double value) const
{
    const double length = std::max(span_.lengthPx, 1.0);
    if (kind_ == QJ_ScaleKind::SymLog) {
        // The span of the pixel around value, from the linear space.
        const double unitsPerPixel = (t1_ - t0_) / length;
        const double at = Linear(value);
        return std::fabs(FromLinear(at + unitsPerPixel / 2) - FromLinear(at - unitsPerPixel / 2));
    }
    if (!MapsEvenly()) {
        const double decadesPerPixel = (t1_ - t0_) / length;
        // A pixel is a constant ratio here: 2 decades over 200 pixels make 10^0.01 - 1, about 2.3%
        // of value.
        return value * (std::pow(10.0, decadesPerPixel) - 1);
    }
    return (viewMax_ - viewMin_) / length;
}

double QJ_Scale::ZoomLimit() const
{
    // A calendar's ticks are told apart by the digits of its end; numbers by their largest magnitude.
    const double magnitude = TakesDates() ? viewMax_ : std::max(std::fabs(viewMin_), std::fabs(viewMax_));
    return QJ_NarrowestRange(kind_, magnitude, AxisLength(std::ceil(span_.lengthPx)));
}

bool QJ_Scale::BelowTheZoomLimit() const
{
    const double limit = ZoomLimit();
    // On positive-only scales the limit is relative to viewMin: with limit 0.01, a view of 100 to
    // 100.5 has ratio 1.005 and is below it.
    return !OnlyPositive() ? viewMax_ - viewMin_ < limit : viewMax_ / viewMin_ < 1 + limit;
}

std::pair<double, double> QJ_Scale::WidenedToTheZoomLimit(double margin) const
{
    const double limit = ZoomLimit() * margin;
    if (OnlyPositive()) {
        // The geometric mean keeps the view centred in ratio; separate roots keep the product from
        // overflowing. For 190 to 210.53 and limit 0.21, the result is about 200 / 1.1 to 200 *
        // 1.1.
        const double middle = std::sqrt(viewMin_) * std::sqrt(viewMax_);
        const double half = std::sqrt(1 + limit);
        return {middle / half, middle * half};
    }
    const double middle = viewMin_ / 2 + viewMax_ / 2;
    return {middle - limit / 2, middle + limit / 2};
}

QJ_ScaleRequest QJ_Scale::TickRequest(QJ_AxisOrientation orientation, std::vector<std::string> categories) const
{
    return {kind_, viewMin_, viewMax_, AxisLength(std::round(span_.lengthPx)), orientation, std::move(categories)};
}

int QJ_DecimalExponent(double magnitude)
{
    return qj_scales::DecimalExponentOf(magnitude);
}

std::pair<double, double> QJ_Scale::RequestedRange(bool hasData, double dataMin, double dataMax,
                                                   std::size_t categories) const
{
    if (IsCategory()) {
        // Converted before subtracting, since an unsigned count of zero would wrap.
        const double last = static_cast<double>(categories) - 1;
        return {0, std::max(hasData ? std::ceil(dataMax) : 0.0, last < 0 ? 0.0 : last)};
    }
    if (!hasData) {
        if (TakesDates()) {
            return {719163, 719164};  // 1 January 1970
        }
        return OnlyPositive() ? std::pair{1.0, 10.0} : std::pair{0.0, 1.0};
    }
    constexpr double share = 0.04;
    const double low = Linear(dataMin);
    const double high = Linear(dataMax);
    double room = (high - low) * share;
    if (!std::isfinite(room)) {
        room = (high / 2 - low / 2) * (2 * share);
    }
    // A single data value has no room to pad and is returned unchanged, as an empty range.
    if (!std::isfinite(room) || room <= 0) {
        return {dataMin, dataMax};
    }
    if (TakesDates()) {
        constexpr double first = QJ_FIRST_DAY;
        constexpr double end = QJ_LAST_DAY + 1.0;
        // Padding stops at the calendar's ends, but data already beyond them stays covered.
        return {low < first ? low : std::max(first, low - room), high > end ? high : std::min(end, high + room)};
    }
    const auto keepsItsKind = [&](double value) {
        return std::isfinite(value) && (!OnlyPositive() || value >= std::numeric_limits<double>::min());
    };
    std::pair<double, double> range{dataMin, dataMax};
    // An end at exactly zero is not padded: linear data from 0 to 50 gives 0 to 52. A padded end
    // that overflows, or drops below the smallest normal double on a positive-only scale, falls
    // back to the data's end.
    if (const double padded = FromLinear(low - room); dataMin != 0 && keepsItsKind(padded)) {
        range.first = padded;
    }
    if (const double padded = FromLinear(high + room); dataMax != 0 && keepsItsKind(padded)) {
        range.second = padded;
    }
    return range;
}
