// Calendar axes: steps from seconds to millennia chosen by the measured labels, concise labels with
// the year or date said once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

using scale_test::ExpectLabelsFit;

double Day(const char *iso)
{
    const QJ_IsoDateTime parsed = QJ_ParseIsoDateTime(iso);
    EXPECT_TRUE(parsed.ok) << iso << ": " << parsed.error;
    return parsed.day;
}

QJ_AxisTicks CalendarTicks(const char *from, const char *to, int lengthPx,
                           const QJ_MeasureText &measure = scale_test::FixedWidthMeasure())
{
    const QJ_ScaleResult result = QJ_ChooseTicks({QJ_ScaleKind::Calendar, Day(from), Day(to), lengthPx}, measure);
    EXPECT_TRUE(result.ok) << result.error;
    return result.ticks;
}

std::vector<std::string> Labels(const QJ_AxisTicks &ticks)
{
    std::vector<std::string> labels;
    for (const QJ_Tick &tick : ticks.major) labels.push_back(tick.label);
    return labels;
}

struct ConciseCase {
    const char *name;
    const char *from;
    const char *to;
    int lengthPx;
    std::vector<std::string> firstLabels;  // expected, in order
    const char *offsetLabel;               // expected
};

class ConciseLabels : public testing::TestWithParam<ConciseCase> {};

TEST_P(ConciseLabels, NameTheFinestFieldAndSayTheRestOnce)
{
    const ConciseCase &c = GetParam();
    const QJ_AxisTicks ticks = CalendarTicks(c.from, c.to, c.lengthPx);
    const std::vector<std::string> labels = Labels(ticks);
    ASSERT_GE(labels.size(), c.firstLabels.size());
    for (std::size_t i = 0; i < c.firstLabels.size(); ++i) EXPECT_EQ(labels[i], c.firstLabels[i]) << i;
    EXPECT_EQ(ticks.offsetLabel, c.offsetLabel);
}

const ConciseCase kConcise[] = {
    // A year of months: the year once, at January; every month labelled on 700 px.
    {"year_of_months", "2024-01-01", "2024-12-31", 700, {"Jan 2024", "Feb", "Mar", "Apr"}, ""},
    // Months without a January: the year in the offset label.
    {"months_within_a_year", "2024-03-01", "2024-11-30", 700, {"Mar", "Apr", "May"}, "2024"},
    // Across a new year: the first month names its year too, January the next.
    {"months_across_new_year", "2023-10-01", "2024-03-31", 400, {"Oct 2023", "Nov", "Dec", "Jan 2024"}, ""},
    // A day of hours: the date at midnight.
    {"day_of_hours", "2024-03-05T00:00", "2024-03-06T00:00", 700, {"Mar-05", "02:00", "04:00"}, "2024-Mar-06"},
    // Working hours.
    {"working_hours", "2024-03-05T06:00", "2024-03-05T18:00", 400, {"06:00", "08:00"}, "2024-Mar-05"},
    // A minute of seconds: the full minute as hours and minutes.
    {"minute_of_seconds", "2024-03-05T14:30:00", "2024-03-05T14:31:00", 700, {"14:30", "14:30:10"}, "2024-Mar-05"},
    // A century of decades.
    {"century", "1900-01-01", "2000-01-01", 700, {"1900", "1910", "1920"}, ""},
    // Days across a month's end: the month's name at its first day.
    {"days", "2024-02-20", "2024-03-10", 700, {"21", "23", "25"}, "2024-Mar"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConciseLabels, testing::ValuesIn(kConcise),
                         [](const testing::TestParamInfo<ConciseCase> &c) { return std::string(c.param.name); });

TEST(CalendarTicks, TheFirstDayOfAMonthNamesTheMonthAmongDays)
{
    const std::vector<std::string> labels = Labels(CalendarTicks("2024-02-20", "2024-03-10", 700));
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Mar"), labels.end());
}

struct Span {
    const char *name;
    const char *from;
    const char *to;
};

const Span kSpans[] = {
    {"two_seconds", "2024-03-05T14:30:15", "2024-03-05T14:30:17"},
    {"an_hour", "2024-03-05T14:00", "2024-03-05T15:00"},
    {"a_week", "2024-03-05", "2024-03-12"},
    {"a_quarter", "2024-01-01", "2024-04-01"},
    {"a_decade", "2014-06-01", "2024-06-01"},
    {"the_whole_calendar", "0001-01-01", "9999-12-31T23:59:59"},
};

using SpanCase = std::tuple<int, int, int>;

class CalendarSpans : public testing::TestWithParam<SpanCase> {};

TEST_P(CalendarSpans, LabelsFitInsideTheAxisAndCoverTheSpan)
{
    const auto [spanIndex, lengthPx, measureIndex] = GetParam();
    const Span &span = kSpans[spanIndex];
    const QJ_MeasureText measure = scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].measure;
    const QJ_AxisTicks ticks = CalendarTicks(span.from, span.to, lengthPx, measure);
    EXPECT_LE(ticks.viewMin, Day(span.from));
    EXPECT_GE(ticks.viewMax, Day(span.to));
    ASSERT_GE(ticks.major.size(), 1u);
    ExpectLabelsFit(QJ_ScaleKind::Calendar, ticks, lengthPx, QJ_AxisOrientation::Horizontal, measure);
    // From 300 px on every span has labels; 50 px may be too short for any time of day.
    for (const QJ_Tick &tick : ticks.major) {
        if (lengthPx >= 300) {
            EXPECT_FALSE(tick.label.empty());
        }
        EXPECT_GE(tick.value, QJ_FIRST_DAY);
        EXPECT_LE(tick.value, QJ_LAST_DAY + 1.0);
    }
    if (lengthPx >= 300) {
        EXPECT_GE(ticks.major.size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, CalendarSpans,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kSpans))),
                                          testing::Values(50, 300, 700, 5000), testing::Range(0, 2)),
                         [](const testing::TestParamInfo<SpanCase> &c) {
                             return std::string(kSpans[std::get<0>(c.param)].name) + "_" +
                                    std::to_string(std::get<1>(c.param)) + "px_" +
                                    scale_test::Measurers()[static_cast<std::size_t>(std::get<2>(c.param))].name;
                         });

