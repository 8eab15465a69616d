// Tick choice: checks the request, widens ranges too narrow to tick, and hands it to the scale kind.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/calendar_ticks.h"
#include "qj_divo/scales/category_ticks.h"
#include "qj_divo/scales/civil_days.h"
#include "qj_divo/scales/label_measure.h"
#include "qj_divo/scales/linear_ticks.h"
#include "qj_divo/scales/log_ticks.h"
#include "qj_divo/scales/power_of_ten.h"
#include "qj_divo/scales/qj_scale.h"
#include "qj_divo/scales/symlog_ticks.h"

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
// A numeric range is at least this wide relative to its magnitude, and at least kNarrowestSpan: the
// ticks of narrower ranges could not be told apart in doubles. On long axes it is at least
// kNarrowestSpanPerPx of the magnitude per pixel, so that mapping a value in doubles misses its
// pixel by less than a hundredth.
constexpr double kNarrowestRelativeSpan = 1e-12;
constexpr double kNarrowestSpanPerPx = 3e-14;
constexpr double kNarrowestSpan = 1e-300;
// A logarithmic range spans at least a ratio of 1 + 1e-4: positions are logarithms, and those of
// closer values lose the precision a pixel needs.
constexpr double kNarrowestLogRatio = 1e-4;
// A calendar range is at least two seconds wide.
constexpr double kNarrowestCalendarSpan = 2.0 / qj_scales::kSecondsPerDay;
// Equal bounds of a logarithmic axis are widened to half a decade either side.
constexpr double kLogWidening = 3.1622776601683795;

QJ_ScaleResult Failure(std::string reason)
{
    QJ_ScaleResult result;
    result.error = std::move(reason);
    return result;
}

QJ_ScaleResult Success(QJ_AxisTicks ticks)
{
    QJ_ScaleResult result;
    result.ok = true;
    result.ticks = std::move(ticks);
    return result;
}

// Widens [low, high] about its middle to at least span, within [floor, ceiling].
void WidenTo(double span, double floor, double ceiling, double &low, double &high)
{
    if (high - low >= span) return;
    const double middle = low / 2 + high / 2;
    low = std::max(floor, middle - span / 2);
    high = std::min(ceiling, low + span);
    low = std::min(low, high - span);
}

void WidenLinear(int lengthPx, double &low, double &high)
{
    if (low == high) {
        // One unit of the value's leading digit either side, so that the value itself is a nice label.
        const double half =
            low == 0 ? 1.0 : qj_scales::ScaledByPowerOfTen(1.0, qj_scales::DecimalExponentOf(std::fabs(low)));
        low = std::max(-kLargest, low - half);
        high = std::min(kLargest, high + half);
    }
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    WidenTo(QJ_NarrowestRange(QJ_ScaleKind::Linear, magnitude, lengthPx), -kLargest, kLargest, low, high);
}

void WidenLog(double &low, double &high)
{
    if (low == high) {
        low /= kLogWidening;
        high = std::min(kLargest, high * kLogWidening);
    }
    if (high / low < 1 + kNarrowestLogRatio) {
        const double middle = low / 2 + high / 2;
        low = middle * (1 - kNarrowestLogRatio);
        high = std::min(kLargest, middle * (1 + kNarrowestLogRatio));
        if (high / low < 1 + kNarrowestLogRatio) low = high / (1 + 2 * kNarrowestLogRatio);
    }
}

}  // namespace

double QJ_NarrowestRange(QJ_ScaleKind kind, double magnitude, int lengthPx)
{
    if (kind == QJ_ScaleKind::Log10) return kNarrowestLogRatio;
    const int length = std::clamp(lengthPx, 1, QJ_LONGEST_AXIS_PX);
    const double relative = std::fabs(magnitude) * std::max(kNarrowestRelativeSpan, kNarrowestSpanPerPx * length);
    if (kind == QJ_ScaleKind::Calendar) return std::max(kNarrowestCalendarSpan, relative);
    // Beyond the default threshold SymLog positions are logarithms.
    if (kind == QJ_ScaleKind::SymLog && std::fabs(magnitude) > QJ_SYMLOG_THRESHOLD) {
        return std::max(kNarrowestLogRatio * std::fabs(magnitude), relative);
    }
    return std::max(kNarrowestSpan, relative);
}

