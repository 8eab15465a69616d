// QJ_GeneralText writes every double as printf's "%g" does: checked against snprintf over chosen
// values, rounding boundaries, tick values and doubles of every magnitude.
#include "qj_divo/axes/general_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string PrintfText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string OurText(double value)
{
    char text[QJ_GENERAL_TEXT_SIZE];
    return QJ_GeneralText(value, text);
}

// Counts the values whose texts differ and reports the first few.
void ExpectSameAsPrintf(const std::vector<double> &values)
{
    int mismatches = 0;
    for (const double value : values) {
        const std::string expected = PrintfText(value);
        const std::string actual = OurText(value);
        if (expected != actual && ++mismatches <= 10) {
            ADD_FAILURE() << "value " << std::hexfloat << value << ": printf \"" << expected << "\", ours \"" << actual
                          << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << values.size() << " values";
}

TEST(GeneralText, WritesTheTextsOfPrintf)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-200.0, "-200"},
        {1e-5, "1e-05"},
        {1e+06, "1e+06"},
        {999999.0, "999999"},
        {-999999.0, "-999999"},
        {999999.25, "999999"},
        {1000001.0, "1e+06"},
        {123456.5, "123456"},
        {123457.5, "123458"},
        {999999.5, "1e+06"},
        {0.35000000000000003, "0.35"},
        {0.0001, "0.0001"},
        {1234.5, "1234.5"},
        {-37.25, "-37.25"},
        {DBL_MAX, "1.79769e+308"},
        {-DBL_MAX, "-1.79769e+308"},
        {DBL_MIN, "2.22507e-308"},
        {DBL_TRUE_MIN, "4.94066e-324"},
        {inf, "inf"},
        {-inf, "-inf"},
        {nan, "nan"},
        {-nan, "-nan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OurText(c.value), c.text);
        EXPECT_EQ(PrintfText(c.value), c.text);
    }
}

TEST(GeneralText, MatchesPrintfAtRoundingBoundaries)
{
    // Halfway points and their neighbours at the sixth significant digit, and the limits where
    // "%g" changes between fixed and exponent notation, in every decade a label can have.
    std::vector<double> values;
    for (int exponent = -310; exponent <= 308; ++exponent) {
        for (const double mantissa : {1.0, 9.999995, 9.9999949, 9.9999951, 1.000005, 1.234565, 5.0, 2.5}) {
            const double value = mantissa * std::pow(10.0, exponent);
            for (const double v : {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
                values.push_back(v);
                values.push_back(-v);
            }
        }
    }
    ExpectSameAsPrintf(values);
}

TEST(GeneralText, MatchesPrintfForTickValues)
{
    // The values a numeric axis labels: steps of 1, 2 and 5 times a power of ten from a rounded start,
    // made by addition as well as from the index, so that their rounding remainders are covered.
    std::vector<double> values;
    for (int exponent = -12; exponent <= 12; ++exponent) {
        for (const double factor : {0.05, 0.1, 0.2, 0.5, 1.0}) {
            const double interval = factor * std::pow(10.0, exponent);
            for (const double startTicks : {-7.0, -1.0, 0.0, 3.0, 123.0}) {
                const double min = startTicks * interval;
                double v = min;
                for (int i = 0; i < 14; ++i) {
                    values.push_back(v);
                    values.push_back(i * interval + min);
                    v = v + interval;
                }
            }
        }
    }
    ExpectSameAsPrintf(values);
}

TEST(GeneralText, MatchesPrintfForDoublesOfEveryMagnitude)
{
    // Random bit patterns reach every exponent, subnormals and NaNs with payloads included;
    // random integers and short decimals are the values charts are made of.
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<std::int64_t> integers(-10'000'000, 10'000'000);
    std::vector<double> values;
    for (int i = 0; i < 200'000; ++i) {
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(static_cast<double>(integers(random)));
        values.push_back(static_cast<double>(integers(random)) / 1000.0);
    }
    ExpectSameAsPrintf(values);
}

}  // namespace
