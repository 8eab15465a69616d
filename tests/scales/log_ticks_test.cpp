// Logarithmic ticks from 10^-300 to 10^300, over a few decades and within one decade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

using scale_test::ExpectLabelsFit;

// Both bounds have to be above zero, as a logarithmic request is refused otherwise.
struct LogRange {
    const char *name;
    double low;
    double high;
};

// The ranges run from hundreds of decades down to a fraction of one. The low end of
// "subnormal_to_largest" is the smallest positive double, far below the smallest normal one.
const LogRange kRanges[] = {
    {"extreme_decades", 1e-300, 1e300},
    {"subnormal_to_largest", 5e-324, 1.7e308},
    {"six_decades", 1, 1e6},
    {"small_numbers", 1e-5, 1e3},
    {"three_decades_off_grid", 3, 3000},
    {"within_a_decade", 2, 8},
    {"across_one_decade", 3, 30},
    {"narrow", 100, 120},
    {"very_narrow", 1e6, 1.0001e6},
    {"small_fractions", 0.015, 0.09},
};

// At 50 px one label is enough; from 200 px on the test demands two.
const int kLengths[] = {50, 200, 480, 1200, 5000};

using Case = std::tuple<int, int, int, QJ_AxisOrientation>;

class LogAcrossRanges : public testing::TestWithParam<Case> {};

TEST_P(LogAcrossRanges, LabelsFitAreDistinctAndCoverTheData)
{
    const auto [rangeIndex, lengthPx, measureIndex, orientation] = GetParam();
    const LogRange &range = kRanges[rangeIndex];
    const QJ_MeasureText measure = scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].measure;
    // The braces fill the fields by position: kind, low, high, length, orientation. Low and high
    // are both doubles, so swapping them would compile and ask for a reversed range.
    QJ_ScaleRequest request{QJ_ScaleKind::Log10, range.low, range.high, lengthPx, orientation};
    const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
    ASSERT_TRUE(result.ok) << result.error;
    const QJ_AxisTicks &ticks = result.ticks;
    // Subnormal values lie below the view, which starts at the smallest normal double.
    EXPECT_LE(ticks.viewMin, std::max(range.low, std::numeric_limits<double>::min()));
    EXPECT_GE(ticks.viewMax, range.high);
    // Zero has no logarithm, so a view starting there could place no value at all.
    EXPECT_GT(ticks.viewMin, 0);
    // A margin on a logarithmic axis multiplies the bound: 6% above 1.7e308 would be 1.802e308,
    // beyond the largest double and therefore infinite.
    EXPECT_TRUE(std::isfinite(ticks.viewMax));
    ASSERT_GE(ticks.major.size(), lengthPx >= 200 ? 2u : 1u);
    ExpectLabelsFit(QJ_ScaleKind::Log10, ticks, lengthPx, orientation, measure);
    std::set<std::string> distinct;
    for (const QJ_Tick &tick : ticks.major) {
        // ExpectLabelsFit skips ticks without text, so blank labels have to be caught here.
        EXPECT_FALSE(tick.label.empty());
        EXPECT_TRUE(distinct.insert(tick.label).second) << tick.label;
        EXPECT_EQ(tick.label.find('e'), std::string::npos) << tick.label;
    }
}

// Joins range, length, measurer and orientation, as in "narrow_480px_proportional_vertical".
// GoogleTest needs these names to be unique, which holds while the names in kRanges differ.
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    const auto [rangeIndex, lengthPx, measureIndex, orientation] = info.param;
    return std::string(kRanges[rangeIndex].name) + "_" + std::to_string(lengthPx) + "px_" +
           scale_test::Measurers()[static_cast<std::size_t>(measureIndex)].name +
           (orientation == QJ_AxisOrientation::Horizontal ? "_horizontal" : "_vertical");
}

// 10 ranges × 5 lengths × 2 measurers × 2 orientations make 200 tests.
INSTANTIATE_TEST_SUITE_P(Ranges, LogAcrossRanges,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kRanges))),
                                          testing::ValuesIn(kLengths), testing::Range(0, 2),
                                          testing::Values(QJ_AxisOrientation::Horizontal,
                                                          QJ_AxisOrientation::Vertical)),
                         CaseName);

// Shorthand for the tests of single ranges: default orientation and fixed-width text.
QJ_AxisTicks LogTicks(double low, double high, int lengthPx = 600)
{
    const QJ_ScaleResult result =
        QJ_ChooseTicks({QJ_ScaleKind::Log10, low, high, lengthPx}, scale_test::FixedWidthMeasure());
    // ASSERT_ macros work only in functions returning void, so a failure is recorded here and the
    // ticks are returned all the same. Tests that index into them therefore assert the size first.
    EXPECT_TRUE(result.ok) << result.error;
    return result.ticks;
}

