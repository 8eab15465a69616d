// Date axis over a sweep of ranges and lengths: the mode follows the calendar months touched, the range
// is widened to whole years or months (or kept), every label has its mark, every position lies on the
// axis, and the days walked stay within two years (month mode) or two months (day mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "date_test_support.h"

namespace {

// Day 1 is 1 January of year 1, hence the minus one: 1 gives that date and 32 gives 1 February.
// The cast drops the time of day, so 31.7 is still 31 January. Using the standard calendar keeps
// the expectation independent of the code under test.
std::chrono::year_month_day DateOf(double dayNumber)
{
    using namespace std::chrono;
    return year_month_day{sys_days{year{1} / January / 1} + days{static_cast<int>(dayNumber) - 1}};
}

// Counts calendar years and months touched, not elapsed time: 31 December 1999 to 1 January 2001
// is 367 days but a year difference of 2, so it gets year labels.
int ExpectedMode(double min, double max)
{
    const auto first = DateOf(min);
    const auto last = DateOf(max);
    const int yearDiff = static_cast<int>(last.year()) - static_cast<int>(first.year());
    const int monthDiff = 12 * yearDiff + static_cast<int>(static_cast<unsigned>(last.month())) -
                          static_cast<int>(static_cast<unsigned>(first.month()));
    // Years must be tested first, because such a range also has a month difference of at least 2.
    if (yearDiff >= 2) return DATE_LABELS_YEARS;
    if (monthDiff >= 2) return DATE_LABELS_MONTHS;
    // The shortest case goes by duration and not by date: 10.7 to 11.2 touches two days but still
    // gets no labels.
    return max - min < 1.0 ? DATE_LABELS_NONE : DATE_LABELS_DAYS;
}

bool IsLastDayOfMonth(double dayNumber)
{
    // The last day comes from the calendar, so February 2000 ends on the 29th.
    const auto date = DateOf(dayNumber);
    return date.day() == (date.year() / date.month() / std::chrono::last).day();
}

bool AllDigits(const std::string &text)
{
    // The empty text is refused explicitly, because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c) != 0; });
}

bool IsMonthName(const std::string &text)
{
    // MonToInt returns a negative number for a text that is no month name.
    return text.size() == 3 && MonToInt(text.c_str()) >= 0;
}

// "DD" or "DD-Mon".
bool IsDayLabel(const std::string &text)
{
    if (text.size() == 2) return AllDigits(text);
    // The length is tested first, so the index and both substr calls stay within the text.
    // "10-Jan" splits into "10", the dash and "Jan".
    return text.size() == 6 && AllDigits(text.substr(0, 2)) && text[2] == '-' && IsMonthName(text.substr(3));
}

void CheckOneRange(int length, double originalMin, double originalMax)
{
    QJ_Axe axe(nullptr);
    axe.length = length;
    // CalcDateLabels may overwrite its arguments, so the originals are kept for the comparisons
    // below.
    double min = originalMin;
    double max = originalMax;
    const int result = axe.CalcDateLabels(min, max);
    // Fatal, because the switch below checks the rules of the returned mode. It ends this range
    // only; the sweep goes on with the next.
    ASSERT_EQ(result, ExpectedMode(originalMin, originalMax));
    EXPECT_EQ(axe.errorCode, 0);

    const std::vector<int> marks = IntsOf(axe.marks);
    const std::vector<int> submarks = IntsOf(axe.submarks);
    const std::vector<std::string> labels = TextsOf(axe.labels);
    ASSERT_EQ(labels.size(), marks.size());
    EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end()));
    const auto onAxis = [length](int position) { return position >= 0 && position <= length; };
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), onAxis));
    EXPECT_TRUE(std::all_of(submarks.begin(), submarks.end(), onAxis));

    // Counts both ends of the range after widening: 3 June to 28 June gives 25 + 1 = 26 days.
    const int visitedDays = static_cast<int>(max - min + 1.0);
    switch (result) {
        case DATE_LABELS_NONE:
            EXPECT_EQ(min, originalMin);
            EXPECT_EQ(max, originalMax);
            EXPECT_TRUE(marks.empty());
            EXPECT_TRUE(submarks.empty());
            break;
        case DATE_LABELS_YEARS: {
            EXPECT_EQ(DateText(min).substr(0, 7), "01-Jan-");
            EXPECT_EQ(DateText(max).substr(0, 7), "31-Dec-");
            EXPECT_LE(min, originalMin);
            // The widened end is a whole day number, so a range ending at noon on 31 December
            // exceeds it by the fraction. Truncating compares the days.
            EXPECT_LE(std::trunc(originalMax), max);
            EXPECT_FALSE(labels.empty());
            EXPECT_TRUE(std::all_of(labels.begin(), labels.end(), AllDigits));
            const int years = static_cast<int>(DateOf(max).year()) - static_cast<int>(DateOf(min).year()) + 1;
            // Each year gets the same number of minor ticks, at most one a month. The divisor
            // cannot be 0, since this mode covers at least three calendar years.
            EXPECT_EQ(submarks.size() % years, 0u);
            EXPECT_LE(submarks.size(), 12u * years);
            EXPECT_TRUE(std::is_sorted(submarks.begin(), submarks.end()));
            break;
        }
        case DATE_LABELS_MONTHS:
            EXPECT_EQ(DateText(min).substr(0, 3), "01-");
            EXPECT_TRUE(IsLastDayOfMonth(max)) << DateText(max);
            EXPECT_LE(min, originalMin);
            EXPECT_LE(std::trunc(originalMax), max);
            // This mode touches at most two calendar years, of which one can be a leap year: 365 +
            // 366 = 731.
            EXPECT_LE(visitedDays, 731);
            EXPECT_FALSE(labels.empty());
            // A label in this mode may also be a number instead of a month name.
            EXPECT_TRUE(std::all_of(labels.begin(), labels.end(),
                                    [](const std::string &text) { return IsMonthName(text) || AllDigits(text); }));
            break;
        case DATE_LABELS_DAYS:
            EXPECT_EQ(min, originalMin);
            EXPECT_EQ(max, originalMax);
            // At most two neighbouring months are touched, and the longest such pair has 31 + 31
            // days.
            EXPECT_LE(visitedDays, 62);
            // The last day gets no minor tick: 26 days give 25 ticks.
            EXPECT_EQ(submarks.size(), static_cast<std::size_t>(visitedDays - 1));
            EXPECT_TRUE(std::is_sorted(submarks.begin(), submarks.end()));
            EXPECT_TRUE(std::all_of(labels.begin(), labels.end(), IsDayLabel));
            break;
        default:
            ADD_FAILURE() << "result " << result;
    }
}

