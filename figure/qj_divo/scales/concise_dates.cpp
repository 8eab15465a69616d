// Concise calendar labels.
#include "qj_divo/scales/concise_dates.h"

#include <algorithm>

namespace qj_scales {

namespace {

// Indexed by month - 1, so a tick's month must lie in 1 to 12.
constexpr const char *kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Keeps the last two decimal digits of a non-negative value: 5 gives "05", 123 would give "23".
std::string TwoDigits(int value)
{
    return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string Month(const CalendarTick &tick)
{
    return kMonthNames[tick.month - 1];
}

std::string Year(const CalendarTick &tick)
{
    return std::to_string(tick.year);
}

std::string HourMinute(const CalendarTick &tick)
{
    return TwoDigits(tick.hour) + ":" + TwoDigits(tick.minute);
}

std::string MonthDay(const CalendarTick &tick)
{
    return Month(tick) + "-" + TwoDigits(tick.day);
}

std::string YearMonthDay(const CalendarTick &tick)
{
    return Year(tick) + "-" + MonthDay(tick);
}

bool AtMidnight(const CalendarTick &tick)
{
    return tick.hour == 0 && tick.minute == 0 && tick.second == 0;
}

void LabelMonths(std::span<const CalendarTick> ticks, ConciseLabels &result)
{
    // October 2023 to February 2024 reads "Oct 2023", "Nov", "Dec", "Jan 2024", "Feb", with no
    // offset label.
    const bool anyJanuary = std::any_of(ticks.begin(), ticks.end(), [](const CalendarTick &t) { return t.month == 1; });
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // The year is shown once per year: at January, and at the first tick when a later January
        // shows the next year.
        const bool withYear = ticks[i].month == 1 || (i == 0 && anyJanuary);
        result.labels.push_back(withYear ? Month(ticks[i]) + " " + Year(ticks[i]) : Month(ticks[i]));
    }
    // Month steps count from January, so ordered ticks without a January stay within one year, and
    // the last tick's year holds for the whole row.
    if (!anyJanuary) result.offsetLabel = Year(ticks.back());
}

}  // namespace

// Pushes exactly one label per tick, in tick order: CalendarSearch pairs labels with ticks by
// index.
ConciseLabels LabelCalendarTicks(TimeUnit unit, std::span<const CalendarTick> ticks)
{
    ConciseLabels result;
    // The offset labels read the last tick, so an empty row must leave before back() is called.
    if (ticks.empty()) return result;
    result.labels.reserve(ticks.size());
    const CalendarTick &last = ticks.back();
    switch (unit) {
        case TimeUnit::Year:
            for (const CalendarTick &tick : ticks) result.labels.push_back(Year(tick));
            break;
        case TimeUnit::Month:
            LabelMonths(ticks, result);
            break;
        case TimeUnit::Day:
            for (const CalendarTick &tick : ticks)
                result.labels.push_back(tick.day == 1 ? Month(tick) : TwoDigits(tick.day));
            // The offset names the last tick's month: 30 and 31 December 2023, then 1 and 2
            // January 2024 read "30", "31", "Jan", "02" with "2024-Jan".
            result.offsetLabel = Year(last) + "-" + Month(last);
            break;
        case TimeUnit::Hour:
        case TimeUnit::Minute:
            for (const CalendarTick &tick : ticks) {
                // Hourly ticks from 23:00 on 4 March read "23:00", "Mar-05", "01:00".
                result.labels.push_back(AtMidnight(tick) ? MonthDay(tick) : HourMinute(tick));
            }
            result.offsetLabel = YearMonthDay(last);
            break;
        case TimeUnit::Second:
            for (const CalendarTick &tick : ticks) {
                // Midnight is tested first, since its second is also 0 and the next branch would
                // write "00:00" instead of the new date.
                if (AtMidnight(tick)) {
                    result.labels.push_back(MonthDay(tick));
                } else if (tick.second == 0) {
                    result.labels.push_back(HourMinute(tick));
                } else {
                    result.labels.push_back(HourMinute(tick) + ":" + TwoDigits(tick.second));
                }
            }
            result.offsetLabel = YearMonthDay(last);
            break;
    }
    return result;
}

}  // namespace qj_scales
