// The saturating int arithmetic: exact inside the int range, stopping at its ends outside it.
#include <gtest/gtest.h>

#include <limits>

#include "qj_divo/support/qj_saturating.h"

namespace {

// Each test compares results with values written out by hand, and in the table-driven ones
// SCOPED_TRACE names the failing row. The limits below serve both as inputs and as the values
// where results stop.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Saturating, AddSubMulAreExactInsideTheRangeAndClampOutside)
{
    // 65536 * 65536 is 4294967296, which wraps to 0 in 32 bits, so that row catches a product that
    // wraps without changing sign.
    const struct {
        int a;
        int b;
        int sum;
        int difference;
        int product;
    } cases[] = {
        {3, 4, 7, -1, 12},
        {-3, 4, 1, -7, -12},
        {intMax, 1, intMax, intMax - 1, intMax},
        {intMin, 1, intMin + 1, intMin, intMin},
        {intMax, intMax, intMax, 0, intMax},
        {intMin, intMin, intMin, 0, intMax},
        {intMin, -1, intMin, intMin + 1, intMax},
        {intMax, intMin, -1, intMax, intMin},
        {65536, 65536, 131072, 0, intMax},
        {-65536, 65536, 0, -131072, intMin},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(QJ_SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(QJ_SaturatingSub(c.a, c.b), c.difference);
        EXPECT_EQ(QJ_SaturatingMul(c.a, c.b), c.product);
    }
}

TEST(Saturating, DivisionIsDefinedForEveryPair)
{
    EXPECT_EQ(QJ_SaturatingDiv(7, 2), 3);
    // Division truncates towards zero: -3.5 becomes -3, not -4.
    EXPECT_EQ(QJ_SaturatingDiv(-7, 2), -3);
    EXPECT_EQ(QJ_SaturatingDiv(7, 0), 7);
    EXPECT_EQ(QJ_SaturatingDiv(intMin, 0), intMin);
    // The exact quotient is intMax + 1, so it clamps; -intMax in the next check fits and stays
    // exact.
    EXPECT_EQ(QJ_SaturatingDiv(intMin, -1), intMax);
    EXPECT_EQ(QJ_SaturatingDiv(intMax, -1), -intMax);
}

TEST(Saturating, RoundsHalvesAwayFromZeroAndSaturates)
{
    // 2147483647.4 rounds to exactly intMax, while 1e300 has to be clamped to it. NaN has no
    // nearest int and gives 0.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.4, 2},
        {2.5, 3},
        {-2.5, -3},
        {-2.4, -2},
        {0.0, 0},
        {1e300, intMax},
        {inf, intMax},
        {2147483647.4, intMax},
        {-1e300, intMin},
        {-inf, intMin},
        {-2147483648.4, intMin},
        {nan, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(QJ_RoundToInt(c.value), c.expected);
    }
}

}  // namespace
