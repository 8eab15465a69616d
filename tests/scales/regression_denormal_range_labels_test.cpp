// Ranges of a few denormals: the labels of such an axis were written with hundreds of decimals into
// a fixed buffer, past its end. Every label and the offset stay short and the range is covered.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

struct DenormalRange {
    const char *name;
    double min;
    double max;
};

class DenormalRanges : public testing::TestWithParam<DenormalRange> {};

TEST_P(DenormalRanges, LabelsStayShortAndCoverTheRange)
{
    for (const QJ_AxisOrientation orientation : {QJ_AxisOrientation::Horizontal, QJ_AxisOrientation::Vertical}) {
        for (const int lengthPx : {1, 50, 400}) {
            QJ_ScaleRequest request{QJ_ScaleKind::Linear, GetParam().min, GetParam().max, lengthPx, orientation};
            const QJ_ScaleResult result = QJ_ChooseTicks(request, scale_test::FixedWidthMeasure());
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_LE(result.ticks.viewMin, GetParam().min);
            EXPECT_GE(result.ticks.viewMax, GetParam().max);
            for (const QJ_Tick &tick : result.ticks.major) {
                EXPECT_LT(tick.label.size(), 40u) << tick.label;
            }
            EXPECT_LT(result.ticks.offsetLabel.size(), 40u) << result.ticks.offsetLabel;
        }
    }
}

const DenormalRange kDenormalRanges[] = {
    {"zero_to_two_denormals", 0, 2 * kDenormal},
    {"one_denormal_to_two", kDenormal, 2 * kDenormal},
    {"around_zero", -kDenormal, kDenormal},
    {"single_denormal", kDenormal, kDenormal},
    {"smallest_normal_span", 0, std::numeric_limits<double>::min()},
};

INSTANTIATE_TEST_SUITE_P(Cases, DenormalRanges, testing::ValuesIn(kDenormalRanges),
                         [](const testing::TestParamInfo<DenormalRange> &c) { return std::string(c.param.name); });

}  // namespace
