// Calendar bins: days, Monday weeks, months and years of the calendar's day numbers.
#include <cmath>

#include "qj_divo/figure/histogram_samples.h"
#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/scales/civil_days.h"

namespace {

// Day 1, 1 January 0001, is a Monday in the proleptic Gregorian calendar.
constexpr int kDaysPerWeek = 7;
constexpr int kFirstMonday = QJ_FIRST_DAY;

QJ_BinEdges Failure(std::string error)
{
    QJ_BinEdges bins;
    bins.error = std::move(error);
    return bins;
}

// The day number starting the unit that holds day, and the start of the unit after a start.
int UnitStart(QJ_CalendarBin unit, int day)
{
    const qj_scales::CivilDate date = qj_scales::CivilDateOf(day);
    switch (unit) {
        case QJ_CalendarBin::Day:
            return day;
        case QJ_CalendarBin::Week:
            return day - (day - kFirstMonday) % kDaysPerWeek;
        case QJ_CalendarBin::Month:
            return qj_scales::DayNumberOf(date.year, date.month, 1);
        case QJ_CalendarBin::Year:
            return qj_scales::DayNumberOf(date.year, 1, 1);
    }
    return day;
}

int NextUnitStart(QJ_CalendarBin unit, int start)
{
    const qj_scales::CivilDate date = qj_scales::CivilDateOf(start);
    switch (unit) {
        case QJ_CalendarBin::Day:
            return start + 1;
        case QJ_CalendarBin::Week:
            return start + kDaysPerWeek;
        case QJ_CalendarBin::Month:
            // Arithmetic on day numbers holds one year past the calendar's last (for its last month).
            return date.month == 12 ? qj_scales::DayNumberOf(date.year + 1, 1, 1)
                                    : qj_scales::DayNumberOf(date.year, date.month + 1, 1);
        case QJ_CalendarBin::Year:
            return qj_scales::DayNumberOf(date.year + 1, 1, 1);
    }
    return start + 1;
}

}  // namespace

QJ_BinEdges QJ_CalendarBinEdges(QJ_Samples samples, QJ_CalendarBin unit)
{
    const qj_figure::CheckedSamples checked = qj_figure::CheckSamples(samples);
    if (!checked.error.empty()) return Failure(checked.error);
    const double low = checked.range.low;
    const double high = checked.range.high;
    if (low < QJ_FIRST_DAY || high >= QJ_LAST_DAY + 1.0) {
        return Failure("calendar bins need day numbers from 1 to " + std::to_string(QJ_LAST_DAY) +
                       " (with the time of day as fraction)");
    }
    QJ_BinEdges bins;
    const int lastDay = static_cast<int>(std::floor(high));
    int start = UnitStart(unit, static_cast<int>(std::floor(low)));
    bins.edges.push_back(start);
    while (start <= lastDay) {
        if (bins.edges.size() > static_cast<std::size_t>(QJ_MOST_BINS)) {
            return Failure("more than " + std::to_string(QJ_MOST_BINS) + " calendar bins");
        }
        start = NextUnitStart(unit, start);
        bins.edges.push_back(start);
    }
    bins.ok = true;
    bins.equalWidth = unit == QJ_CalendarBin::Day || unit == QJ_CalendarBin::Week;
    return bins;
}
