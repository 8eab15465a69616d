// Calendar: the failure value for day numbers outside the span, other formats and texts that are not
// dates in the layout; short texts are read only as far as they go (each text sits in a buffer of its
// exact size, so the sanitizer build catches a read past its end).
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "qj_divo/companion/qj_calendar.h"

namespace {

// The day number of a date by the <chrono> calendar: day 1 is 1 January of year 1.
int DayNumber(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    // sys_days counts by the Gregorian rules for early years too, so no days are missing in
    // October 1582.
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    // The difference is 0 for 1 January of year 1, hence the + 1. 1 January 2000 gives 730120, and
    // 29 February 2000, 59 days later, gives 730179.
    return static_cast<int>((date - sys_days{std::chrono::year{1} / January / 1}).count()) + 1;
}

// A heap copy of text occupying exactly its bytes and its terminating zero.
std::unique_ptr<char[]> ExactCopy(const char *text)
{
    // The size includes the terminating zero, so "J" takes two bytes and reading a third leaves
    // the allocation.
    const std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

TEST(CalendarFailures, IntToDateOutsideTheSpanOrFormatWritesAnEmptyText)
{
    struct Case {
        int dayNumber;
        int format;
    };
    // Each row has one wrong argument: the first five pair the valid format with a day outside the
    // span, the last four pair a valid day, 29 February 2000, with another format.
    const Case cases[] = {
        {0, QJ_DATE_FORMAT_TEXT},
        {-1, QJ_DATE_FORMAT_TEXT},
        {INT_MIN, QJ_DATE_FORMAT_TEXT},
        {QJ_LAST_DAY + 1, QJ_DATE_FORMAT_TEXT},
        {INT_MAX, QJ_DATE_FORMAT_TEXT},
        {730179, 0},
        {730179, 2},
        {730179, -1},
        {730179, INT_MAX},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.dayNumber) + ", format " + std::to_string(c.format));
        char text[QJ_DATE_BUFFER_SIZE];
        // The fill leaves no terminating zero in the buffer, so the empty text found below must
        // have been written by the call.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(IntToDate(text, c.dayNumber, c.format), QJ_DATE_ERROR);
        EXPECT_STREQ(text, "");
        // The same failure without a buffer must come back as the error value, with no write
        // through the null pointer.
        EXPECT_EQ(IntToDate(nullptr, c.dayNumber, c.format), QJ_DATE_ERROR);
    }
    // Day and format are valid here, so the null buffer alone causes the error.
    EXPECT_EQ(IntToDate(nullptr, 730179, QJ_DATE_FORMAT_TEXT), QJ_DATE_ERROR);
}

TEST(CalendarFailures, IntToDateWritesNothingBeyondItsText)
{
    // Years of one, three and four digits give texts of different lengths, from 8 to 11
    // characters, as the year is written without padding.
    const int dayNumbers[] = {QJ_FIRST_DAY, DayNumber(999, 3, 5), DayNumber(2000, 2, 29), QJ_LAST_DAY};
    const char *const texts[] = {"01-Jan-1", "05-Mar-999", "29-Feb-2000", "31-Dec-9999"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(texts[k]);
        // Twice the documented size, so that a write running past QJ_DATE_BUFFER_SIZE still lands
        // in this array and shows up as a changed 'x'.
        char buffer[2 * QJ_DATE_BUFFER_SIZE];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(IntToDate(buffer, dayNumbers[k], QJ_DATE_FORMAT_TEXT), 0);
        EXPECT_STREQ(buffer, texts[k]);
        // The terminating zero belongs to the text: "01-Jan-1" has 8 characters, so 9 bytes may
        // change and every byte from index 9 on must still be 'x'.
        const std::size_t written = std::strlen(texts[k]) + 1;
        EXPECT_EQ(std::string(buffer + written, sizeof buffer - written), std::string(sizeof buffer - written, 'x'));
    }
}