TEST(LogTicks, DecadesAreLabelledPlainlyWhereShortWithMinorTicksAtTwoToNine)
{
    const QJ_AxisTicks ticks = LogTicks(1, 1000);
    ASSERT_EQ(ticks.major.size(), 4u);
    const char *labels[] = {"1", "10", "100", "1000"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Exact comparison is fine here: 1, 10, 100 and 1000 are all held exactly by a double.
        EXPECT_EQ(ticks.major[i].value, std::pow(10.0, static_cast<double>(i)));
        EXPECT_EQ(ticks.major[i].label, labels[i]);
    }
    // 2 to 9 within each decade, and those of the view's margins.
    std::set<double> minor(ticks.minor.begin(), ticks.minor.end());
    // Looks up 24 values: 2 to 9, 20 to 90 and 200 to 900. The multiples 1 and 10 are missing
    // because the major ticks stand there. The values are whole numbers, so the lookup in a set of
    // doubles is exact.
    for (int decade = 0; decade < 3; ++decade) {
        for (int multiple = 2; multiple <= 9; ++multiple) {
            EXPECT_EQ(minor.count(multiple * std::pow(10.0, decade)), 1u) << multiple << "e" << decade;
        }
    }
}

TEST(LogTicks, LongDecadesArePowersOfTenOnEveryLabel)
{
    const QJ_AxisTicks ticks = LogTicks(1e-5, 1e8);
    ASSERT_GE(ticks.major.size(), 3u);
    for (const QJ_Tick &tick : ticks.major) {
        // With start position 0, rfind matches at the beginning only, so this tests the prefix. A
        // plain "1" for the decade 10⁰ fails it, which makes one long label enough to change the
        // format of all.
        EXPECT_EQ(tick.label.rfind("10", 0), 0u) << tick.label;
        EXPECT_EQ(tick.label.find('.'), std::string::npos) << tick.label;
    }
}

TEST(LogTicks, SixHundredDecadesAreThinnedToEveryNthDecade)
{
    // 600 decades on 480 px leave at most 0.8 px for each, far too little for a label.
    const QJ_AxisTicks ticks = LogTicks(1e-300, 1e300, 480);
    ASSERT_GE(ticks.major.size(), 3u);
    // Steps are compared as differences of logarithms, that is in decades, since the values
    // themselves grow by a huge factor from tick to tick.
    const double step = std::log10(ticks.major[1].value) - std::log10(ticks.major[0].value);
    // Ten decades cover at most 8 px of this axis, as the view is at least as wide as the data.
    EXPECT_GE(step, 10);
    for (std::size_t i = 1; i < ticks.major.size(); ++i) {
        EXPECT_NEAR(std::log10(ticks.major[i].value) - std::log10(ticks.major[i - 1].value), step, 1e-6);
    }
    // At most 120 minor ticks, on average no more than one in 4 px.
    EXPECT_LE(ticks.minor.size(), 480u / 4);
}

// A range from among the subnormal numbers: the view below the first decade label would be a
// subnormal number too coarse to hold the fitted logarithm, wider than fitted, and the end labels
// would leave the axis.
TEST(LogTicks, ViewsThatSubnormalNumbersCannotHoldAreNotTaken)
{
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::Log10;
    request.dataMin = 1.3743043328507894e-312;
    request.dataMax = 1180318.76171875;
    request.lengthPx = 2650;
    // The width counts bytes: "10⁻³" has 7 of them in UTF-8 and is 196 px wide. Such wide labels
    // push the end decades well inwards and call for large margins.
    const QJ_MeasureText measure = [](std::string_view text) {
        return QJ_TextSize{28 * static_cast<int>(text.size()), 6};
    };
    const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_GE(result.ticks.major.size(), 2u);
    for (const QJ_Tick &tick : result.ticks.major) {
        const double centre = scale_test::PixelOf(QJ_ScaleKind::Log10, result.ticks, tick.value, request.lengthPx);
        const double half = 0.5 * measure(tick.label).width;
        // Checked directly and without the slack that ExpectLabelsFit grants, so even a tiny
        // overhang fails.
        EXPECT_GE(centre - half, 0) << tick.label;
        EXPECT_LE(centre + half, request.lengthPx) << tick.label;
    }
}

TEST(LogTicks, LessThanADecadeLabelsMultiplesOrLinearSteps)
{
    const QJ_AxisTicks within = LogTicks(2, 8);
    EXPECT_GE(within.major.size(), 3u);
    // Between 2 and 8 the ticks have to be whole numbers; a tick at 2.5 would differ from its
    // rounded value.
    for (const QJ_Tick &tick : within.major) EXPECT_EQ(tick.value, std::round(tick.value)) << tick.label;

    // Linear-like steps, in one format.
    const QJ_AxisTicks narrow = LogTicks(100, 120);
    ASSERT_GE(narrow.major.size(), 3u);
    for (const QJ_Tick &tick : narrow.major) {
        EXPECT_EQ(scale_test::DecimalsOf(tick.label), scale_test::DecimalsOf(narrow.major.front().label));
        // The label is read without any offset label, so it has to carry the full value: "105" for
        // 105, not "5" beside an offset.
        EXPECT_NEAR(std::stod(tick.label), tick.value, 1e-9) << tick.label;
    }
}

}  // namespace
