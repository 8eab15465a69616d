// Saturating int arithmetic: a result beyond the int range stops at its nearest end instead of
// overflowing. Every int a caller passes is defined input, so the pixel arithmetic of the chart,
// axes, markers and drawing object goes through these. Inline: they run for every point drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// value clamped into the int range.
constexpr int QJ_ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// trunc(value) as an int: rounds toward zero and saturates at the ends of the int range; NaN gives 0.
// Clamping to the range first leaves the truncation of every value inside it unchanged and makes
// the conversion of the rest defined.
inline int QJ_TruncToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// value rounded to the nearest int, halves away from zero, saturating at the ends of the int
// range; NaN gives 0. Truncating the clamped value moved by a half stays in the range.
inline int QJ_RoundToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double clamped = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(static_cast<std::int64_t>(clamped + std::copysign(0.5, clamped)));
}

// a + b, a - b and a * b, formed in 64 bits (where none of them can overflow) and clamped.
constexpr int QJ_SaturatingAdd(int a, int b)
{
    return QJ_ClampToInt(static_cast<std::int64_t>(a) + b);
}
constexpr int QJ_SaturatingSub(int a, int b)
{
    return QJ_ClampToInt(static_cast<std::int64_t>(a) - b);
}
constexpr int QJ_SaturatingMul(int a, int b)
{
    return QJ_ClampToInt(static_cast<std::int64_t>(a) * b);
}

// value / divisor, truncating, defined for every pair: a zero divisor leaves the value unchanged
// and the one quotient beyond the range, the smallest int divided by -1, saturates.
constexpr int QJ_SaturatingDiv(int value, int divisor)
{
    if (divisor == 0) {
        return value;
    }
    return QJ_ClampToInt(static_cast<std::int64_t>(value) / divisor);
}
