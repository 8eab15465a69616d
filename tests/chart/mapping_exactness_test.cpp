// Column and Row give the saturating result of the mapping for every offset, on both sides of the
// bound below which they use a plain conversion, and for plot edges anywhere in the int range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "qj_divo/chart/chart_mapping.h"

namespace {

constexpr std::int64_t intMax = std::numeric_limits<int>::max();
constexpr std::int64_t intMin = std::numeric_limits<int>::min();

// trunc(offset) saturated to the int range (NaN gives 0), then added to the edge and clamped,
// worked out here without the library's conversions.
int Expected(std::int64_t edge, double offset, int sign)
{
    std::int64_t truncated = 0;
    if (std::isnan(offset)) {
        truncated = 0;
    } else if (offset >= 2147483648.0) {
        truncated = intMax;
    } else if (offset <= -2147483649.0) {
        truncated = intMin;
    } else {
        truncated = static_cast<std::int64_t>(std::trunc(offset));
    }
    const std::int64_t pixel = edge + sign * truncated;
    return static_cast<int>(pixel < intMin ? intMin : pixel > intMax ? intMax : pixel);
}

// Offsets around the bound of an edge (the largest int minus the edge's size), around the ends of
// the int range, and far beyond them.
std::vector<double> OffsetsAround(std::int64_t edge)
{
    const double bound = static_cast<double>(intMax - (edge < 0 ? -edge : edge));
    std::vector<double> offsets;
    for (const double near : {bound, 2147483647.0, 2147483648.0, 1.0, 0.0}) {
        for (const double step : {-1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5}) {
            offsets.push_back(near + step);
            offsets.push_back(-(near + step));
        }
        offsets.push_back(std::nextafter(near, 0.0));
        offsets.push_back(std::nextafter(near, HUGE_VAL));
        offsets.push_back(-std::nextafter(near, 0.0));
        offsets.push_back(-std::nextafter(near, HUGE_VAL));
    }
    for (const double far : {1e10, 1e300, HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
        offsets.push_back(far);
        offsets.push_back(-far);
    }
    return offsets;
}

TEST(ChartMappingExactness, ColumnsAndRowsEqualTheSaturatingResult)
{
    const std::int64_t edges[] = {0,      70,         -70,        1 << 30,    -(1 << 30), intMax,
                                  intMin, intMax - 1, intMin + 1, intMax / 2, intMin / 2};
    for (const std::int64_t edge : edges) {
        SCOPED_TRACE(edge);
        const int clip = static_cast<int>(edge);
        // A one-pixel plot area over the range 0 to 1: the scale factors are 1, so the offset of
        // a value is the value itself.
        const QJ_ChartMapping mapping(clip, clip, clip, clip, 0, 0, 1, 1);
        ASSERT_TRUE(mapping.Usable());
        for (const double offset : OffsetsAround(edge)) {
            SCOPED_TRACE(testing::Message() << std::hexfloat << offset);
            EXPECT_EQ(mapping.Column(offset), Expected(edge, offset, 1));
            EXPECT_EQ(mapping.Row(offset), Expected(edge, offset, -1));
        }
    }
}

}  // namespace