QJ_ScaleResult QJ_ChooseTicks(const QJ_ScaleRequest &request, const QJ_MeasureText &measure)
{
    if (!measure) return Failure("no text measurer: the labels cannot be fitted");
    if (request.lengthPx < 1)
        return Failure("the axis length " + std::to_string(request.lengthPx) + " px is not positive");
    if (request.lengthPx > QJ_LONGEST_AXIS_PX) {
        return Failure("the axis length " + std::to_string(request.lengthPx) + " px is beyond the longest axis, " +
                       std::to_string(QJ_LONGEST_AXIS_PX) + " px");
    }
    if (auto wrong = QJ_CheckLabelFormat(request.kind, request.format)) return Failure(std::move(*wrong));
    qj_scales::LabelMeasure labels(measure, request.orientation, request.format);
    if (request.kind == QJ_ScaleKind::Category) {
        if (request.categories.empty()) return Failure("a category axis needs at least one category");
        return Success(qj_scales::ChooseCategoryTicks(request.categories, request.lengthPx, labels));
    }
    double low = request.dataMin;
    double high = request.dataMax;
    if (!std::isfinite(low) || !std::isfinite(high)) return Failure("the data range is not finite");
    if (low > high) return Failure("the data range is reversed: dataMin is greater than dataMax");
    switch (request.kind) {
        case QJ_ScaleKind::Linear:
            WidenLinear(request.lengthPx, low, high);
            return Success(
                qj_scales::ChooseLinearTicks(low, high, request.lengthPx, qj_scales::AxisMapping::Linear, labels));
        case QJ_ScaleKind::Log10:
            if (!(low > 0)) {
                return Failure(
                    "a logarithmic axis needs a positive range: values <= 0 are missing, so the range "
                    "should start at the smallest positive value");
            }
            WidenLog(low, high);
            // Subnormal numbers have too few digits for logarithmic positions.
            if (low < kSmallestNormal) {
                low = kSmallestNormal;
                high = std::max(high, low * 10);
            }
            return Success(qj_scales::ChooseLogTicks(low, high, request.lengthPx, labels));
        case QJ_ScaleKind::Calendar: {
            const double first = QJ_FIRST_DAY;
            const double end = QJ_LAST_DAY + 1.0;
            if (low < first || high > end) {
                return Failure("the range lies outside the calendar (day numbers 1 to " +
                               std::to_string(QJ_LAST_DAY + 1) + ", 0001-01-01 to the end of 9999-12-31)");
            }
            if (low == high) {
                low = std::max(first, low - 0.5);
                high = std::min(end, high + 0.5);
            }
            WidenTo(QJ_NarrowestRange(QJ_ScaleKind::Calendar, high, request.lengthPx), first, end, low, high);
            return Success(qj_scales::ChooseCalendarTicks(low, high, request.lengthPx, labels, request.timeZone));
        }
        case QJ_ScaleKind::SymLog: {
            const double threshold = request.symLogThreshold;
            if (!(threshold > 0) || !std::isfinite(threshold)) {
                return Failure("a symmetric logarithmic axis needs a positive finite threshold");
            }
            WidenLinear(request.lengthPx, low, high);
            // Beyond the threshold positions are logarithms: ranges there are as wide as on Log10 axes.
            const double magnitude = std::max(std::fabs(low), std::fabs(high));
            if (magnitude > threshold) WidenTo(kNarrowestLogRatio * magnitude, -kLargest, kLargest, low, high);
            return Success(qj_scales::ChooseSymLogTicks(low, high, threshold, request.lengthPx, labels));
        }
        case QJ_ScaleKind::Category:
            break;
    }
    return Failure("unknown scale kind");
}
