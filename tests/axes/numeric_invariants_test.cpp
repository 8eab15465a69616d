// Numeric axis invariants over many ranges and lengths, including the extremes of the doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "qj_divo/axes/qj_axe.h"

namespace {

// One label per mark, the first mark at 0, marks increasing within the axis, minor ticks within the
// axis, labels that read back as increasing numbers from the widened minimum.
void ExpectLabelInvariants(const QJ_Axe &axis, double widenedMin, double widenedMax)
{
    const QJ_List &marks = *axis.marks;
    const QJ_List &labels = *axis.labels;
    ASSERT_EQ(labels.itemCount, marks.itemCount);
    ASSERT_GE(marks.itemCount, 1);
    EXPECT_LE(marks.itemCount, 13);
    EXPECT_EQ(marks.intItems[0], 0);
    char first[80];
    std::snprintf(first, sizeof first, "%g", widenedMin);
    EXPECT_STREQ(labels.stringItems[0], first);
    for (int i = 1; i < marks.itemCount; ++i) {
        EXPECT_GT(marks.intItems[i], marks.intItems[i - 1] + 10) << "mark " << i;
        EXPECT_LE(marks.intItems[i], axis.length) << "mark " << i;
        EXPECT_GE(std::strtod(labels.stringItems[i], nullptr), std::strtod(labels.stringItems[i - 1], nullptr))
            << "label " << i;
    }
    for (int j = 0; j < axis.submarks->itemCount; ++j) {
        EXPECT_GE(axis.submarks->intItems[j], 0) << "minor tick " << j;
        EXPECT_LT(axis.submarks->intItems[j], axis.length) << "minor tick " << j;
    }
    EXPECT_TRUE(std::isfinite(widenedMin) && std::isfinite(widenedMax));
    EXPECT_LT(widenedMin, widenedMax);
}

TEST(NumericInvariantsTest, HoldOverRandomRangesAndLengths)
{
    std::mt19937_64 random(12345);
    // Widths stay normal doubles; subnormal widths lose the precision that containment needs.
    std::uniform_real_distribution<double> magnitude(-290.0, 300.0);
    std::uniform_real_distribution<double> relativeWidth(-15.0, 2.0);
    std::uniform_real_distribution<double> signedUnit(-1.0, 1.0);
    std::uniform_int_distribution<int> length(1, 5000);
    std::uniform_int_distribution<int> submarksPerMark(0, 5);
    for (int trial = 0; trial < 20000; ++trial) {
        const double scale = std::pow(10.0, magnitude(random));
        const double min = signedUnit(random) * scale;
        const double max = min + std::pow(10.0, std::log10(scale) + relativeWidth(random));
        if (!(min < max)) continue;
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ": (" << min << ", " << max << ")");
        QJ_Axe axis(nullptr);
        double widenedMin = min;
        double widenedMax = max;
        const int axisLength = length(random);
        ASSERT_EQ(axis.SetAxe(axisLength, widenedMin, widenedMax, submarksPerMark(random), LABELS_NUMERIC), 0);
        ExpectLabelInvariants(axis, widenedMin, widenedMax);
        // The widened range holds the data up to the rounding of the quotients by the interval,
        // which for narrow ranges far from zero is a few units in the last place of the bounds.
        const double slack = 1e-9 * (max - min) + 8 * DBL_EPSILON * std::max(std::fabs(min), std::fabs(max));
        EXPECT_LE(widenedMin, min + slack);
        EXPECT_GE(widenedMax, max - slack);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(NumericInvariantsTest, HugeAndTinyRangesAreLabelledOrRefused)
{
    struct Case {
        const char *name;
        double min;
        double max;
        bool labelled;
    };
    const Case cases[] = {
        {"span 1e-300", 0, 1e-300, true},
        {"span 1e-300 off zero", 1e-300, 2e-300, true},
        {"span 1e-300 below zero", -2e-300, -1e-300, true},
        {"span 1e300", 0, 1e300, true},
        {"span 2e300 across zero", -1e300, 1e300, true},
        {"half the largest double", 0, DBL_MAX / 2, true},
        {"one step at 1e300", 1e300, std::nextafter(1e300, DBL_MAX), true},
        {"one step at 1", 1, std::nextafter(1.0, 2.0), true},
        {"subnormal span", 0, 1e-310, true},
        {"deep subnormal span", 0, 1e-320, true},
        {"the smallest double", 0, 5e-324, false},
        {"widening past the largest double", 0, DBL_MAX, false},
        {"width past the largest double", -DBL_MAX, DBL_MAX, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const int axisLength : {1, 11, 300, 100000}) {
            SCOPED_TRACE(::testing::Message() << "length " << axisLength);
            QJ_Axe axis(nullptr);
            double min = c.min;
            double max = c.max;
            const int result = axis.SetAxe(axisLength, min, max, 3, LABELS_NUMERIC);
            if (!c.labelled) {
                EXPECT_EQ(result, -1);
                EXPECT_EQ(axis.errorCode, ERROR_BAD_RANGE);
                EXPECT_EQ(axis.labels->itemCount, 0);
                continue;
            }
            ASSERT_EQ(result, 0);
            ExpectLabelInvariants(axis, min, max);
        }
    }
}

}  // namespace
