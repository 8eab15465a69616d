// Numbers of cells: the quick path for plain decimals gives exactly what std::from_chars gives.
#include "qj_divo/csv/csv_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Takes std::from_chars as the reference, but is stricter in two ways: the whole text must be
// consumed, so "12abc" is refused although from_chars reads 12 from it, and the value must be
// finite, so "inf" is refused too. Which kind of refusal is returned is not checked.
void ExpectAsFromChars(const std::string &text)
{
    double expected = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // A marker value shows whether the parser wrote to its output; after a refusal it must still
    // be there.
    double actual = -12345;
    const QJ_CsvNumber parsed = QJ_CsvParseNumber(text, actual);
    if (status == std::errc{} && end == text.data() + text.size() && std::isfinite(expected)) {
        ASSERT_EQ(parsed, QJ_CsvNumber::Ok) << text;
        // Comparing the bits tells -0 from 0, which == would call equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << text;
    } else {
        EXPECT_NE(parsed, QJ_CsvNumber::Ok) << text;
        EXPECT_EQ(actual, -12345) << text;
    }
}

TEST(CsvNumbers, EveryFormOfManyValuesReadsAsFromCharsReadsIt)
{
    std::mt19937_64 random(3);
    // Drawing the exponent evenly spreads the values over all magnitudes from 1e-30 to 1e30.
    std::uniform_real_distribution<double> exponent(-30, 30);
    const char *formats[] = {"%.19g", "%.18g", "%.17g", "%.16g", "%.15g", "%.6f", "%.3f", "%.20f", "%g", "%.0f"};
    char text[512];
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
        for (const char *format : formats) {
            std::snprintf(text, sizeof text, format, value);
            ExpectAsFromChars(text);
        }
        // The random shift of 0 to 63 bits gives whole numbers of all lengths, from one digit up
        // to twenty.
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(random() >> (random() % 64)));
        ExpectAsFromChars(text);
    }
}

TEST(CsvNumbers, EdgesOfTheQuickPath)
{
    // Several cases come in pairs around a limit: 9007199254740992 is 2 to the power 53, above
    // which doubles skip odd integers, and 18446744073709551615 is the largest unsigned 64-bit
    // integer.
    const char *cases[] = {
        "0",
        "-0",
        "0.0",
        "-0.0",
        "007",
        "1.",
        ".5",
        "-.5",
        "1.5.2",
        "--1",
        "-",
        "+1",
        " 1",
        "1 ",
        "1e5",
        "1E-5",
        "9007199254740992",
        "9007199254740993",
        "9007199254740991.5",
        "18446744073709551615",
        "18446744073709551616",
        "0.1234567890123456789",
        "1234567890123456789",
        "12345678901234567890",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "123456789.0000000000000",
        "inf",
        "nan",
        "1e999",
        "1e-999",
        "0x1p3",
        "",
        "1,5",
        "12abc",
        "4.9406564584124654e-324",
        "1.7976931348623157e308",
    };
    for (const char *text : cases) {
        ExpectAsFromChars(text);
    }
}

}  // namespace
