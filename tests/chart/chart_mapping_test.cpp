// The chart's data-to-pixel mapping, zero row and column, and the saturating conversions behind them.
#include "qj_divo/chart/chart_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double dblMax = std::numeric_limits<double>::max();

// Plot area 100, 50, 499, 349 (400 x 300 pixels), x -10 to 30, y -50 to 100.
QJ_ChartMapping ExampleMapping()
{
    return QJ_ChartMapping(100, 50, 499, 349, -10, -50, 30, 100);
}

TEST(ChartTruncToInt, RoundsTowardZeroAndSaturates)
{
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.9, 2},
        {-0.7, 0},
        {-2.9, -2},
        {0.0, 0},
        {2147483647.9, intMax},
        {2147483648.0, intMax},
        {1e300, intMax},
        {inf, intMax},
        {-2147483648.9, intMin},
        {-2147483649.0, intMin},
        {-1e300, intMin},
        {-inf, intMin},
        {nan, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(QJ_TruncToInt(c.value), c.expected);
    }
}

TEST(ChartClampToInt, KeepsIntsAndClampsTheRest)
{
    EXPECT_EQ(QJ_ClampToInt(-5), -5);
    EXPECT_EQ(QJ_ClampToInt(intMax), intMax);
    EXPECT_EQ(QJ_ClampToInt(static_cast<std::int64_t>(intMax) + 1), intMax);
    EXPECT_EQ(QJ_ClampToInt(static_cast<std::int64_t>(intMin) - 1), intMin);
}

TEST(ChartMapping, PlotSizesAreInclusiveAndNeverOverflow)
{
    EXPECT_EQ(QJ_ChartMapping::PlotWidth(100, 499), 400);
    EXPECT_EQ(QJ_ChartMapping::PlotHeight(50, 349), 300);
    EXPECT_EQ(QJ_ChartMapping::PlotWidth(0, 0), 1);
    EXPECT_EQ(QJ_ChartMapping::PlotWidth(10, 9), 0);
    EXPECT_EQ(QJ_ChartMapping::PlotWidth(intMin, intMax), std::int64_t{1} << 32);
    EXPECT_EQ(QJ_ChartMapping::PlotHeight(intMax, intMin), -(std::int64_t{1} << 32) + 2);
}

TEST(ChartMapping, MapsTheExampleValues)
{
    const QJ_ChartMapping mapping = ExampleMapping();
    const struct {
        double x;
        int column;
    } columns[] = {
        {5, 250}, {-10, 100}, {30, 500}, {-10.07, 100}, {30.29, 502}, {-12, 80},
    };
    for (const auto &c : columns) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(mapping.Column(c.x), c.column);
        EXPECT_EQ(mapping.ColumnOffset(c.x), c.column - 100);
    }
    const struct {
        double y;
        int row;
    } rows[] = {
        {25, 199}, {-50, 349}, {100, 49}, {-50.35, 349}, {0, 249}, {-60, 369},
    };
    for (const auto &c : rows) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(mapping.Row(c.y), c.row);
        EXPECT_EQ(mapping.RowOffset(c.y), 349 - c.row);
    }
}

TEST(ChartMapping, ZeroRowAndColumnFollowTheRange)
{
    const struct {
        double xMin, yMin, xMax, yMax;
        int zeroColumn, zeroRow;
    } cases[] = {
        {-10, -50, 30, 100, 200, 249},         // zero inside both ranges
        {-10, 20, 30, 100, 200, 349},          // y range above zero: the bottom edge
        {-10, -100, 30, -20, 200, 50},         // y range below zero: the top edge
        {-30, -50, -10, 100, 499, 249},        // x range below zero: the right edge
        {5, -50, 30, 100, 100, 249},           // x range above zero: the left edge
        {0, 0, 30, 100, 100, 349},             // zero at the low ends
        {-30, -100, 0, 0, 500, 49},            // zero at the high ends lies one pixel outside
        {-1e308, -50, 1e-300, 100, 500, 249},  // the product overflows: the quotient is formed first
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMin << " " << c.yMin << " " << c.xMax << " " << c.yMax);
        const QJ_ChartMapping mapping(100, 50, 499, 349, c.xMin, c.yMin, c.xMax, c.yMax);
        EXPECT_EQ(mapping.ZeroColumn(), c.zeroColumn);
        EXPECT_EQ(mapping.ZeroRow(), c.zeroRow);
    }
}

TEST(ChartMapping, IsUsableOnlyOverFiniteNonEmptyRanges)
{
    const struct {
        double xMin, yMin, xMax, yMax;
        bool usable;
    } cases[] = {
        {-10, -50, 30, 100, true},
        {30, 100, -10, -50, true},  // reversed ranges mirror the chart
        {5, -50, 5, 100, false},
        {-10, 7, 30, 7, false},
        {nan, -50, 30, 100, false},
        {-10, -50, 30, nan, false},
        {-inf, -50, 30, 100, false},
        {-10, -50, 30, inf, false},
        {-dblMax, -50, dblMax, 100, false},  // the range's length overflows
        {0, -50, 5e-324, 100, false},        // the scale factor overflows
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMin << " " << c.yMin << " " << c.xMax << " " << c.yMax);
        EXPECT_EQ(QJ_ChartMapping(100, 50, 499, 349, c.xMin, c.yMin, c.xMax, c.yMax).Usable(), c.usable);
    }
}

TEST(ChartMapping, PresentPointsHaveTwoFiniteValues)
{
    EXPECT_TRUE(QJ_ChartMapping::Present(1, -1e308));
    EXPECT_FALSE(QJ_ChartMapping::Present(nan, 1));
    EXPECT_FALSE(QJ_ChartMapping::Present(1, nan));
    EXPECT_FALSE(QJ_ChartMapping::Present(inf, 1));
    EXPECT_FALSE(QJ_ChartMapping::Present(1, -inf));
}

TEST(ChartMapping, FarValuesSaturateInsteadOfOverflowing)
{
    const QJ_ChartMapping mapping = ExampleMapping();
    EXPECT_EQ(mapping.Column(1e300), intMax);
    EXPECT_EQ(mapping.Column(-1e300), intMin + 100);  // the offset saturates, then clipLeft is added
    EXPECT_EQ(mapping.Row(1e300), 349 - intMax);
    EXPECT_EQ(mapping.Row(-1e300), intMax);
    EXPECT_EQ(mapping.ColumnOffset(dblMax), intMax);

    // An offset that fits, added to a plot edge near the end of the int range.
    const QJ_ChartMapping nearEnd(intMax - 10, intMin, intMax - 1, intMin + 9, 0, 0, 10, 10);
    EXPECT_EQ(nearEnd.Column(5), intMax - 5);
    EXPECT_EQ(nearEnd.Column(100), intMax);
    EXPECT_EQ(nearEnd.Row(5), intMin + 4);
    EXPECT_EQ(nearEnd.Row(100), intMin);
    EXPECT_EQ(nearEnd.Row(-100), intMin + 9 + 100);
}

}  // namespace
