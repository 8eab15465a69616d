// Label formats: the text each format writes for a value, the reasons a format text is refused, and
// which formats suit which scale kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "qj_divo/scales/civil_days.h"
#include "qj_divo/scales/qj_label_format.h"
#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

// For texts that must parse. Tests of refused texts call QJ_LabelFormat::Parse themselves, since a
// refusal here counts as a failure.
QJ_LabelFormat Parsed(const char *text)
{
    const QJ_LabelFormatResult parsed = QJ_LabelFormat::Parse(text);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. After a refusal the test goes on with whatever format the result
    // holds.
    EXPECT_TRUE(parsed.ok) << text << ": " << parsed.error;
    return parsed.format;
}

// A day number with the time of day as its fraction.
double DayAt(int year, int month, int day, int hour = 0, int minute = 0)
{
    // 14:30 adds 870 / 1440 to the whole day number. Seconds are left to the caller, who adds them
    // as a fraction of 86400.
    return qj_scales::DayNumberOf(year, month, day) + (hour * 60 + minute) / 1440.0;
}

struct TextCase {
    const char *format;
    double value;
    const char *expected;
};

// Without a precision the conversions write the digits the value needs, not C's six decimals: "%f"
// of 0.1 is "0.1". With one they round or pad, so "%.3f" of 2 is "2.000". "si" moves the value to
// a prefix that leaves 1 to 999 before it, 0.05 becoming "50m"; past the last prefixes the number
// itself grows or shrinks, as in "1000Y" and "0.001y".
const TextCase kTextCases[] = {
    {"%.1f °C", 21.34, "21.3 °C"},
    {"€%'.0f", 1234567.4, "€1,234,567"},
    {"%'.2f", -9876543.219, "-9,876,543.22"},
    {"%'.0f", 999, "999"},
    {"%'f", 1234.5, "1,234.5"},
    {"%f", 0.1, "0.1"},
    {"%.3f", 2, "2.000"},
    {"%e", 1500, "1.5e+03"},
    {"%e", -0.00025, "-2.5e-04"},
    {"%.2e", 0.000123456, "1.23e-04"},
    {"%g", 1500, "1500"},
    {"%g", 1e7, "1e+07"},
    {"%g", 0.0001, "0.0001"},
    {"%g", 0.00001, "1e-05"},
    {"%.3g", 1234567, "1.23e+06"},
    {"%%%.0f", 5, "%5"},
    {"x = %g m", 2.5, "x = 2.5 m"},
    {"percent", 0.25, "25 %"},
    {"percent", 1.5, "150 %"},
    {"percent", -0.125, "-12.5 %"},
    {"si", 1500, "1.5k"},
    {"si", 2e-6, "2µ"},
    {"si", 0, "0"},
    {"si", 999, "999"},
    {"si", -3.2e9, "-3.2G"},
    {"si", 0.05, "50m"},
    {"si", 1e27, "1000Y"},
    {"si", 1e-27, "0.001y"},
};

TEST(LabelFormat, WritesEachFormatsTextOfAValue)
{
    for (const TextCase &c : kTextCases) {
        EXPECT_EQ(Parsed(c.format).Format(c.value), c.expected) << c.format << " of " << c.value;
    }
}

// Exact decimals, as a numeric axis hands them: count × 10^exponent.
struct DecimalCase {
    const char *format;
    // Count and exponent keep what a double loses: 150 with -2 is "1.50", where the double 1.5
    // would give "1.5".
    std::int64_t count;
    int exponent;
    const char *expected;
};

// "percent" of 125 with -3 is 0.125, so "12.5 %". The extreme exponents fix both ends: a value too
// large for a double gives an empty text, one too small gives "0" without its sign. The limits of
// int are there because arithmetic on such an exponent can itself overflow.
const DecimalCase kDecimalCases[] = {
    {"%f", 15, 2, "1500"},
    {"%f", 150, -2, "1.50"},  // the decimals of the axis step, kept
    {"%f", -5, -3, "-0.005"},
    {"%'f", 12345678, -1, "1,234,567.8"},
    {"%e", 120, 0, "1.2e+02"},
    {"%g", 25, -7, "2.5e-06"},
    {"percent", 125, -3, "12.5 %"},
    {"percent", 10, -1, "100 %"},
    {"si", 15, 2, "1.5k"},
    {"si", 10, 2, "1k"},
    {"si", 250, -9, "250n"},
    {"%.1f", 5, 500, ""},  // beyond the doubles: no text
    {"%'f", 5, 350, ""},   // found by fuzzing: 350 zeros and their commas were written
    {"%f", 5, -350, "0"},
    {"%.1f", -5, std::numeric_limits<int>::max(), ""},
    {"%g", 5, std::numeric_limits<int>::min(), "0"},  // found by fuzzing: the power of ten overflowed
    {"si", -7, -1000, "0"},
};

