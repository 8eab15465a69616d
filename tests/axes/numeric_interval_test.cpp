// The rounded tick interval of a numeric axis.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "qj_divo/axes/qj_axe.h"

namespace {

// The decade is a power of ten taken from the width max - min, and the width's share of it picks
// the factor. For (0, 25) the width is 25, the decade 10 and the share 2.5, which gives 0.5 and an
// interval of 5; at (0, 30) the share reaches 3 and the factor becomes 1.
TEST(NumericIntervalTest, RoundedIntervalIsTheDecadeTimesTheFactorOfItsShare)
{
    struct Case {
        double min;
        double max;
        double decade;
        double factor;
        double approximately;
    };
    const Case cases[] = {
        {0, 10, 10, 0.2, 2},
        {0, 100, 100, 0.2, 20},
        {0, 1000, 1000, 0.2, 200},
        {0, 7, 1, 1, 1},
        {0, 15, 10, 0.2, 2},
        {0, 25, 10, 0.5, 5},
        {0, 29.9, 10, 0.5, 5},
        {0, 30, 10, 1, 10},
        {0, 1, 1, 0.2, 0.2},
        {0, 0.7, 1, 0.1, 0.1},
        {0, 0.3, 1, 0.05, 0.05},
        // The double nearest 0.1 lies above one tenth: decade 1, share below 0.5.
        {0, 0.1, 1, 0.05, 0.05},
        // The double nearest 0.01 lies above one hundredth: decade 0.1, share below 0.5.
        {0, 0.01, 0.1, 0.05, 0.005},
        {0, 0.05, 0.1, 0.1, 0.01},
        {3, 97, 10, 1, 10},
        {-1, 0, 1, 0.2, 0.2},
        {-250, -20, 100, 0.5, 50},
        {-1, 1, 1, 0.5, 0.5},
        {1e6, 1e6 + 4e5, 1e5, 1, 1e5},
        {0, std::nextafter(1000.0, 0.0), 100, 1, 100},
        {0, 1e300, 1e300, 0.2, 2e299},
    };
    QJ_Axe axis(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.min << ", " << c.max << ")");
        const double interval = axis.GetMarkInterval(c.min, c.max);
        // Exact equality holds only if the method multiplies the same two doubles; the decimal
        // literal may round differently, so the next check allows a few units in the last place.
        EXPECT_EQ(interval, c.decade * c.factor);
        EXPECT_DOUBLE_EQ(interval, c.approximately);
    }
}

// The last pair has finite bounds, but their difference overflows to infinity, so checking the
// bounds alone would not catch it.
TEST(NumericIntervalTest, RangesWithoutAPositiveFiniteWidthGiveZero)
{
    struct Case {
        double min;
        double max;
    };
    const Case cases[] = {
        {3, 3}, {5, 1}, {0, INFINITY}, {-INFINITY, 0}, {NAN, 1}, {0, NAN}, {-DBL_MAX, DBL_MAX},
    };
    QJ_Axe axis(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.min << ", " << c.max << ")");
        EXPECT_EQ(axis.GetMarkInterval(c.min, c.max), 0.0);
    }
}

TEST(NumericIntervalTest, ReadsAndChangesNoField)
{
    QJ_Axe axis(nullptr);
    axis.length = 321;
    // The result is dropped because only side effects matter here: the length must survive and
    // both lists must stay empty.
    axis.GetMarkInterval(0, 10);
    EXPECT_EQ(axis.length, 321);
    EXPECT_EQ(axis.errorCode, 0);
    EXPECT_EQ(axis.marks->itemCount, 0);
    EXPECT_EQ(axis.labels->itemCount, 0);
}

}  // namespace
