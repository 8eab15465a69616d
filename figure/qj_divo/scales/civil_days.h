// Day numbers of the calendar (qj_calendar.h: day 1 = 1 January 0001, proleptic Gregorian) to and
// from year, month and day without texts (the date parser converts millions of
// dates), through std::chrono's civil calendar. Month lengths come from the calendar's GetDaysInMonth.
#pragma once

#include <chrono>

#include "qj_divo/companion/qj_calendar.h"

namespace qj_scales {

struct CivilDate {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The calendar's day 1, 1 January 0001, among the days of std::chrono's civil calendar.
inline constexpr std::chrono::sys_days kDayZero =
    std::chrono::sys_days(std::chrono::year(1) / 1 / 1) - std::chrono::days(1);

// The day number of a valid date of the years 1 to 9999.
inline constexpr int DayNumberOf(int year, int month, int day)
{
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return static_cast<int>((std::chrono::sys_days(date) - kDayZero).count());
}

// The date of a day number of the calendar's span.
inline constexpr CivilDate CivilDateOf(int dayNumber)
{
    const std::chrono::year_month_day date{kDayZero + std::chrono::days(dayNumber)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

static_assert(DayNumberOf(QJ_FIRST_YEAR, 1, 1) == QJ_FIRST_DAY);
static_assert(DayNumberOf(QJ_LAST_YEAR, 12, 31) == QJ_LAST_DAY);
static_assert(DayNumberOf(1970, 1, 1) == 719163);
static_assert(CivilDateOf(719163).year == 1970 && CivilDateOf(719163).month == 1 && CivilDateOf(719163).day == 1);
static_assert(CivilDateOf(QJ_LAST_DAY).day == 31 && CivilDateOf(QJ_FIRST_DAY).year == 1);

inline constexpr int kSecondsPerDay = 86400;

}  // namespace qj_scales
