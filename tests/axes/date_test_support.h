// Helpers of the date axis tests: day numbers of dates and the axis lists as vectors.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/companion/qj_calendar.h"
#include "support/list_readers.h"

// The calendar's day number of a date (day 1 is 1 January of year 1), from the <chrono> calendar, as
// the axis takes it.
inline double DayNumber(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return static_cast<double>((date - sys_days{std::chrono::year{1} / January / 1}).count() + 1);
}

// The calendar's text of a day number, for messages and widened ranges.
inline std::string DateText(double dayNumber)
{
    char text[QJ_DATE_BUFFER_SIZE];
    IntToDate(text, static_cast<int>(dayNumber), QJ_DATE_FORMAT_TEXT);
    return text;
}

using qj_test::IntsOf;
using qj_test::TextsOf;

// One date axis computation and everything it must produce.
struct DateAxisCase {
    const char *name;
    int length;
    double min;
    double max;
    int result;
    double widenedMin;
    double widenedMax;
    std::vector<std::string> labels;
    std::vector<int> marks;
    std::vector<int> submarks;
};

inline std::string DateAxisCaseName(const testing::TestParamInfo<DateAxisCase> &info)
{
    return info.param.name;
}

// Runs the case on a new axis and compares result, range and the three lists.
inline void ExpectDateAxis(const DateAxisCase &c)
{
    SCOPED_TRACE(DateText(c.min) + " to " + DateText(c.max) + " on " + std::to_string(c.length));
    QJ_Axe axe(nullptr);
    axe.length = c.length;
    double min = c.min;
    double max = c.max;
    EXPECT_EQ(axe.CalcDateLabels(min, max), c.result);
    EXPECT_EQ(min, c.widenedMin) << DateText(min);
    EXPECT_EQ(max, c.widenedMax) << DateText(max);
    EXPECT_EQ(TextsOf(axe.labels), c.labels);
    EXPECT_EQ(IntsOf(axe.marks), c.marks);
    EXPECT_EQ(IntsOf(axe.submarks), c.submarks);
    EXPECT_EQ(axe.errorCode, 0);
}

// Test parameters print as their names.
inline void PrintTo(const DateAxisCase &c, std::ostream *out)
{
    *out << c.name;
}
