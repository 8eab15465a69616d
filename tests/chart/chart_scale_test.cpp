// The chart's data range: SetDivoScale, CalcScale (plain, stacked, room for bars) and GetStacked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "chart_test_support.h"
#include "qj_divo/device/recording_device.h"

namespace {

using ::testing::DoubleEq;
using ::testing::DoubleNear;
using ::testing::ElementsAre;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

class ChartScale : public testing::Test {
protected:
    // The plot area is set here but the data range is not, so the range is still NaN when a test
    // starts.
    ChartScale() { chart.SetDivoClip(100, 50, 499, 349); }

    // The arguments follow the order of SetDivoScale, both minima first. The comparison is exact
    // and NaN is not equal to itself, so an unset limit has to be checked with isnan.
    void ExpectRange(double xMin, double yMin, double xMax, double yMax)
    {
        EXPECT_EQ(chart.xMin, xMin);
        EXPECT_EQ(chart.yMin, yMin);
        EXPECT_EQ(chart.xMax, xMax);
        EXPECT_EQ(chart.yMax, yMax);
    }

    QJ_RecordingDevice device;
    QJ_GDI gdi{&device};
    QJ_Chart chart{&gdi};
};

TEST_F(ChartScale, SetDivoScaleStoresMinimaThenMaxima)
{
    chart.SetDivoScale(1, 2, 3, 4);
    ExpectRange(1, 2, 3, 4);
    // A reversed x range and a NaN are stored as they come; the decision whether a range can be
    // drawn is left to the plotting calls.
    chart.SetDivoScale(5, -7, -5, nan);  // unchecked
    EXPECT_EQ(chart.xMin, 5);
    EXPECT_EQ(chart.yMin, -7);
    EXPECT_EQ(chart.xMax, -5);
    EXPECT_TRUE(std::isnan(chart.yMax));
}

// The setter accepts reversed edges. An area without width or height is reported later, by
// CalcScale.
TEST_F(ChartScale, SetDivoClipStoresThePlotAreaUnchecked)
{
    chart.SetDivoClip(9, 8, -7, -6);
    EXPECT_EQ(chart.clipLeft, 9);
    EXPECT_EQ(chart.clipTop, 8);
    EXPECT_EQ(chart.clipRight, -7);
    EXPECT_EQ(chart.clipBottom, -6);
}

// The third argument chooses between replacing and widening. The values 1 and 7 widen -2 to 5 into
// -2 to 7, but replace it with 1 to 7. The x range is not touched, because dimension 1 is y.
TEST_F(ChartScale, ResetReplacesAndOtherwiseWidens)
{
    chart.SetDivoScale(0, 0, 1, 1);
    const double first[] = {3, -2, 5};
    chart.CalcScale(first, 1, 1, 3, 0, nullptr);
    ExpectRange(0, -2, 1, 5);

    const double second[] = {1, 7};
    chart.CalcScale(second, 1, 0, 2, 0, nullptr);
    ExpectRange(0, -2, 1, 7);
    chart.CalcScale(second, 1, 1, 2, 0, nullptr);
    ExpectRange(0, 1, 1, 7);
    EXPECT_EQ(chart.errorCode, 0);
}

TEST_F(ChartScale, EveryDimensionButOneIsTheXRange)
{
    const double values[] = {4, -6};
    for (const int dimension : {0, 2, -1}) {
        SCOPED_TRACE(dimension);
        chart.SetDivoScale(0, 0, 1, 1);
        chart.CalcScale(values, dimension, 1, 2, 0, nullptr);
        ExpectRange(-6, 0, 4, 1);
    }
}

// Edges are inclusive, so a left edge of 10 and a right edge of 9 give 9 - 10 + 1 = 0 pixels. An
// empty side refuses both dimensions, and the range keeps its old limits.
TEST_F(ChartScale, AnEmptyPlotAreaIsRefused)
{
    const double values[] = {3, -2, 5};
    const struct {
        int left, top, right, bottom;
    } areas[] = {{10, 0, 9, 100}, {0, 10, 100, 9}};
    for (const auto &a : areas) {
        SCOPED_TRACE(testing::Message() << a.left << " " << a.top << " " << a.right << " " << a.bottom);
        QJ_Chart refused(&gdi);
        refused.SetDivoClip(a.left, a.top, a.right, a.bottom);
        refused.SetDivoScale(0, 0, 1, 1);
        refused.CalcScale(values, 1, 1, 3, 0, nullptr);
        refused.CalcScale(values, 0, 1, 3, 0, nullptr);
        EXPECT_EQ(refused.errorCode, ERROR_BAD_RANGE);
        EXPECT_EQ(refused.yMin, 0);
        EXPECT_EQ(refused.yMax, 1);
        EXPECT_EQ(refused.xMin, 0);
        EXPECT_EQ(refused.xMax, 1);
    }
}

// All four edges are 0, and 0 - 0 + 1 is one pixel, so this area is not empty.
TEST_F(ChartScale, APlotAreaNeverSetIsOnePixelAndComputesNormally)
{
    QJ_Chart fresh(&gdi);
    const double values[] = {3, -2, 5};
    fresh.CalcScale(values, 1, 1, 3, 0, nullptr);
    EXPECT_EQ(fresh.errorCode, 0);
    EXPECT_EQ(fresh.yMin, -2);
    EXPECT_EQ(fresh.yMax, 5);
}

// Widening must treat a NaN limit as not set. A plain comparison with NaN is false and would never
// let a value in.
TEST_F(ChartScale, ARangeNeverSetTakesTheExtentWhenWidened)
{
    const double values[] = {3, -2, 5};
    chart.CalcScale(values, 1, 0, 3, 0, nullptr);
    EXPECT_EQ(chart.yMin, -2);
    EXPECT_EQ(chart.yMax, 5);
    EXPECT_TRUE(std::isnan(chart.xMin));
    EXPECT_TRUE(std::isnan(chart.xMax));
}

// For each series CalcScale has to come before GetStacked. It adds the values to the totals of the
// series below, so calling it afterwards would count a series twice. Here 4 on top of 2 gives 6,
// and -1 below -3 gives -4. CalcScale only reads the totals; GetStacked updates them.
TEST_F(ChartScale, StackedSeriesGiveTheExtentOfTheirStacks)
{
    const double a[] = {2, -3};
    const double b[] = {4, -1};
    double totals[4] = {0, 0, 0, 0};
    chart.SetDivoScale(0, 0, 1, 1);
    chart.CalcScale(a, 1, 1, 2, 0, totals);
    ExpectRange(0, -3, 1, 2);
    chart.GetStacked(a, 2, totals);
    chart.CalcScale(b, 1, 0, 2, 0, totals);
    ExpectRange(0, -4, 1, 6);
    chart.GetStacked(b, 2, totals);
    EXPECT_THAT(totals, ElementsAre(0, 6, -4, 0));
}

TEST_F(ChartScale, GetStackedPutsZeroOnThePositiveSide)
{
    const double values[] = {0, -0.5, 2};
    // Adding 0 to -0 gives +0, so the sign shows which total the zero went to.
    double totals[6] = {-0.0, -0.0, 0, 0, 1, 1};
    chart.GetStacked(values, 3, totals);
    // Value i is added to slot 2 * i if negative and to slot 2 * i + 1 otherwise, so 2 turns the
    // last slot from 1 into 3. This comparison treats -0 and 0 as equal, hence the sign checks
    // below.
    EXPECT_THAT(totals, ElementsAre(0, 0, -0.5, 0, 1, 3));
    EXPECT_TRUE(std::signbit(totals[0])) << "the negative total is untouched";
    EXPECT_FALSE(std::signbit(totals[1])) << "the zero was added to the positive total";
}

// Skipped values still take up their pair of slots, so the 2 at index 3 lands in slot 7. Null for
// either array is accepted and changes nothing.
TEST_F(ChartScale, GetStackedSkipsMissingValuesAndEmptyCalls)
{
    const double values[] = {nan, inf, -inf, 2};
    double totals[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    chart.GetStacked(values, 4, totals);
    EXPECT_THAT(totals, ElementsAre(0, 0, 0, 0, 0, 0, 0, 2));
    const auto none = std::make_unique<double[]>(0);
    chart.GetStacked(none.get(), 0, none.get());
    chart.GetStacked(none.get(), -3, none.get());
    chart.GetStacked(nullptr, 4, totals);
    chart.GetStacked(values, 4, nullptr);
    EXPECT_THAT(totals, ElementsAre(0, 0, 0, 0, 0, 0, 0, 2));
}

// A chart of plot width 101 with a marker of size 10 over x 0 to 10: 2 * 10 pixels are 200/101 x units.
class ChartScaleBars : public ChartScale {
protected:
    ChartScaleBars()
    {
        chart.SetDivoClip(0, 0, 100, 99);
        chart.SetMarker(new RecordingMarker(&gdi, 10));
        chart.SetDivoScale(0, 0, 10, 1);
    }
    // Twice the marker size as a share of the plot width, times the length of the x range.
    const double pad = (2.0 * 10 / 101) * 10;
};

// Bars below zero stand to the left of their point and bars above it to the right. So the left end
// is padded only if the first value is negative, and the right end only if the last is positive; 0
// pads neither, and the middle value has no say. Both ends use the length before padding, 10.
TEST_F(ChartScaleBars, PadsTheEndsWhoseBarsReachBeyondTheData)
{
    const struct {
        double first, middle, last;
        double xMin, xMax;
    } cases[] = {
        {-1, 2, 4, -pad, 10 + pad}, {1, 2, 0, 0, 10},        {0, -5, -1, 0, 10},
        {-1, 5, -2, -pad, 10},      {1, -5, 3, 0, 10 + pad},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.middle << " " << c.last);
        // The range is restored for each case because padding from the case before would add up.
        chart.SetDivoScale(0, 0, 10, 1);
        const double values[] = {c.first, c.middle, c.last};
        chart.CalcScale(values, 1, 1, 3, 1, nullptr);
        EXPECT_THAT(chart.xMin, DoubleEq(c.xMin));
        EXPECT_THAT(chart.xMax, DoubleEq(c.xMax));
        EXPECT_EQ(chart.yMin, std::min({c.first, c.middle, c.last}));
        EXPECT_EQ(chart.yMax, std::max({c.first, c.middle, c.last}));
    }
    EXPECT_THAT(pad, DoubleNear(1.980198, 1e-6));
}

// The first call works on x and is not padded although padding is asked for. The second works on y
// but passes 2, which does not count as 1.
TEST_F(ChartScaleBars, PaddingIsOnlyForTheYRangeWithPadForBarsOne)
{
    const double values[] = {-1, 2, 4};
    chart.CalcScale(values, 0, 1, 3, 1, nullptr);
    ExpectRange(-1, 0, 4, 1);
    chart.SetDivoScale(0, 0, 10, 1);
    chart.CalcScale(values, 1, 1, 3, 2, nullptr);
    ExpectRange(0, -1, 10, 4);
}

// The second call takes its share from the range already widened: 10 + 2 * 1.9802 is 13.9604, and
// 20/101 of that is 2.7644, so xMin ends near -4.7446. The call passes 0 for the reset, which does
// not prevent the padding.
TEST_F(ChartScaleBars, EachPaddedCallWidensAgain)
{
    const double values[] = {-1, 2, 4};
    chart.CalcScale(values, 1, 1, 3, 1, nullptr);
    const double width = chart.xMax - chart.xMin;
    chart.CalcScale(values, 1, 0, 3, 1, nullptr);
    EXPECT_THAT(chart.xMin, DoubleEq(-pad - 20.0 / 101 * width));
}

// The bar width comes from the marker, so without one there is no amount to pad by.
TEST_F(ChartScaleBars, WithoutAMarkerThereIsNoPadding)
{
    chart.SetMarker(nullptr);
    const double values[] = {-1, 2, 4};
    chart.CalcScale(values, 1, 1, 3, 1, nullptr);
    ExpectRange(0, -1, 10, 4);
}

TEST_F(ChartScale, NonFiniteValuesAreSkipped)
{
    chart.SetDivoScale(0, 0, 1, 1);
    const double values[] = {nan, 3, inf, -2, -inf, 5, nan};
    chart.CalcScale(values, 1, 1, 7, 0, nullptr);
    ExpectRange(0, -2, 1, 5);

    const double none[] = {nan, inf, -inf};
    // With no finite value there is no extent, so even a call that asks for a reset keeps the old
    // limits.
    chart.CalcScale(none, 1, 1, 3, 0, nullptr);
    ExpectRange(0, -2, 1, 5);
    chart.CalcScale(none, 0, 0, 3, 0, nullptr);
    ExpectRange(0, -2, 1, 5);
}

TEST_F(ChartScale, StackedExtentsThatAreNotFiniteAreSkipped)
{
    chart.SetDivoScale(0, 0, 1, 1);
    const double values[] = {1e308, 2, -1e308};
    // The second pair makes the sum for the value 2 a NaN, while -1e308 + 0 stays finite and
    // becomes the minimum.
    const double totals[] = {0, 1e308, nan, nan, 0, 0};  // 1e308 + 1e308 overflows
    chart.CalcScale(values, 1, 1, 3, 0, totals);
    EXPECT_EQ(chart.yMin, -1e308);
    EXPECT_EQ(chart.yMax, 1e308);
}

TEST_F(ChartScale, NoValuesMeansNothingIsReadOrChanged)
{
    chart.SetDivoScale(0, 0, 1, 1);
    const auto none = std::make_unique<double[]>(0);
    // The marker makes padding possible. Padding looks at the first and last value, which must not
    // be read here either.
    chart.SetMarker(new RecordingMarker(&gdi, 10));
    for (const int count : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(count);
        chart.CalcScale(none.get(), 1, 1, count, 1, none.get());
        ExpectRange(0, 0, 1, 1);
    }
    chart.CalcScale(nullptr, 1, 1, 3, 1, nullptr);
    ExpectRange(0, 0, 1, 1);
    EXPECT_EQ(chart.errorCode, 0);
}

}  // namespace