TEST(LabelFormat, WritesExactDecimalsWithTheDigitsTheyHave)
{
    for (const DecimalCase &c : kDecimalCases) {
        // On failure the decimal is printed in the form 15e2, the row's count and exponent.
        EXPECT_EQ(Parsed(c.format).FormatDecimal(c.count, c.exponent), c.expected)
            << c.format << " of " << c.count << "e" << c.exponent;
    }
}

TEST(LabelFormat, WritesCalendarPatternsOfDayNumbers)
{
    const double day = DayAt(2024, 3, 5, 14, 30);
    EXPECT_EQ(Parsed("%Y-%m-%d %H:%M").Format(day), "2024-03-05 14:30");
    EXPECT_EQ(Parsed("%a %d %b").Format(day), "Tue 05 Mar");
    EXPECT_EQ(Parsed("%A, %B %y").Format(day), "Tuesday, March 24");
    // 5 March 2024 is day 31 + 29 + 5 = 65 of the year, and %j pads it to three digits. "%%"
    // writes a single '%' in calendar patterns too.
    EXPECT_EQ(Parsed("day %j (%F %T), 100%%").Format(day), "day 065 (2024-03-05 14:30:00), 100%");
    // 59.6 s after 23:59 rounds up to midnight and has to carry through minutes and hours to
    // "00:00"; cutting off would give "23:59".
    EXPECT_EQ(Parsed("%R").Format(DayAt(2024, 3, 5, 23, 59) + 59.6 / 86400), "00:00");
    // Outside the calendar there is no date to write.
    EXPECT_EQ(Parsed("%Y").Format(0.5), "");
    // One whole day past the start of the last day is the first moment outside the calendar.
    EXPECT_EQ(Parsed("%Y").Format(QJ_LAST_DAY + 1.0), "");
    // NaN compares false with both bounds, so a check that only asks whether a day is too small or
    // too large would let it through.
    EXPECT_EQ(Parsed("%Y").Format(std::nan("")), "");
}

TEST(LabelFormat, CallsTheCallersFunction)
{
    const QJ_LabelFormat format =
        QJ_LabelFormat::Callback([](double value) { return value < 0 ? std::string("below") : std::string("above"); });
    EXPECT_EQ(format.Style(), QJ_LabelStyle::Callback);
    EXPECT_EQ(format.Format(-1), "below");
    // 25 with -1 reaches the function as the double 2.5, which is not negative.
    EXPECT_EQ(format.FormatDecimal(25, -1), "above");
    // With no function to call, the result is the automatic format, the same one an empty text
    // parses to.
    EXPECT_TRUE(QJ_LabelFormat::Callback({}).IsAutomatic());
}

struct RefusedCase {
    const char *text;
    const char *reason;  // a part of the error
};

// The quoted part of a message ends at the character that did not fit: "%5.1f" stops at '%5', as
// no width is accepted. The twelve-digit precision must be refused like 18, although it does not
// fit a 32-bit int. "Percent" shows that the keywords are case-sensitive.
const RefusedCase kRefusedCases[] = {
    {"abc", "no conversion"},
    {"%q", "'%q' is not a conversion"},
    {"%5.1f", "'%5' is not a conversion"},
    {"%.f", "needs the number of decimals"},
    {"%.18f", "beyond 17"},
    {"%.999999999999f", "beyond 17"},
    {"%f and %g", "more than one number conversion"},
    {"50%", "a '%' ends the text"},
    {"%Y %f", "a number conversion and calendar fields"},
    {"%'Y", "'%'Y' is not a conversion"},
    {"%'", "'%'' is not a conversion"},
    {"Percent", "no conversion"},
};

TEST(LabelFormat, ParsingRefusesTextsThatAreNoFormatWithTheReason)
{
    for (const RefusedCase &c : kRefusedCases) {
        const QJ_LabelFormatResult parsed = QJ_LabelFormat::Parse(c.text);
        EXPECT_FALSE(parsed.ok) << c.text;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << ": " << parsed.error;
    }
    // An empty text is no error: it asks for the automatic labels.
    const QJ_LabelFormatResult empty = QJ_LabelFormat::Parse("");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.format.IsAutomatic());
    EXPECT_EQ(Parsed("%Y").Style(), QJ_LabelStyle::Calendar);
    EXPECT_EQ(Parsed("%'.2f").Style(), QJ_LabelStyle::Fixed);
    EXPECT_EQ(Parsed("%e").Style(), QJ_LabelStyle::Scientific);
    EXPECT_EQ(Parsed("percent").Style(), QJ_LabelStyle::Percent);
}