TEST(CalendarTicks, WiderLabelsGiveAStepOfFewerLabels)
{
    const QJ_AxisTicks narrow = CalendarTicks("2024-03-05", "2024-04-05", 700, scale_test::FixedWidthMeasure(6));
    const QJ_AxisTicks wide = CalendarTicks("2024-03-05", "2024-04-05", 700, scale_test::FixedWidthMeasure(30));
    EXPECT_GT(narrow.major.size(), wide.major.size());
    ExpectLabelsFit(QJ_ScaleKind::Calendar, wide, 700, QJ_AxisOrientation::Horizontal,
                    scale_test::FixedWidthMeasure(30));
}

TEST(CalendarTicks, MinorTicksFallBetweenTheMajorsAtAFinerStep)
{
    const QJ_AxisTicks ticks = CalendarTicks("2024-01-01", "2024-12-31", 700);
    ASSERT_FALSE(ticks.minor.empty());
    // The majors are months; no minor tick lies on a month's first day.
    for (const double minor : ticks.minor) {
        for (const QJ_Tick &major : ticks.major) EXPECT_NE(minor, major.value);
    }
    EXPECT_GE(ticks.minor.size(), ticks.major.size());
}

TEST(CalendarTicks, ATickWithinRoundingOfTheDataStartLiesInTheView)
{
    // The minute ticks of this axis, too short for labels, start at 14:24, which the doubles hold
    // just below the data's start.
    const QJ_ScaleRequest request{QJ_ScaleKind::Calendar, 1340.6000000000001, 1340.6014135, 45};
    const QJ_MeasureText measure = scale_test::FixedWidthMeasure(30);
    const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_FALSE(result.ticks.major.empty());
    EXPECT_LT(result.ticks.major.front().value, request.dataMin);
    EXPECT_TRUE(result.ticks.major.front().label.empty());
    ExpectLabelsFit(QJ_ScaleKind::Calendar, result.ticks, 45, QJ_AxisOrientation::Horizontal, measure);
}

TEST(CalendarTicks, EqualBoundsShowTheDayAroundTheValue)
{
    const double day = Day("2024-03-05");
    const QJ_ScaleResult result =
        QJ_ChooseTicks({QJ_ScaleKind::Calendar, day, day, 600}, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_LE(result.ticks.viewMin, day - 0.5);
    EXPECT_GE(result.ticks.viewMax, day + 0.5);
    ASSERT_FALSE(result.ticks.major.empty());
}

}  // namespace
