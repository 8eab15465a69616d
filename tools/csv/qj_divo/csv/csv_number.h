// Numbers of a CSV cell, exactly as std::from_chars reads them (the whole text, no '+', no spaces),
// with a quicker path for the common plain decimals that gives bit-identical results.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

enum class QJ_CsvNumber { Ok, NotNumber, OutOfRange, NotFinite };

namespace qj_csv_detail {

// Powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;

QJ_CsvNumber ParseWithFromChars(std::string_view text, double &value);

}  // namespace qj_csv_detail

// Reads text as a finite number into value (untouched unless Ok).
inline QJ_CsvNumber QJ_CsvParseNumber(std::string_view text, double &value)
{
    // [-]digits[.digits] whose digits form an integer a double holds exactly, with at most 22 of them
    // after the point: the integer divided by an exact power of ten is the correctly rounded value
    // (one rounding), as from_chars gives.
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
    if (plain && p == end && digits <= qj_csv_detail::kLargestExactInteger && afterPoint <= 22) {
        const double magnitude = static_cast<double>(digits) / qj_csv_detail::kExactPowersOfTen[afterPoint];
        value = negative ? -magnitude : magnitude;
        return QJ_CsvNumber::Ok;
    }
    return qj_csv_detail::ParseWithFromChars(text, value);
}
