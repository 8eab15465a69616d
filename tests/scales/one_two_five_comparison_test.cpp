// Named cases where the width-aware choice beats a plain 1-2-5 choice: steps of 1, 2 or 5 times a
// power of ten, as many as the axis length allows at three text heights a label (the usual default
// elsewhere), labelled with "%g", on a view with 5% margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

constexpr int kTextHeight = 13;

// How an axis' labels read.
struct Reading {
    int overlaps = 0;       // neighbouring labels whose boxes touch or overlap
    int outside = 0;        // labels reaching beyond an axis end
    bool oneFormat = true;  // same decimals everywhere, no label with an exponent of its own
    double coverage = 0;    // the labelled span over the data range
    std::vector<std::string> labels;
};

Reading Read(const QJ_AxisTicks &ticks, double dataMin, double dataMax, int lengthPx, const QJ_MeasureText &measure)
{
    Reading reading;
    double previousHigh = -1e300;
    bool anyExponent = false;
    bool anyPlain = false;
    std::vector<int> decimals;
    for (const QJ_Tick &tick : ticks.major) {
        reading.labels.push_back(tick.label);
        const double centre = scale_test::PixelOf(QJ_ScaleKind::Linear, ticks, tick.value, lengthPx);
        const double half = 0.5 * measure(tick.label).width;
        if (centre - half < 0 || centre + half > lengthPx) ++reading.outside;
        if (centre - half <= previousHigh) ++reading.overlaps;
        previousHigh = centre + half;
        const bool exponent = tick.label.find('e') != std::string::npos;
        (exponent ? anyExponent : anyPlain) = true;
        decimals.push_back(scale_test::DecimalsOf(tick.label));
    }
    reading.oneFormat = !(anyExponent && anyPlain) &&
                        std::adjacent_find(decimals.begin(), decimals.end(), std::not_equal_to<>()) == decimals.end();
    if (ticks.major.size() >= 2) {
        reading.coverage =
            (std::min(dataMax, ticks.major.back().value) - std::max(dataMin, ticks.major.front().value)) /
            (dataMax - dataMin);
    }
    return reading;
}

// The plain choice: the smallest step of 1, 2 or 5 times a power of ten giving at most
// lengthPx / (3 text heights) intervals (at most 9) over the data; ticks on the view.
QJ_AxisTicks OneTwoFive(double dataMin, double dataMax, int lengthPx)
{
    const int intervals = std::clamp(lengthPx / (3 * kTextHeight), 1, 9);
    const double range = dataMax - dataMin;
    const double magnitude = std::pow(10.0, std::floor(std::log10(range / intervals)));
    double step = 10 * magnitude;
    for (const double nice : {1.0, 2.0, 5.0, 10.0}) {
        if (nice * magnitude >= range / intervals) {
            step = nice * magnitude;
            break;
        }
    }
    QJ_AxisTicks ticks;
    ticks.viewMin = dataMin - 0.05 * range;
    ticks.viewMax = dataMax + 0.05 * range;
    for (double multiple = std::ceil(ticks.viewMin / step); multiple * step <= ticks.viewMax; ++multiple) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", multiple * step + 0.0);
        ticks.major.push_back({multiple * step, text});
    }
    return ticks;
}

struct Comparison {
    Reading ours;
    Reading plain;
};

Comparison Compare(double dataMin, double dataMax, int lengthPx)
{
    const QJ_MeasureText measure = scale_test::FixedWidthMeasure(7, kTextHeight);
    const QJ_ScaleResult result = QJ_ChooseTicks({QJ_ScaleKind::Linear, dataMin, dataMax, lengthPx}, measure);
    EXPECT_TRUE(result.ok) << result.error;
    Comparison comparison{Read(result.ticks, dataMin, dataMax, lengthPx, measure),
                          Read(OneTwoFive(dataMin, dataMax, lengthPx), dataMin, dataMax, lengthPx, measure)};
    std::string line = "ours:";
    for (const std::string &label : comparison.ours.labels) line += " " + label;
    line += " " + result.ticks.offsetLabel + " | 1-2-5:";
    for (const std::string &label : comparison.plain.labels) line += " " + label;
    testing::Test::RecordProperty("labels", line);
    return comparison;
}

TEST(OneTwoFiveComparison, HundredMillionsOnAShortAxisDoNotRunTogether)
{
    const Comparison c = Compare(1e8, 1.4e8, 351);
    EXPECT_GT(c.plain.overlaps, 0);
    EXPECT_EQ(c.ours.overlaps, 0);
    EXPECT_FALSE(c.plain.oneFormat);
    EXPECT_TRUE(c.ours.oneFormat);
}

TEST(OneTwoFiveComparison, MillionsDoNotMixPlainAndExponentLabels)
{
    const Comparison c = Compare(900000, 1100000, 400);
    EXPECT_FALSE(c.plain.oneFormat);  // "900000" beside "1e+06"
    EXPECT_TRUE(c.ours.oneFormat);
    EXPECT_EQ(c.ours.overlaps, 0);
}

TEST(OneTwoFiveComparison, LongEndLabelsStayInsideTheAxis)
{
    const Comparison c = Compare(0, 100000, 300);
    EXPECT_GT(c.plain.outside + c.plain.overlaps, 0);
    EXPECT_EQ(c.ours.outside, 0);
    EXPECT_EQ(c.ours.overlaps, 0);
}

TEST(OneTwoFiveComparison, EveryLabelHasTheSameDecimals)
{
    const Comparison c = Compare(0, 1, 400);
    EXPECT_FALSE(c.plain.oneFormat);  // "0", "0.2" ... "1"
    EXPECT_TRUE(c.ours.oneFormat);
}

TEST(OneTwoFiveComparison, LabelsReachOverMoreOfTheData)
{
    const Comparison c = Compare(3.1, 13.9, 200);  // 1-2-5: "5", "10" only
    EXPECT_GT(c.ours.coverage, c.plain.coverage + 0.2);
    EXPECT_EQ(c.ours.overlaps, 0);
}

}  // namespace