TEST(LabelFormat, NumberFormatsSuitNumericAxesAndPatternsCalendarAxes)
{
    const QJ_LabelFormat number = Parsed("%.1f");
    const QJ_LabelFormat pattern = Parsed("%Y");
    const QJ_LabelFormat callback = QJ_LabelFormat::Callback([](double) { return std::string("x"); });
    // QJ_CheckLabelFormat returns the reason against a pairing, or nothing when the format suits
    // the kind. EXPECT_FALSE therefore means accepted, and EXPECT_TRUE below means refused.
    EXPECT_FALSE(QJ_CheckLabelFormat(QJ_ScaleKind::Linear, number));
    EXPECT_FALSE(QJ_CheckLabelFormat(QJ_ScaleKind::Log10, QJ_LabelFormat::Si()));
    EXPECT_FALSE(QJ_CheckLabelFormat(QJ_ScaleKind::Calendar, pattern));
    EXPECT_FALSE(QJ_CheckLabelFormat(QJ_ScaleKind::Calendar, callback));
    EXPECT_FALSE(QJ_CheckLabelFormat(QJ_ScaleKind::Category, QJ_LabelFormat()));
    EXPECT_TRUE(QJ_CheckLabelFormat(QJ_ScaleKind::Linear, pattern));
    EXPECT_TRUE(QJ_CheckLabelFormat(QJ_ScaleKind::Calendar, number));
    EXPECT_TRUE(QJ_CheckLabelFormat(QJ_ScaleKind::Category, callback));
    // QJ_ChooseTicks answers the same reason.
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::Calendar;
    request.dataMin = DayAt(2024, 1, 1);
    request.dataMax = DayAt(2024, 2, 1);
    request.format = number;
    const QJ_ScaleResult result = QJ_ChooseTicks(request, [](std::string_view text) {
        return QJ_TextSize{7 * int(text.size()), 13};
    });
    EXPECT_FALSE(result.ok);
    // The whole text is compared, so both ways of finding the mismatch have to give the same
    // wording.
    EXPECT_EQ(result.error, *QJ_CheckLabelFormat(QJ_ScaleKind::Calendar, number));
}

// Ticks of every numeric and calendar kind in a format: each label is the format's text of its
// value, neighbours differ, nothing goes into the offset label, and the labels fit.
struct KindCase {
    const char *name;
    QJ_ScaleKind kind;
    // Plain values on logarithmic axes, day numbers from DayAt on calendar axes.
    double low;
    double high;
    const char *format;
    int lengthPx;
};

// Some ranges leave few distinct labels: January to June in "%Y" lies within one year, so ticks
// closer than a year would repeat "2024". The weekday row runs from Monday to Sunday, seven
// different names.
const KindCase kKindCases[] = {
    {"log_decades_si", QJ_ScaleKind::Log10, 1, 1e9, "si", 500},
    {"log_few_decades_fixed", QJ_ScaleKind::Log10, 0.5, 40, "%g V", 400},
    {"log_narrow_percent", QJ_ScaleKind::Log10, 0.2, 0.9, "percent", 400},
    {"calendar_year_of_days", QJ_ScaleKind::Calendar, DayAt(2024, 1, 1), DayAt(2024, 12, 31), "%Y-%m-%d", 800},
    {"calendar_hours", QJ_ScaleKind::Calendar, DayAt(2024, 3, 5, 6), DayAt(2024, 3, 5, 18), "%H h", 600},
    {"calendar_years_only", QJ_ScaleKind::Calendar, DayAt(2024, 1, 10), DayAt(2024, 6, 1), "%Y", 800},
    {"calendar_weekdays", QJ_ScaleKind::Calendar, DayAt(2024, 3, 4), DayAt(2024, 3, 10), "%a", 300},
};

TEST(LabelFormat, TicksOfEveryKindAreLabelledInTheFormat)
{
    const QJ_MeasureText measure = scale_test::FixedWidthMeasure();
    for (const KindCase &c : kKindCases) {
        SCOPED_TRACE(c.name);
        QJ_ScaleRequest request;
        request.kind = c.kind;
        request.dataMin = c.low;
        request.dataMax = c.high;
        request.lengthPx = c.lengthPx;
        request.format = Parsed(c.format);
        const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
        ASSERT_TRUE(result.ok) << result.error;
        scale_test::ExpectLabelsFit(c.kind, result.ticks, c.lengthPx, QJ_AxisOrientation::Horizontal, measure);
        EXPECT_EQ(result.ticks.offsetLabel, "");
        // Holds the last label that was not empty, so two equal labels with unlabelled ticks
        // between them still count as neighbours. Repeats further apart are allowed.
        std::string previous;
        int labelled = 0;
        for (const QJ_Tick &tick : result.ticks.major) {
            // A tick may go without a label; it is then left out of the comparison and the count.
            if (tick.label.empty()) continue;
            ++labelled;
            EXPECT_EQ(tick.label, request.format.Format(tick.value));
            EXPECT_NE(tick.label, previous);
            previous = tick.label;
        }
        // Without this, an axis whose labels are all empty would pass, since the loop would have
        // checked nothing.
        EXPECT_GE(labelled, 1);
    }
}

}  // namespace
