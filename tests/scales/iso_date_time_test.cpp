// ISO 8601 dates and date-times: every day of the calendar and random times of day read back exactly,
// malformed texts refused with the reason (allocations: tests/allocation/).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

// Indexed by month - 1, since the loops below count months from 1. Only the three letters are
// compared, so the terminators play no part.
constexpr const char *kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "YYYY-MM-DD" into text (11 bytes with the terminator); year 1 to 9999.
void WriteIsoDate(char *text, int year, int month, int day)
{
    // Keeps the last decimal digit of its argument, so dividing first picks the place: for 2024
    // the calls see 2, 20, 202 and 2024 and give '2', '0', '2', '4'. Smaller years get leading
    // zeros, 33 becoming "0033".
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    const char date[11] = {digit(year / 1000),
                           digit(year / 100),
                           digit(year / 10),
                           digit(year),
                           '-',
                           digit(month / 10),
                           digit(month),
                           '-',
                           digit(day / 10),
                           digit(day),
                           '\0'};
    // The terminator is copied too, so the caller's buffer needs at least 11 bytes; the tests pass
    // 16.
    std::memcpy(text, date, sizeof date);
}

TEST(IsoDates, EveryDayOfTheCalendarReadsAsTheCalendarsDayNumber)
{
    // Runs on by one per day and is not reset at a month or year, so a day skipped or counted
    // twice anywhere would make the next comparison fail.
    int expected = QJ_FIRST_DAY;
    char iso[16];
    char calendar[QJ_DATE_BUFFER_SIZE];
    for (int year = QJ_FIRST_YEAR; year <= QJ_LAST_YEAR; ++year) {
        const std::string yearText = std::to_string(year);
        for (int month = 1; month <= 12; ++month) {
            // GetDaysInMonth takes the month counted from 0, while this loop and WriteIsoDate
            // count from 1.
            const int days = GetDaysInMonth(month - 1, year);
            for (int day = 1; day <= days; ++day, ++expected) {
                WriteIsoDate(iso, year, month, day);
                const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(iso);
                ASSERT_TRUE(parsed.ok) << iso << ": " << parsed.error;
                // Compared without a tolerance: a date without a time has to read as a whole day
                // number. The ASSERT ends the test at the first wrong day instead of repeating the
                // failure for the days after it.
                ASSERT_EQ(parsed.day, expected) << iso;
                ASSERT_FALSE(parsed.hasTime);
                // Back through the calendar's own text "DD-Mon-YYYY": the same day, month and year.
                ASSERT_EQ(IntToDate(calendar, expected, QJ_DATE_FORMAT_TEXT), 0);
                // In "05-Mar-2024" the day is at 0, the month at 3 and the year from 7 on; iso[8]
                // and iso[9] are the day digits of "2024-03-05". The year is compared up to the
                // terminator with the unpadded yearText, so trailing text would fail as well.
                const bool same = calendar[0] == iso[8] && calendar[1] == iso[9] &&
                                  std::memcmp(calendar + 3, kMonths[month - 1], 3) == 0 &&
                                  std::strcmp(calendar + 7, yearText.c_str()) == 0;
                ASSERT_TRUE(same) << iso << " is " << calendar;
            }
        }
    }
    // The last loop step has already moved expected past the final day, hence the - 1. This ties
    // the number of days walked to the calendar's own last day number.
    EXPECT_EQ(expected - 1, QJ_LAST_DAY);
}

