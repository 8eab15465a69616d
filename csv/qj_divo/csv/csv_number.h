// Numbers of a CSV cell, exactly as std::from_chars reads them (the whole text, no '+', no spaces),
// with a quicker path for the common plain decimals that gives bit-identical results.
#pragma once

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

enum class QJ_CsvNumber { Ok, NotNumber, OutOfRange, NotFinite };

namespace qj_csv_detail {

// Powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;

QJ_CsvNumber ParseWithFromChars(std::string_view text, double &value);

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// digits / 10^afterPoint for digits above 2^53 (up to 19 of them), in the 64-bit mantissa of the x87
// long double: one correctly rounded division, then the rounding to double. That second rounding is
// exact unless the long double lies exactly halfway between two doubles (its 11 low bits 0x400):
// any other long double is at least one of its own units from the halfway point, farther than the
// true quotient can be from it. False in that one case, left to from_chars.
inline bool DivideInLongDouble(std::uint64_t digits, int afterPoint, double &magnitude)
{
    static constexpr long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                              1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                              1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L};
    const long double quotient = static_cast<long double>(digits) / kPowers[afterPoint];
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, &quotient, sizeof mantissa);
    if ((mantissa & 0x7FF) == 0x400) {
        return false;
    }
    magnitude = static_cast<double>(quotient);
    return true;
}
#else
inline bool DivideInLongDouble(std::uint64_t, int, double &)
{
    return false;
}
#endif

}  // namespace qj_csv_detail

// Reads text as a finite number into value (untouched unless Ok).
inline QJ_CsvNumber QJ_CsvParseNumber(std::string_view text, double &value)
{
    // [-]digits[.digits] with at most 19 digits, at most 22 of them after the point: when the digits form
    // an integer a double holds exactly, that integer divided by an exact power of ten is the correctly
    // rounded value (one rounding), as from_chars gives; larger ones go through the long double.
    const char *p = text.data();
    const char *const end = p + text.size();
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0;
    int afterPoint = 0;
    const char *const integerStart = p;
    for (; p < end && *p >= '0' && *p <= '9' && count < 19; ++p, ++count) {
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    bool plain = p > integerStart;
    if (plain && p < end && *p == '.') {
        const char *const fractionStart = ++p;
        for (; p < end && *p >= '0' && *p <= '9' && count < 19; ++p, ++count) {
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        afterPoint = static_cast<int>(p - fractionStart);
        plain = afterPoint > 0;
    }
    if (plain && p == end && afterPoint <= 22) {
        double magnitude = 0;
        if (digits <= qj_csv_detail::kLargestExactInteger) {
            magnitude = static_cast<double>(digits) / qj_csv_detail::kExactPowersOfTen[afterPoint];
            value = negative ? -magnitude : magnitude;
            return QJ_CsvNumber::Ok;
        }
        if (qj_csv_detail::DivideInLongDouble(digits, afterPoint, magnitude)) {
            value = negative ? -magnitude : magnitude;
            return QJ_CsvNumber::Ok;
        }
    }
    return qj_csv_detail::ParseWithFromChars(text, value);
}