TEST(DateAxisInvariants, HoldOverASweepOfRanges)
{
    // The starts lie at calendar edges: both ends of the supported range, ends of months and
    // years, and the leap day of 2000. Some carry a fraction to cover times within a day.
    const double starts[] = {
        DayNumber(1, 1, 1),      DayNumber(1, 1, 31) + 0.7, DayNumber(1899, 12, 31),      DayNumber(1900, 2, 1),
        DayNumber(1999, 12, 25), DayNumber(2000, 2, 15),    DayNumber(2000, 2, 29) + 0.3, DayNumber(2023, 7, 31),
        DayNumber(9997, 11, 30), DayNumber(9999, 11, 15),   DayNumber(9999, 12, 31),
    };
    // Many spans sit just around the lengths of a day, one or two months, and one or two years,
    // where the mode can change. The largest one reaches from day 1 to the last day of year 9999.
    const double spans[] = {0,  0.5, 1,  1.5, 2,   5,   27,  28,  29,  30,  31,  45,  58,   59,   60,    61,
                            62, 63,  90, 200, 364, 365, 366, 400, 700, 730, 731, 732, 1000, 3000, 40000, 3652058};
    const int lengths[] = {1, 7, 50, 100, 333, 450, 1000, 4000};
    for (const double start : starts) {
        for (const double span : spans) {
            // Capped within the last day, because later bounds are refused and this sweep covers
            // accepted ranges.
            const double end = std::min(start + span, QJ_LAST_DAY + 0.5);
            for (const int length : lengths) {
                SCOPED_TRACE(DateText(start) + " + " + std::to_string(span) + " days on " + std::to_string(length));
                CheckOneRange(length, start, end);
            }
        }
    }
}

}  // namespace