TEST(IsoDates, RandomDateTimesReadBackToTheSecond)
{
    // The fixed seed repeats the same generator sequence on each run, so a failure can be
    // reproduced. The distributions may map it differently in another standard library.
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> anyDay(QJ_FIRST_DAY, QJ_LAST_DAY);
    // Both bounds are included: 86399 is 23:59:59, and 86400 would print as hour 24, which the
    // parser refuses.
    std::uniform_int_distribution<int> anySecond(0, 86399);
    char calendar[QJ_DATE_BUFFER_SIZE];
    const char *layouts[] = {"%sT%02d:%02d:%02d", "%s %02d:%02d:%02d", "%sT%02d:%02d:%02dZ"};
    for (int i = 0; i < 10000; ++i) {
        const int dayNumber = anyDay(random);
        const int second = anySecond(random);
        ASSERT_EQ(IntToDate(calendar, dayNumber, QJ_DATE_FORMAT_TEXT), 0);
        int day = 0;
        int year = 0;
        char month[4] = {};
        // %3c stores three characters and no terminator; the zeroed fourth byte of month ends the
        // string for MonToInt. A result of 3 means that day, month and year were all read.
        ASSERT_EQ(std::sscanf(calendar, "%2d-%3c-%d", &day, month, &year), 3);
        char date[16];
        // MonToInt counts months from 0 and WriteIsoDate from 1, hence the + 1.
        WriteIsoDate(date, year, MonToInt(month) + 1, day);
        char text[48];
        // Second 52215, for example, gives 52215 / 3600 = 14, 870 % 60 = 30 and 52215 % 60 = 15,
        // written as 14:30:15. The index i % 3 takes the three layouts in turn.
        std::snprintf(text, sizeof text, layouts[i % 3], date, second / 3600, second / 60 % 60, second % 60);
        const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(text);
        ASSERT_TRUE(parsed.ok) << text << ": " << parsed.error;
        EXPECT_TRUE(parsed.hasTime);
        // The whole part has to stay the date's day number even at 23:59:59; a fraction rounded up
        // to 1 would show here as the next day.
        ASSERT_EQ(std::floor(parsed.day), dayNumber) << text;
        // The time is a binary fraction of a day and seldom exact. Near day 700,000 neighbouring
        // doubles lie about 1e-5 s apart, so rounding to the nearest second recovers the value.
        EXPECT_EQ(std::lround((parsed.day - dayNumber) * 86400), second) << text;
    }
}

TEST(IsoDates, MinutesWithoutSecondsAndFractionsOfASecond)
{
    const QJ_IsoDateTime minutes = QJ_ParseIsoDateTime("2024-03-05T14:30");
    ASSERT_TRUE(minutes.ok) << minutes.error;
    // 14:30 is minute 870 of 1440, a fraction of about 0.604.
    EXPECT_DOUBLE_EQ(minutes.day, QJ_ParseIsoDateTime("2024-03-05").day + (14 * 60 + 30) / 1440.0);
    const QJ_IsoDateTime fraction = QJ_ParseIsoDateTime("2024-03-05 00:00:01.5Z");
    ASSERT_TRUE(fraction.ok) << fraction.error;
    EXPECT_NEAR((fraction.day - std::floor(fraction.day)) * 86400, 1.5, 1e-4);
    // 2000 is a leap year because 400 divides it; 1900, refused in kMalformed, is not.
    EXPECT_TRUE(QJ_ParseIsoDateTime("2000-02-29").ok);
    EXPECT_TRUE(QJ_ParseIsoDateTime("9999-12-31T23:59:59").ok);
    // Pins the numbering to a fixed value, with 0001-01-01 as day 1. The other checks compare the
    // parser with the calendar or with itself and would miss a shift common to both sides.
    EXPECT_EQ(QJ_ParseIsoDateTime("1970-01-01").day, 719163);
}

// Local times with an offset from UTC read as the UTC instant they name.
TEST(IsoDates, OffsetsFromUtcAreTakenOut)
{
    struct Offset {
        const char *text;
        const char *utc;
    };
    // A positive offset is subtracted and a negative one added: 14:30+01:00 is 13:30 UTC. The rows
    // cover offsets written +hh:mm, -hhmm and +hh, and shifts across a day, a year's end and a
    // leap day. In the last row the UTC time still falls on the calendar's last day, so it is
    // accepted.
    const Offset cases[] = {
        {"2024-03-05T14:30+01:00", "2024-03-05T13:30Z"},
        {"2024-03-05T14:30:15-05:00", "2024-03-05T19:30:15Z"},
        {"2024-03-05 10:00-0530", "2024-03-05T15:30Z"},
        {"2024-03-05T01:00+02", "2024-03-04T23:00Z"},
        {"2024-12-31T23:00:00.5-01:30", "2025-01-01T00:30:00.5Z"},
        {"2024-03-01T00:15+00:30", "2024-02-29T23:45Z"},
        {"2024-03-05T14:30-00:00", "2024-03-05T14:30Z"},
        {"9999-12-31T23:30+01:00", "9999-12-31T22:30Z"},
    };
    for (const Offset &c : cases) {
        const QJ_IsoDateTime local = QJ_ParseIsoDateTime(c.text);
        const QJ_IsoDateTime utc = QJ_ParseIsoDateTime(c.utc);
        ASSERT_TRUE(local.ok) << c.text << ": " << local.error;
        ASSERT_TRUE(utc.ok) << c.utc << ": " << utc.error;
        EXPECT_TRUE(local.hasTime);
        // The difference is taken in seconds with a small tolerance, because the two texts reach
        // the same instant through different sums of fractions.
        EXPECT_NEAR((local.day - utc.day) * 86400, 0, 1e-4) << c.text;
    }
}