TEST(CalendarFailures, DateToIntReadsTheLayoutItWrites)
{
    struct Case {
        const char *text;
        int dayNumber;
    };
    // Reading is wider than writing: a year may carry leading zeros up to four digits, so
    // "01-Jan-1", "01-Jan-01" and "01-Jan-0001" are the same day. 4 and 15 October 1582 lie 11
    // days apart, as in a calendar without a gap.
    const Case cases[] = {
        {"01-Jan-1", DayNumber(1, 1, 1)},         {"01-Jan-0001", DayNumber(1, 1, 1)},
        {"01-Jan-01", DayNumber(1, 1, 1)},        {"05-Mar-999", DayNumber(999, 3, 5)},
        {"05-Mar-0999", DayNumber(999, 3, 5)},    {"15-Oct-1582", DayNumber(1582, 10, 15)},
        {"04-Oct-1582", DayNumber(1582, 10, 4)},  {"29-Feb-1600", DayNumber(1600, 2, 29)},
        {"28-Feb-1900", DayNumber(1900, 2, 28)},  {"29-Feb-2000", DayNumber(2000, 2, 29)},
        {"31-Dec-1999", DayNumber(1999, 12, 31)}, {"30-Apr-2024", DayNumber(2024, 4, 30)},
        {"31-Dec-9999", DayNumber(9999, 12, 31)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary copy lives until the end of the full expression, so the pointer from get()
        // is valid throughout the call.
        EXPECT_EQ(DateToInt(ExactCopy(c.text).get(), QJ_DATE_FORMAT_TEXT), c.dayNumber);
    }
}

TEST(CalendarFailures, DateToIntRejectsWhatIsNotADateInTheLayout)
{
    // The first rows cut a date short at successive places. The others break one rule at a time:
    // two-digit day, exact month name, separators, nothing before or after, a day the month has,
    // and a year from 1 to 9999 in at most four digits, so "00001" fails although its value is 1.
    const char *const texts[] = {
        "",
        "0",
        "01",
        "01-",
        "01-J",
        "01-Ja",
        "01-Jan",
        "01-Jan-",
        "1-Jan-2000",
        "001-Jan-2000",
        "01-jan-2000",
        "01-JAN-2000",
        "01-January-2000",
        "01 Jan 2000",
        "01/Jan/2000",
        "01-Jan-2000x",
        "01-Jan-2000 ",
        " 01-Jan-2000",
        "01-Jan--200",
        "01-Jan-+200",
        "01-Jan- 200",
        "01-Jan-20 0",
        "0x-Jan-2000",
        "00-Jan-2000",
        "32-Jan-2000",
        "31-Apr-2000",
        "30-Feb-2000",
        "29-Feb-1900",
        "29-Feb-1999",
        "99-Dec-9999",
        "01-Jan-0",
        "01-Jan-0000",
        "01-Jan-10000",
        "01-Jan-99999",
        "01-Jan-00001",
        "01-Xyz-2000",
        "\xff\xff-Jan-2000",
    };
    for (const char *text : texts) {
        // The quotes make an empty text and leading or trailing spaces visible in a failure
        // message.
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_EQ(DateToInt(ExactCopy(text).get(), QJ_DATE_FORMAT_TEXT), QJ_DATE_ERROR);
    }
    EXPECT_EQ(DateToInt(nullptr, QJ_DATE_FORMAT_TEXT), QJ_DATE_ERROR);
    // The text is a valid date, so only the format can cause the error.
    for (const int format : {0, 2, -1, INT_MIN}) {
        SCOPED_TRACE("format " + std::to_string(format));
        EXPECT_EQ(DateToInt("29-Feb-2000", format), QJ_DATE_ERROR);
    }
}

TEST(CalendarFailures, MonToIntTakesTheFirstThreeLettersExactlyCapitalised)
{
    struct Case {
        const char *text;
        int month;
    };
    // Months count from 0, and what follows the third letter is ignored, so "Sept" gives 8 and
    // "Mar-1999" gives 2. "Jux" differs from Jun and Jul only in its last letter, so all three
    // must be compared.
    const Case cases[] = {
        {"Jan", 0},  {"Feb", 1}, {"Mar", 2},  {"Apr", 3},  {"May", 4},      {"Jun", 5},   {"Jul", 6},   {"Aug", 7},
        {"Sep", 8},  {"Oct", 9}, {"Nov", 10}, {"Dec", 11}, {"Mar-1999", 2}, {"March", 2}, {"Decx", 11}, {"jan", -1},
        {"JAN", -1}, {"Ja", -1}, {"J", -1},   {"", -1},    {"Jux", -1},     {" Jan", -1}, {"Sept", 8},  {"\xff", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(MonToInt(ExactCopy(c.text).get()), c.month);
    }
    EXPECT_EQ(MonToInt(nullptr), QJ_DATE_ERROR);
}

TEST(CalendarFailures, GetDaysInMonthOutsideMonthsOrSpan)
{
    struct Case {
        int month;
        int year;
        int days;
    };
    // The month counts from 0, so 1 is February. 1900 has 28 days there, being divisible by 100
    // but not by 400, while 1600 and 2000 have 29. The rows giving -1 have either a month outside
    // 0 to 11 or a year outside 1 to 9999, with the other argument valid.
    const Case cases[] = {
        {0, 2000, 31},  {1, 2000, 29},  {1, 1900, 28},       {1, 2004, 29},       {1, 1999, 28},
        {1, 1600, 29},  {3, 1999, 30},  {11, 9999, 31},      {1, 1, 28},          {1, 4, 29},
        {-1, 2000, -1}, {12, 2000, -1}, {INT_MIN, 2000, -1}, {INT_MAX, 2000, -1}, {0, 0, -1},
        {0, -1, -1},    {0, 10000, -1}, {0, INT_MIN, -1},    {0, INT_MAX, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.month) + " of " + std::to_string(c.year));
        EXPECT_EQ(GetDaysInMonth(c.month, c.year), c.days);
    }
}

}  // namespace
