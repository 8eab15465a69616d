// Calendar steps and their ticks.
#include "qj_divo/scales/calendar_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/civil_days.h"

namespace qj_scales {

namespace {

// Ordered from shortest to longest. Second and minute counts divide 60, hour counts divide 24 and
// month counts divide 12, so ticks that restart at midnight or in January keep even gaps; a new
// count should keep to this.
constexpr CalendarStep kSteps[] = {
    {TimeUnit::Second, 1},  {TimeUnit::Second, 2},  {TimeUnit::Second, 5},  {TimeUnit::Second, 10},
    {TimeUnit::Second, 15}, {TimeUnit::Second, 20}, {TimeUnit::Second, 30}, {TimeUnit::Minute, 1},
    {TimeUnit::Minute, 2},  {TimeUnit::Minute, 5},  {TimeUnit::Minute, 10}, {TimeUnit::Minute, 15},
    {TimeUnit::Minute, 20}, {TimeUnit::Minute, 30}, {TimeUnit::Hour, 1},    {TimeUnit::Hour, 2},
    {TimeUnit::Hour, 3},    {TimeUnit::Hour, 4},    {TimeUnit::Hour, 6},    {TimeUnit::Hour, 12},
    {TimeUnit::Day, 1},     {TimeUnit::Day, 2},     {TimeUnit::Day, 3},     {TimeUnit::Day, 5},
    {TimeUnit::Day, 7},     {TimeUnit::Day, 14},    {TimeUnit::Month, 1},   {TimeUnit::Month, 2},
    {TimeUnit::Month, 3},   {TimeUnit::Month, 4},   {TimeUnit::Month, 6},   {TimeUnit::Year, 1},
    {TimeUnit::Year, 2},    {TimeUnit::Year, 5},    {TimeUnit::Year, 10},   {TimeUnit::Year, 20},
    {TimeUnit::Year, 50},   {TimeUnit::Year, 100},  {TimeUnit::Year, 200},  {TimeUnit::Year, 500},
    {TimeUnit::Year, 1000}, {TimeUnit::Year, 2000}, {TimeUnit::Year, 5000},
};

// The mean Gregorian month and year, used for step lengths only; the ticks themselves follow the
// real calendar.
constexpr double kDaysPerMonth = 365.2425 / 12;
constexpr double kDaysPerYear = 365.2425;
// Rounding slack when comparing tick times with the span, in days (about a microsecond).
constexpr double kSlackDays = 1e-11;

// Every unit other than seconds and minutes is taken as hours, so day, month and year steps must
// not get here. StepDays and CalendarTicks both sort those out first.
int StepSeconds(CalendarStep step)
{
    switch (step.unit) {
        case TimeUnit::Second:
            return step.count;
        case TimeUnit::Minute:
            return step.count * 60;
        default:
            return step.count * 3600;
    }
}

// The tick stands at the start of the day; TimeOfDayTicks adds the time to its value and fields
// afterwards.
CalendarTick DateTick(int year, int month, int day)
{
    CalendarTick tick;
    tick.value = DayNumberOf(year, month, day);
    tick.year = year;
    tick.month = month;
    tick.day = day;
    return tick;
}

// Gives the tick loops one place for the span test and the limit. It writes straight into the
// caller's vector, which must outlive it.
class Collector {
public:
    Collector(double low, double high, std::size_t mostTicks, std::vector<CalendarTick> &ticks)
        : low_(low), high_(high), mostTicks_(mostTicks), ticks_(ticks)
    {
    }
    // Adds tick when it lies in the span; false once there are too many.
    bool Add(const CalendarTick &tick)
    {
        // A tick outside the span is skipped but still reports true, so a loop may start before
        // low and run on until it reaches the span.
        if (tick.value < low_ - kSlackDays || tick.value > high_ + kSlackDays) return true;
        // Exactly mostTicks ticks are accepted; the next one inside the span fails, and those
        // already stored stay in the vector.
        if (ticks_.size() == mostTicks_) return false;
        ticks_.push_back(tick);
        return true;
    }

private:
    double low_;
    double high_;
    std::size_t mostTicks_;
    std::vector<CalendarTick> &ticks_;
};

// Like the other tick loops, returns false only when the collector is full; passing high ends the
// loop with true.
bool TimeOfDayTicks(CalendarStep step, double low, double high, Collector &collector)
{
    const int stepSeconds = StepSeconds(step);
    const int firstDay = static_cast<int>(std::floor(low));
    const int lastDay = static_cast<int>(std::floor(high));
    for (int dayNumber = firstDay; dayNumber <= lastDay; ++dayNumber) {
        const CivilDate date = CivilDateOf(dayNumber);
        int second = 0;
        if (dayNumber == firstDay) {
            const double secondsIn = (low - dayNumber) * kSecondsPerDay;
            // Rounds up to the first step at or after low: 10:07 with 15 minutes is 36420 / 900 =
            // 40.47, so 41 steps, or 10:15. The 1e-6 keeps a low that sits on a step, but came out
            // a hair above it, from losing that tick. The result may be a full day, in which case
            // the loop below does nothing and the next day starts at 0.
            second = static_cast<int>(std::ceil(secondsIn / stepSeconds - 1e-6)) * stepSeconds;
        }
        for (; second < kSecondsPerDay; second += stepSeconds) {
            CalendarTick tick = DateTick(date.year, date.month, date.day);
            // Worked out from the whole second each time, so rounding errors do not build up along
            // the day.
            tick.value += static_cast<double>(second) / kSecondsPerDay;
            if (tick.value > high + kSlackDays) return true;
            tick.hour = second / 3600;
            tick.minute = second / 60 % 60;
            tick.second = second % 60;
            if (!collector.Add(tick)) return false;
        }
    }
    return true;
}

// Counting restarts on the 1st of each month, so the tick days do not depend on low. Step 7 in a
// 31-day month gives 1, 8, 15 and 22; 29 is dropped, being only 3 days before the next 1st.
bool DayTicks(int step, const CivilDate &first, double high, Collector &collector)
{
    int year = first.year;
    int month = first.month;
    while (year <= QJ_LAST_YEAR) {
        // GetDaysInMonth counts months from 0, CivilDate from 1.
        const int monthDays = GetDaysInMonth(month - 1, year);
        for (int day = 1; day <= monthDays; day += step) {
            // A day closer to the next month's first than a step is left to the next month.
            if (day > 1 && monthDays - day + 1 < step) break;
            const CalendarTick tick = DateTick(year, month, day);
            if (tick.value > high + kSlackDays) return true;
            if (!collector.Add(tick)) return false;
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return true;
}

// Reads only the year of first and starts at its January, so step 3 gives January, April, July and
// October wherever low falls.
bool MonthTicks(int step, const CivilDate &first, double high, Collector &collector)
{
    for (int year = first.year; year <= QJ_LAST_YEAR; ++year) {
        for (int month = 1; month <= 12; month += step) {
            const CalendarTick tick = DateTick(year, month, 1);
            if (tick.value > high + kSlackDays) return true;
            if (!collector.Add(tick)) return false;
        }
    }
    return true;
}

bool YearTicks(int step, const CivilDate &first, double high, Collector &collector)
{
    // Rounds up to a multiple of the step: 1987 with step 20 gives 2006 / 20 * 20 = 2000. The
    // lower bound of one step rules out a tick at year 0.
    const int firstYear = std::max(step, (first.year + step - 1) / step * step);
    for (int year = firstYear; year <= QJ_LAST_YEAR; year += step) {
        const CalendarTick tick = DateTick(year, 1, 1);
        if (tick.value > high + kSlackDays) return true;
        if (!collector.Add(tick)) return false;
    }
    return true;
}

}  // namespace

// The span views a constant table, so it stays valid for the whole run.
std::span<const CalendarStep> CalendarSteps()
{
    return kSteps;
}

// A nominal length, since real months and years vary: 6 hours give 0.25, 3 months about 91.31.
double StepDays(CalendarStep step)
{
    switch (step.unit) {
        case TimeUnit::Day:
            return step.count;
        case TimeUnit::Month:
            return step.count * kDaysPerMonth;
        case TimeUnit::Year:
            return step.count * kDaysPerYear;
        default:
            return static_cast<double>(StepSeconds(step)) / kSecondsPerDay;
    }
}

// Replaces the contents of ticks. False means that more than mostTicks fall in the span, and ticks
// then holds only the earliest ones; a span outside the supported days gives true and no ticks.
bool CalendarTicks(CalendarStep step, double low, double high, std::size_t mostTicks, std::vector<CalendarTick> &ticks)
{
    ticks.clear();
    // Clamping comes before the casts to int below, which could not hold an arbitrarily large
    // value.
    low = std::max(low, static_cast<double>(QJ_FIRST_DAY));
    high = std::min(high, QJ_LAST_DAY + 1.0 - kSlackDays);
    // Negated so that a NaN bound ends here as well as an empty span.
    if (!(low <= high)) return true;
    Collector collector(low, high, mostTicks, ticks);
    // Date steps start from the first day of the month holding low.
    const CivilDate first = CivilDateOf(static_cast<int>(std::floor(low)));
    const CivilDate monthStart{first.year, first.month, 1};
    switch (step.unit) {
        case TimeUnit::Second:
        case TimeUnit::Minute:
        case TimeUnit::Hour:
            return TimeOfDayTicks(step, low, high, collector);
        case TimeUnit::Day:
            return DayTicks(step.count, monthStart, high, collector);
        case TimeUnit::Month:
            return MonthTicks(step.count, {first.year, 1, 1}, high, collector);
        case TimeUnit::Year:
            // Takes the date holding low, as YearTicks does its own rounding; a 1 January before
            // low is left out by the collector.
            return YearTicks(step.count, first, high, collector);
    }
    return true;
}

}  // namespace qj_scales