struct Malformed {
    const char *text;
    const char *reason;  // a part of the error
};

class IsoMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(IsoMalformed, IsRefusedWithTheReason)
{
    const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(GetParam().text);
    EXPECT_FALSE(parsed.ok);
    // The reason shows which check refused the text, not just that one did. It is searched for as
    // a part, so the error may say more around it.
    EXPECT_NE(parsed.error.find(GetParam().reason), std::string::npos) << parsed.error;
}

// Where a text has two faults, the row fixes which is reported: "24:60" must name the hour, not
// the minute. A space after the date counts as the start of a time, so "2024-03-05 " lacks hour
// digits, while 'x' there is unexpected text.
const Malformed kMalformed[] = {
    {"", "empty"},
    {"2024", "'-' after the year"},
    {"24-03-05", "four year digits"},
    {"+2024-03-05", "four year digits"},
    {" 2024-03-05", "four year digits"},
    {"20240305", "'-' after the year"},
    {"2024/03/05", "'-' after the year"},
    {"2024-3-05", "two month digits"},
    {"2024-03-5", "two day digits"},
    {"2024-03", "'-' after the month"},
    {"2024-13-01", "month 13 does not exist"},
    {"2024-00-10", "month 00 does not exist"},
    {"2024-04-31", "day 31 does not exist in 2024-04"},
    {"2024-03-00", "day 00 does not exist"},
    {"1900-02-29", "day 29 does not exist in 1900-02, which has 28 days"},
    {"2023-02-29", "day 29 does not exist in 2023-02"},
    {"0000-01-01", "year 0000 is outside the calendar"},
    {"2024-03-05 ", "two hour digits"},
    {"2024-03-05x", "unexpected text after the date"},
    {"2024-03-05Z", "a time zone needs a time"},
    {"2024-03-05T", "two hour digits"},
    {"2024-03-05T14", "':' after the hour"},
    {"2024-03-05T1430", "':' after the hour"},
    {"2024-03-05T14:3", "two minute digits"},
    {"2024-03-05T24:00", "hour 24 does not exist"},
    {"2024-03-05T24:60", "hour 24 does not exist"},
    {"2024-03-05T23:60", "minute 60 does not exist"},
    {"2024-03-05T14:30:60", "second 60 does not exist"},
    {"2024-03-05T14:30:", "two second digits"},
    {"2024-03-05T14:30:1", "two second digits"},
    {"2024-03-05T14:30:15.", "digits after the decimal point"},
    {"2024-03-05T14:30:15.1234567890", "more than nine digits"},
    {"2024-03-05T14:30+1:00", "two hour digits of the offset"},
    {"2024-03-05T14:30+01:0", "two minute digits of the offset"},
    {"2024-03-05T14:30+01:", "two minute digits of the offset"},
    {"2024-03-05T14:30+0130x", "unexpected text after the time"},
    {"2024-03-05T14:30+24:00", "an offset of 24 hours"},
    {"2024-03-05T14:30-05:60", "an offset of 60 minutes"},
    {"2024-03-05T14:30Z+01:00", "unexpected text after the time"},
    {"0001-01-01T00:30+01:00", "in UTC the time lies outside the calendar"},
    {"9999-12-31T23:30-01:00", "in UTC the time lies outside the calendar"},
    {"2024-03-05T14:30Zjunk", "unexpected text after the time"},
    {"2024-03-05T14:30:15 ", "unexpected text after the time"},
    {"2024-03-05t14:30", "unexpected text after the date"},
    {"2024-03-05T14:30.5", "unexpected text after the time"},
};

// Each row runs as its own test, numbered by its place in kMalformed, so inserting a row renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Texts, IsoMalformed, testing::ValuesIn(kMalformed));

}  // namespace
