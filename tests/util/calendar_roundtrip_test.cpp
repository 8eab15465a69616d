// Calendar: every day of the span against a day-by-day count kept here, independent of the library's
// own date arithmetic, and the fixed anchors of the day numbering.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "qj_divo/companion/qj_calendar.h"

namespace {

const char *const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthLength(int month, int year)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 1 && IsLeapYear(year) ? 29 : lengths[month];
}

// The day number of a date text with its first characters replaced by prefix.
int DayNumberWith(const char (&text)[QJ_DATE_BUFFER_SIZE], const char *prefix, std::size_t count)
{
    char edited[QJ_DATE_BUFFER_SIZE];
    std::memcpy(edited, text, sizeof edited);
    std::memcpy(edited, prefix, count);
    return DateToInt(edited, QJ_DATE_FORMAT_TEXT);
}

// Years whose every day also has its edited texts read back: a whole 400-year cycle of the leap rule
// and the first and last years of the span.
bool IsEditCheckYear(int year)
{
    return year <= QJ_FIRST_YEAR + 3 || (year >= 1601 && year <= 2000) || year >= QJ_LAST_YEAR - 3;
}

TEST(CalendarRoundTrip, EveryDayOfTheSpanFollowsThePreviousOne)
{
    int day = 1;
    int month = 0;
    int year = 1;
    int firstOfYear = QJ_FIRST_DAY;
    long failures = 0;
    for (int dayNumber = QJ_FIRST_DAY; dayNumber <= QJ_LAST_DAY; ++dayNumber) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%02d-%s-%d", day, kMonthNames[month], year);
        char text[QJ_DATE_BUFFER_SIZE] = {};
        const int written = IntToDate(text, dayNumber, QJ_DATE_FORMAT_TEXT);
        const int monthLength = MonthLength(month, year);
        const char monthLengthDigits[2] = {static_cast<char>('0' + monthLength / 10),
                                           static_cast<char>('0' + monthLength % 10)};
        const int lastOfYear = firstOfYear + (IsLeapYear(year) ? 366 : 365) - 1;

        const bool roundTrips =
            written == 0 && std::strcmp(text, expected) == 0 && DateToInt(text, QJ_DATE_FORMAT_TEXT) == dayNumber;
        // The texts a date axis makes from a date: the first and last day of its month and of its year.
        const bool editsRead =
            !IsEditCheckYear(year) ||
            (DayNumberWith(text, "01", 2) == dayNumber - (day - 1) &&
             DayNumberWith(text, monthLengthDigits, 2) == dayNumber + (monthLength - day) &&
             DayNumberWith(text, "01-Jan-", 7) == firstOfYear && DayNumberWith(text, "31-Dec-", 7) == lastOfYear);
        const bool agrees = roundTrips && editsRead;
        if (!agrees && ++failures <= 5) {
            ADD_FAILURE() << "day " << dayNumber << ": expected " << expected << ", written " << text << " (" << written
                          << "), read back " << DateToInt(text, QJ_DATE_FORMAT_TEXT);
        }

        if (++day > monthLength) {
            day = 1;
            if (++month == 12) {
                month = 0;
                ++year;
                firstOfYear = dayNumber + 1;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    // The day after the span is 1 January 10000.
    EXPECT_EQ(day, 1);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(year, QJ_LAST_YEAR + 1);
}

TEST(CalendarRoundTrip, MonthLengthsFollowTheGregorianLeapRule)
{
    long failures = 0;
    for (int year = QJ_FIRST_YEAR; year <= QJ_LAST_YEAR; ++year) {
        for (int month = 0; month < 12; ++month) {
            if (GetDaysInMonth(month, year) != MonthLength(month, year) && ++failures <= 5) {
                ADD_FAILURE() << "month " << month << " of " << year << ": " << GetDaysInMonth(month, year);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(CalendarRoundTrip, Anchors)
{
    struct Anchor {
        int dayNumber;
        const char *text;
    };
    const Anchor anchors[] = {
        {1, "01-Jan-1"},         {365, "31-Dec-1"},       {366, "01-Jan-2"},       {719163, "01-Jan-1970"},
        {730120, "01-Jan-2000"}, {730179, "29-Feb-2000"}, {730180, "01-Mar-2000"}, {3652059, "31-Dec-9999"},
    };
    for (const Anchor &anchor : anchors) {
        SCOPED_TRACE(anchor.text);
        char text[QJ_DATE_BUFFER_SIZE];
        EXPECT_EQ(IntToDate(text, anchor.dayNumber, QJ_DATE_FORMAT_TEXT), 0);
        EXPECT_STREQ(text, anchor.text);
        EXPECT_EQ(DateToInt(anchor.text, QJ_DATE_FORMAT_TEXT), anchor.dayNumber);
    }
    EXPECT_EQ(QJ_FIRST_DAY, 1);
    EXPECT_EQ(QJ_LAST_DAY, 3652059);
}

}  // namespace
