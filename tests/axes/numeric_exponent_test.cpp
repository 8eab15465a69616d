// The exact decimal exponent behind the tick interval, checked across every decade of the doubles.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "qj_divo/axes/decimal_exponent.h"

namespace {

// The floor of the base-10 logarithm, read from the decimal expansion that printf writes: forty
// digits after the point tell any double near a power of ten from the power itself, so the printed
// exponent is the floor. Also whether the expansion is exactly a power of ten.
struct DecimalExpansion {
    int floorExponent;
    bool isPowerOfTen;
};

DecimalExpansion ExpansionOf(double value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.40e", value);
    const std::string s(text);
    const std::size_t e = s.find('e');
    const std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    return {std::atoi(s.c_str() + e + 1), digits.find_first_not_of('0', 1) == std::string::npos && digits[0] == '1'};
}

// Truncation toward zero of the logarithm, from the expansion: the floor at and above 1; below 1
// the logarithm is never whole (no power of ten below 1 is a double), so one more than the floor.
int ExpectedTruncatedExponent(double value)
{
    const DecimalExpansion expansion = ExpansionOf(value);
    if (value < 1.0) {
        EXPECT_FALSE(expansion.isPowerOfTen) << value;
        return expansion.floorExponent + 1;
    }
    return expansion.floorExponent;
}

TEST(NumericExponentTest, NamedValues)
{
    struct Case {
        double value;
        int exponent;
    };
    const Case cases[] = {
        {0.1, 0},    {0.01, -1},     {0.001, -2},     {1.0, 0},       {10.0, 1}, {100.0, 2},
        {1000.0, 3}, {9999.9, 3},    {0.3, 0},        {0.05, -1},     {0.7, 0},  {1e22, 22},
        {1e23, 22},  {5e-324, -323}, {DBL_MIN, -307}, {DBL_MAX, 308}, {2.0, 0},  {0.999, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(QJ_TruncatedDecimalExponent(c.value), c.exponent);
    }
}

TEST(NumericExponentTest, DoublesJustBelowAPowerOfTenBelongToTheDecadeUnder)
{
    EXPECT_EQ(QJ_TruncatedDecimalExponent(std::nextafter(1000.0, 0.0)), 2);
    EXPECT_EQ(QJ_TruncatedDecimalExponent(std::nextafter(10.0, 0.0)), 0);
    EXPECT_EQ(QJ_TruncatedDecimalExponent(std::nextafter(1.0, 0.0)), 0);
    EXPECT_EQ(QJ_TruncatedDecimalExponent(std::nextafter(1e300, 0.0)), 299);
}

// For every k in -300..300: the double nearest 10^k and its two neighbours. Near a power of ten the
// rounded logarithm std::log10 returns a whole number for doubles on both sides, so a truncation of
// it fails this table (for 0.1, 999.9999999999999 and many more).
TEST(NumericExponentTest, AgreesWithTheDecimalExpansionAroundEveryPowerOfTen)
{
    for (int k = -300; k <= 300; ++k) {
        const double nearest = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        const double neighbours[] = {std::nextafter(nearest, 0.0), nearest, std::nextafter(nearest, DBL_MAX)};
        for (const double value : neighbours) {
            SCOPED_TRACE(::testing::Message() << "k = " << k << ", value = " << value);
            EXPECT_EQ(QJ_TruncatedDecimalExponent(value), ExpectedTruncatedExponent(value));
        }
    }
}

// Powers of two and doubles with scattered mantissas in every binary decade, subnormals included.
TEST(NumericExponentTest, AgreesWithTheDecimalExpansionAcrossEveryBinaryExponent)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    for (int b = -1074; b <= 1023; ++b) {
        const double values[] = {std::ldexp(1.0, b), std::ldexp(mantissa(random), b)};
        for (const double value : values) {
            if (value == 0.0 || !std::isfinite(value)) continue;
            SCOPED_TRACE(::testing::Message() << "2^" << b << ", value = " << value);
            EXPECT_EQ(QJ_TruncatedDecimalExponent(value), ExpectedTruncatedExponent(value));
        }
    }
}

TEST(NumericExponentTest, ComparisonWithPowersOfTenIsExact)
{
    struct Case {
        double value;
        int exponent;
        bool atLeast;
    };
    const Case cases[] = {
        {1.0, 0, true},
        {std::nextafter(1.0, 0.0), 0, false},
        {1e22, 22, true},
        {std::nextafter(1e22, 0.0), 22, false},
        // The double nearest 1e23 lies below 10^23.
        {1e23, 23, false},
        {std::nextafter(1e23, DBL_MAX), 23, true},
        // The double nearest 0.1 lies above 10^-1.
        {0.1, -1, true},
        {std::nextafter(0.1, 0.0), -1, false},
        {5e-324, -323, false},
        {5e-324, -324, true},
        {5e-324, -400, true},
        {DBL_MAX, 308, true},
        {DBL_MAX, 309, false},
        {1.0, 400, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " against 1e" << c.exponent);
        EXPECT_EQ(QJ_IsAtLeastPowerOfTen(c.value, c.exponent), c.atLeast);
    }
}

TEST(NumericExponentTest, ValuesThatAreNotPositiveAndFiniteGiveZero)
{
    const double cases[] = {0.0, -0.0, -5.0, INFINITY, -INFINITY, NAN};
    for (const double value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(QJ_TruncatedDecimalExponent(value), 0);
    }
}

}  // namespace