namespace {

// The extent of values as one plain pass finds it: the first finite value, then strict comparisons.
std::pair<double, double> PlainExtent(const std::vector<double> &values)
{
    bool found = false;
    double lo = 0;
    double hi = 0;
    for (const double v : values) {
        if (!std::isfinite(v)) {
            continue;
        }
        if (!found) {
            lo = hi = v;
            found = true;
        }
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    return {lo, hi};
}

// Random arrays of every length up to 40 (so every lane and every remainder), with NaN, both
// infinities and zeros of both signs among ordinary values: the range is the plain pass's extent,
// down to the sign of a zero end.
TEST_F(ChartScale, TheExtentIsThatOfAPlainPassDownToTheSignOfZero)
{
    // The seed is fixed so that a failure can be repeated.
    std::mt19937 random(5);
    const double specials[] = {nan, inf, -inf, 0.0, -0.0, 1.5, -2.5, 1e300, -1e-300};
    // The upper bound of this distribution is inclusive, hence the - 1.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(specials)) - 1);
    std::uniform_real_distribution<double> ordinary(0.0, 10.0);
    for (int length = 1; length <= 40; ++length) {
        for (int trial = 0; trial < 30; ++trial) {
            std::vector<double> values;
            for (int i = 0; i < length; ++i) {
                // Non-negative ordinary values, so that a zero is often the minimum.
                values.push_back(trial % 3 == 0 ? ordinary(random) : specials[pick(random)]);
            }
            const bool anyFinite = std::any_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
            // Starting from NaN keeps the result of an earlier trial from passing as this one's.
            chart.SetDivoScale(nan, nan, nan, nan);
            chart.CalcScale(values.data(), 1, 1, length, 0, nullptr);
            if (!anyFinite) {
                EXPECT_TRUE(std::isnan(chart.yMin) && std::isnan(chart.yMax));
                continue;
            }
            const auto [lo, hi] = PlainExtent(values);
            SCOPED_TRACE(testing::Message() << "length " << length << " trial " << trial);
            EXPECT_EQ(chart.yMin, lo);
            EXPECT_EQ(chart.yMax, hi);
            // The comparisons above cannot tell -0 from 0, so the signs are compared separately.
            EXPECT_EQ(std::signbit(chart.yMin), std::signbit(lo));
            EXPECT_EQ(std::signbit(chart.yMax), std::signbit(hi));
        }
    }
}

}  // namespace
