// Coordinate texts: the number of digits follows the data span of one pixel.
#include "qj_divo/view/qj_coordinate_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qj_divo/scales/qj_scale_map.h"

namespace {

constexpr double fixedNotationMin = 1e-4;
constexpr double fixedNotationMax = 1e15;
constexpr int maxDigits = 17;
constexpr int unixEpochDay = 719163;  // 1970-01-01 as a day number of the calendar
// Counted from the epoch day above, these limits are 0001-01-01 and 9999-12-31, so the year always
// fits four digits.
constexpr int firstCalendarDay = 1;
constexpr int lastCalendarDay = 3652059;
constexpr double minutesPerDay = 24 * 60;

std::string NumberText(double value, double resolution)
{
    char text[64];
    const double magnitude = std::fabs(value);
    // Written as a negation so that a NaN resolution also lands here.
    if (!(resolution > 0) || !std::isfinite(resolution)) {
        std::snprintf(text, sizeof text, "%.6g", value);
    } else if (magnitude < fixedNotationMax && (magnitude >= fixedNotationMin || magnitude < resolution) &&
               resolution >= fixedNotationMin * 1e-6) {
        // A resolution with exponent -2 gives 2 decimals; one with exponent 3 is clamped to 0,
        // showing whole numbers.
        const int decimals = std::clamp(-QJ_DecimalExponent(resolution), 0, maxDigits);
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        // "-0.00" reads as a sign error: a value that rounds to zero shows without one.
        if (text[0] == '-' && std::strtod(text, nullptr) == 0) {
            return text + 1;
        }
    } else {
        // The digits from the value's leading one down to the one a pixel changes.
        const int digits = magnitude > 0 ? QJ_DecimalExponent(magnitude) - QJ_DecimalExponent(resolution) : 0;
        // One more than the difference, as both end digits count: exponents 17 and 12 give 6
        // digits, printed with 5 after the point. Zero has no leading digit and gets one.
        const int significant = std::clamp(digits + 1, 1, maxDigits);
        std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
    }
    return text;
}

std::string CalendarText(double value, double resolution)
{
    // Floor, not truncation, keeps the time of day below from being negative.
    const double dayFloor = std::floor(value);
    if (dayFloor < firstCalendarDay || dayFloor > lastCalendarDay) {
        return NumberText(value, resolution);
    }
    const int day = static_cast<int>(dayFloor);
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day - unixEpochDay}}};
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    if (resolution >= 1) {
        return text;
    }
    // minutesPerDay is a double, so this is a fraction of a day and not an integer division giving
    // 0.
    const bool seconds = resolution < 1 / minutesPerDay;
    const long totalSeconds = std::lround((value - dayFloor) * minutesPerDay * 60);
    // Rounding can reach 86400 just before midnight; the clamp shows 23:59:59 rather than 24:00:00
    // beside the old date. Day 719163.5 at resolution 0.01 gives 43200 seconds, shown as
    // "1970-01-01 12:00".
    const long clamped = std::min(totalSeconds, 24L * 3600 - 1);
    if (seconds) {
        std::snprintf(text + length, sizeof text - length, " %02ld:%02ld:%02ld", clamped / 3600, clamped / 60 % 60,
                      clamped % 60);
    } else {
        std::snprintf(text + length, sizeof text - length, " %02ld:%02ld", clamped / 3600, clamped / 60 % 60);
    }
    return text;
}

}  // namespace

std::string QJ_CoordinateText(const QJ_AxisReading &axis, double value)
{
    // The scale is rebuilt from the reading at each call, with its pixel length, so the resolution
    // fits the current view.
    const QJ_Scale scale(axis.kind, axis.view.min, axis.view.max, {0, axis.lengthPx, QJ_PixelDirection::LeftToRight});
    if (!scale.Shows(value)) {
        return {};
    }
    const double resolution = scale.PixelResolutionAt(value);
    if (scale.TakesDates()) {
        return CalendarText(value, resolution);
    }
    if (scale.IsCategory()) {
        const double nearest = std::round(value);
        // A position of 1.4 names category 1. Outside the list, the check prevents a bad index and
        // the position is shown as a number.
        if (nearest >= 0 && nearest < static_cast<double>(axis.categories.size())) {
            return axis.categories[static_cast<std::size_t>(nearest)];
        }
    }
    return NumberText(value, resolution);
}
