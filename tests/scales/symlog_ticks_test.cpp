// Symmetric logarithmic axes: the mapping (even within the threshold, a unit per decade beyond,
// continuous, its inverse), and ticks at zero and the decades on both sides that fit across
// magnitudes, lengths and orientations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qj_divo/scales/qj_scale.h"
#include "qj_divo/scales/qj_scale_map.h"
#include "scale_test_support.h"

namespace {

using scale_test::ExpectLabelsFit;

// The table checks the mapping and its inverse at chosen points, the loop over thresholds checks
// the join and the order, and the scale at the end checks that pixels follow the same positions.
TEST(SymLog, IsEvenWithinTheThresholdAndAUnitPerDecadeBeyond)
{
    struct Case {
        double value;
        double threshold;
        double position;
    };
    // Within the threshold the position is value / threshold; beyond it, the sign times 1 +
    // log10(|value| / threshold). So 20 at threshold 2 gives 1 + log10(10) = 2, and -0.02 at 0.01
    // gives -(1 + log10(2)).
    const Case cases[] = {
        {0, 1, 0},       {0.5, 1, 0.5},
        {-1, 1, -1},     {10, 1, 2},
        {-1000, 1, -4},  {3, 2, 1 + std::log10(1.5)},
        {20, 2, 2},      {-0.02, 0.01, -1 - std::log10(2.0)},
        {1e300, 1, 301},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(QJ_SymLog(c.value, c.threshold), c.position, 1e-12) << c.value << " at " << c.threshold;
        // The tolerance is relative above 1 and absolute below it: 1e300 cannot come back to
        // within 1e-12, and a relative tolerance at 0 would allow no error.
        EXPECT_NEAR(QJ_SymLogInverse(c.position, c.threshold), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
    }
    // Continuous at the threshold from both sides, and increasing throughout.
    for (const double t : {1e-6, 1.0, 250.0}) {
        // The neighbouring doubles of t fall on different branches: just below it the linear one,
        // just above it the logarithmic one, and both must give nearly 1.
        EXPECT_NEAR(QJ_SymLog(std::nextafter(t, 0.0), t), QJ_SymLog(std::nextafter(t, 2 * t), t), 1e-12);
        double previous = -INFINITY;
        // Bounds and step scale with t, so each threshold is walked through the same ratios of
        // value to threshold.
        for (double v = -1e4 * t; v <= 1e4 * t; v += 37.3 * t) {
            const double position = QJ_SymLog(v, t);
            EXPECT_GT(position, previous) << v;
            previous = position;
        }
    }
    EXPECT_TRUE(std::isnan(QJ_SymLog(NAN)));
    EXPECT_EQ(QJ_SymLog(INFINITY), INFINITY);
    EXPECT_EQ(QJ_SymLog(-INFINITY), -INFINITY);
    // The scale of the kind maps by it, and shows every finite value, zero and negatives too.
    const QJ_Scale scale(QJ_ScaleKind::SymLog, -100, 100, {0, 600, QJ_PixelDirection::LeftToRight});
    EXPECT_TRUE(scale.Shows(0) && scale.Shows(-5) && !scale.Shows(NAN));
    EXPECT_DOUBLE_EQ(scale.ExactPixel(0), 300);
    // Six units from -100 to 100, 100 pixels each.
    EXPECT_DOUBLE_EQ(scale.ExactPixel(10), 500);
    // The ends lie at positions -3 and 3, so -1 is two units from the left: 200 pixels.
    EXPECT_DOUBLE_EQ(scale.ExactPixel(-1), 200);
    // Pixel 550 is position 5.5 - 3 = 2.5, whose inverse is 10^1.5, the square root of 1000.
    EXPECT_NEAR(scale.ValueAtPixel(550), std::sqrt(1000.0), 1e-9);
    // Position 1 is four of the six units from the low end.
    EXPECT_DOUBLE_EQ(QJ_ScaleFraction(QJ_ScaleKind::SymLog, -100, 100, 1), 2.0 / 3);
}

// True for 0 and for a whole digit times a power of ten, of either sign: -3000 has mantissa 3 and
// passes, 2500 has 2.5 and fails.
bool IsZeroOrSignedPowerMultiple(double value)
{
    // Zero has to leave first, as its logarithm is minus infinity and the mantissa would be NaN.
    if (value == 0) return true;
    const double magnitude = std::fabs(value);
    // The 1e-9 keeps a logarithm that rounds to just under a whole number from being floored to
    // the decade below.
    const double mantissa = magnitude / std::pow(10.0, std::floor(std::log10(magnitude) + 1e-9));
    return std::fabs(mantissa - std::round(mantissa)) < 1e-9;
}

struct Range {
    const char *name;
    double low;   // × 10^e
    double high;  // × 10^e
};

// Test parameters hold an index into this table, and the names go into test names, so they keep to
// letters, digits and underscores.
const Range kRanges[] = {
    {"symmetric", -1, 1},
    {"from_zero", 0, 1},
    {"mostly_positive", -0.05, 1},
    {"negative", -1, -0.001},
};

using Case = std::tuple<int /*range*/, int /*length*/, QJ_AxisOrientation>;
class SymLogAcrossMagnitudes : public testing::TestWithParam<Case> {};

TEST_P(SymLogAcrossMagnitudes, ZeroAndDecadesBothSidesFit)
{
    const auto [rangeIndex, lengthPx, orientation] = GetParam();
    const Range &range = kRanges[rangeIndex];
    for (const auto &named : scale_test::Measurers()) {
        for (int exponent = -3; exponent <= 20; ++exponent) {
            SCOPED_TRACE(std::string(named.name) + " ×10^" + std::to_string(exponent));
            QJ_ScaleRequest request;
            request.kind = QJ_ScaleKind::SymLog;
            request.dataMin = range.low * std::pow(10.0, exponent);
            request.dataMax = range.high * std::pow(10.0, exponent);
            request.lengthPx = lengthPx;
            request.orientation = orientation;
            const QJ_ScaleResult result = QJ_ChooseTicks(request, named.measure);
            // An ASSERT ends the whole test body, so a refused request also skips the exponents
            // and measurers after it.
            ASSERT_TRUE(result.ok) << result.error;
            const QJ_AxisTicks &ticks = result.ticks;
            // The view may be wider than the data but must not cut any of it off.
            EXPECT_LE(ticks.viewMin, request.dataMin);
            EXPECT_GE(ticks.viewMax, request.dataMax);
            ExpectLabelsFit(QJ_ScaleKind::SymLog, ticks, lengthPx, orientation, named.measure);
            int labelled = 0;
            // A major tick may have an empty label, so labels are counted rather than ticks.
            for (const QJ_Tick &tick : ticks.major) labelled += tick.label.empty() ? 0 : 1;
            // The 120 pixel axis is exempt, since two labels need not fit there.
            if (lengthPx >= 400) {
                EXPECT_GE(labelled, 2);
            }
            // Beyond a decade past the threshold, labels are zero and multiples of decades.
            if (exponent >= 2) {
                for (const QJ_Tick &tick : ticks.major) {
                    EXPECT_TRUE(IsZeroOrSignedPowerMultiple(tick.value)) << tick.value << " " << tick.label;
                }
            }
        }
    }
}

// Test names: the range, the axis length and the orientation.
std::string CaseName(const testing::TestParamInfo<Case> &param)
{
    const auto [rangeIndex, lengthPx, orientation] = param.param;
    // For example from_zero_400px_vertical.
    return std::string(kRanges[rangeIndex].name) + "_" + std::to_string(lengthPx) + "px" +
           (orientation == QJ_AxisOrientation::Horizontal ? "_horizontal" : "_vertical");
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SymLogAcrossMagnitudes,
    testing::Combine(testing::Range(0, static_cast<int>(std::size(kRanges))), testing::Values(120, 400, 1200),
                     testing::Values(QJ_AxisOrientation::Horizontal, QJ_AxisOrientation::Vertical)),
    CaseName);

TEST(SymLogTicks, ASymmetricRangeIsLabelledAtZeroAndTheDecadesOfBothSigns)
{
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::SymLog;
    request.dataMin = -1e4;
    request.dataMax = 1e4;
    request.lengthPx = 800;
    const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
    ASSERT_TRUE(result.ok) << result.error;
    std::vector<std::string> labels;
    for (const QJ_Tick &tick : result.ticks.major) labels.push_back(tick.label);
    // With a threshold of 1 the range spans positions -5 to 5, so the 11 ticks stand 80 pixels
    // apart. An unlabelled major tick would show up as an empty string and fail the comparison.
    const std::vector<std::string> expected = {"-10000", "-1000", "-100", "-10",  "-1",   "0",
                                               "1",      "10",    "100",  "1000", "10000"};
    EXPECT_EQ(labels, expected);
}

TEST(SymLogTicks, RangesOnOneStretchTakeThatStretchsTicksAndTheThresholdMustBePositive)
{
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::SymLog;
    request.lengthPx = 400;
    // In turn: a range around zero, one inside a single decade, and one with few decades to choose
    // from, where zero and powers of ten alone could leave fewer than two ticks.
    for (const auto &[low, high] : {std::pair{-0.6, 0.4}, std::pair{200.0, 300.0}, std::pair{0.2, 3.0}}) {
        SCOPED_TRACE(std::to_string(low) + " to " + std::to_string(high));
        request.dataMin = low;
        request.dataMax = high;
        const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_GE(result.ticks.major.size(), 2u);
        ExpectLabelsFit(QJ_ScaleKind::SymLog, result.ticks, 400, QJ_AxisOrientation::Horizontal,
                        scale_test::FixedWidthMeasure());
    }
    // The request still holds the last range, 0.2 to 3, which was accepted above, so only the
    // threshold can cause the refusal.
    for (const double threshold : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        request.symLogThreshold = threshold;
        const QJ_ScaleResult refused = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.error.find("threshold"), std::string::npos) << refused.error;
    }
}

// Found by fuzzing: beyond the threshold positions are logarithms, and a range as narrow as a linear
// one may be (a ratio of 1 + 1.7e-9) could not place its labels to the pixel on a long axis.
TEST(SymLogTicks, RegressionNarrowRangesFarFromZeroAreWidenedAsOnLogAxes)
{
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::SymLog;
    request.dataMin = 1e15;
    // With a threshold of 1 both ends lie near position 16 and only about 7.4e-10 apart. Doubles
    // there are 3.6e-15 apart, which leaves about seven distinct positions per pixel over 29738
    // pixels.
    request.dataMax = 1000000001712151.2;
    request.lengthPx = 29738;
    const QJ_MeasureText measure = scale_test::FixedWidthMeasure(22, 20);
    const QJ_ScaleResult result = QJ_ChooseTicks(request, measure);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_GE(result.ticks.viewMax / result.ticks.viewMin, 1 + 1e-4);
    ExpectLabelsFit(QJ_ScaleKind::SymLog, result.ticks, request.lengthPx, request.orientation, measure);
    // The same bound as a width: 1e-4 of 1e15 is 1e11.
    EXPECT_GE(QJ_NarrowestRange(QJ_ScaleKind::SymLog, 1e15, 1000), 1e11);
}

}  // namespace
