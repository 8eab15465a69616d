// Day numbers of the calendar (qj_calendar.h: day 1 = 1 January 0001, proleptic Gregorian) to and
// from year, month and day by integer arithmetic, without texts: the date parser converts millions of
// dates. Month lengths come from the calendar's GetDaysInMonth.
#pragma once

#include "qj_divo/companion/qj_calendar.h"

namespace qj_scales {

struct CivilDate {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The day number of a valid date of the years 1 to 9999.
inline constexpr int DayNumberOf(int year, int month, int day)
{
    // Years start in March so that the leap day is the last day of the shifted year.
    const int shiftedYear = month <= 2 ? year - 1 : year;
    const int era = shiftedYear / 400;  // shiftedYear >= 0 within the calendar's span
    const int yearOfEra = shiftedYear - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const int dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days from 1 March 0000 to 1 January 0001, which is day 1.
    return era * 146097 + dayOfEra - 305;
}

// The date of a day number of the calendar's span.
inline constexpr CivilDate CivilDateOf(int dayNumber)
{
    const int daysSinceMarch0 = dayNumber + 305;
    const int era = daysSinceMarch0 / 146097;
    const int dayOfEra = daysSinceMarch0 - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

static_assert(DayNumberOf(QJ_FIRST_YEAR, 1, 1) == QJ_FIRST_DAY);
static_assert(DayNumberOf(QJ_LAST_YEAR, 12, 31) == QJ_LAST_DAY);
static_assert(DayNumberOf(1970, 1, 1) == 719163);
static_assert(CivilDateOf(719163).year == 1970 && CivilDateOf(719163).month == 1 && CivilDateOf(719163).day == 1);
static_assert(CivilDateOf(QJ_LAST_DAY).day == 31 && CivilDateOf(QJ_FIRST_DAY).year == 1);

inline constexpr int kSecondsPerDay = 86400;

}  // namespace qj_scales
