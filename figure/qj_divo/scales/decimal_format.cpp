// Exact decimal labels with one format per axis.
#include "qj_divo/scales/decimal_format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace qj_scales {

namespace {

// An offset is taken out when it saves this many leading digits on every label.
constexpr int kOffsetSavesDigits = 5;
// Plain decimals have at most this many digits before and after the point.
constexpr int kPlainIntegerDigits = 6;
constexpr int kPlainDecimals = 4;
// How well a label that needs the axis end to be read scores against a plain one.
constexpr double kTakenOutWeight = 0.4;

constexpr const char *kSuperscriptDigits[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr const char *kSuperscriptMinus = "⁻";
constexpr const char *kTimes = "×";
// The exponents a label is written with: "-", 20 digits and a point, or zeros up to the capacity.
constexpr int kFewestExponent = -(kLabelCapacity - 24);
constexpr int kMostExponent = kLabelCapacity - 22;
// Trailing zeros are taken from counts of at most 18 digits.
constexpr std::int64_t kLargestDivisor = 100'000'000'000'000'000;

int DigitCount(std::uint64_t value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

std::uint64_t TenToThe(int exponent)
{
    std::uint64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Writes magnitude × 10^exponent with max(0, -exponent) decimals after sign; returns the size.
int WriteDecimal(char *out, bool negative, std::uint64_t magnitude, int exponent)
{
    char digits[24];
    const int digitCount = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    int size = 0;
    if (negative && magnitude != 0) out[size++] = '-';
    if (magnitude == 0 && exponent > 0) exponent = 0;
    if (exponent >= 0) {
        std::copy(digits, digits + digitCount, out + size);
        size += digitCount;
        std::fill(out + size, out + size + exponent, '0');
        return size + exponent;
    }
    const int decimals = -exponent;
    if (digitCount > decimals) {
        const int integerDigits = digitCount - decimals;
        std::copy(digits, digits + integerDigits, out + size);
        size += integerDigits;
        out[size++] = '.';
        std::copy(digits + integerDigits, digits + digitCount, out + size);
        return size + decimals;
    }
    out[size++] = '0';
    out[size++] = '.';
    std::fill(out + size, out + size + (decimals - digitCount), '0');
    size += decimals - digitCount;
    std::copy(digits, digits + digitCount, out + size);
    return size + digitCount;
}

}  // namespace

DecimalFormat::DecimalFormat(std::int64_t firstCount, std::int64_t stepCount, int count, int exponent, PowerOfTen power)
{
    while ((firstCount != 0 || stepCount != 0) && firstCount % 10 == 0 && stepCount % 10 == 0) {
        firstCount /= 10;
        stepCount /= 10;
        ++shift_;
    }
    Choose(firstCount, firstCount + stepCount * std::max(0, count - 1), exponent, power);
}

DecimalFormat::DecimalFormat(std::span<const std::int64_t> counts, int exponent)
{
    if (counts.empty()) return;
    const auto allTens = [&](std::int64_t divisor) {
        return std::all_of(counts.begin(), counts.end(), [&](std::int64_t c) { return (c / divisor) % 10 == 0; });
    };
    std::int64_t divisor = 1;
    while (divisor < kLargestDivisor && allTens(divisor) && counts.back() / divisor != 0) {
        divisor *= 10;
        ++shift_;
    }
    Choose(counts.front() / divisor, counts.back() / divisor, exponent, PowerOfTen::WhereLong);
}

void DecimalFormat::Choose(std::int64_t firstCount, std::int64_t lastCount, int exponent, PowerOfTen power)
{
    exponent_ = exponent + shift_;
    if (power == PowerOfTen::Never) return;
    const std::uint64_t span = Magnitude(lastCount - firstCount);
    if (span > 0 && (firstCount >= 0 || lastCount <= 0)) {
        const int spanDigits = DigitCount(span);
        const int largestDigits = DigitCount(std::max(Magnitude(firstCount), Magnitude(lastCount)));
        if (largestDigits - spanDigits >= kOffsetSavesDigits) {
            const auto unit = static_cast<std::int64_t>(TenToThe(spanDigits));
            offsetCount_ = firstCount >= 0 ? firstCount / unit * unit : -((-lastCount) / unit * unit);
        }
    }
    const std::uint64_t largest = std::max(Magnitude(firstCount - offsetCount_), Magnitude(lastCount - offsetCount_));
    // Every label is zero: it reads "0" whatever the exponent, which may be hundreds of decimals
    // deep for denormal ranges.
    if (largest == 0) {
        exponent_ = 0;
        return;
    }
    const int top = DigitCount(largest) + exponent_ - 1;  // the exponent of the largest label's first digit
    const bool longLabels = top + 1 > kPlainIntegerDigits || -exponent_ > kPlainDecimals;
    if (longLabels || power == PowerOfTen::Always) scalePower_ = FloorDiv(top, 3) * 3;
}

LabelText LabelTextOf(LabelKey key)
{
    // Formats as chosen have at most 17 decimals or 8 trailing zeros; the bounds only make a
    // buffer overrun impossible whatever the exponent.
    const int exponent = std::clamp(key.exponent, kFewestExponent, kMostExponent);
    LabelText label;
    label.size = WriteDecimal(label.text, key.shown < 0, Magnitude(key.shown), exponent);
    return label;
}

std::string LabelTextIn(const QJ_LabelFormat &format, LabelKey key)
{
    if (format.IsAutomatic()) return std::string(LabelTextOf(key).View());
    return format.FormatDecimal(key.shown, key.exponent);
}

std::string DecimalFormat::OffsetLabel() const
{
    std::string text;
    if (scalePower_ != 0) text = kTimes + PowerOfTenText(scalePower_);
    if (offsetCount_ != 0) {
        if (!text.empty()) text += ' ';
        text += offsetCount_ < 0 ? '-' : '+';
        text += ShortDecimalText(static_cast<std::int64_t>(Magnitude(offsetCount_)), exponent_);
    }
    return text;
}

double DecimalFormat::Weight() const
{
    return IsPlain() ? 1.0 : kTakenOutWeight;
}

std::string PowerOfTenText(int exponent)
{
    std::string text = "10";
    if (exponent < 0) text += kSuperscriptMinus;
    char digits[16];
    const auto magnitude = static_cast<unsigned>(std::abs(exponent));
    const char *end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    for (const char *digit = digits; digit != end; ++digit) text += kSuperscriptDigits[*digit - '0'];
    return text;
}

std::string ShortDecimalText(std::int64_t count, int exponent)
{
    while (count != 0 && count % 10 == 0) {
        count /= 10;
        ++exponent;
    }
    const std::uint64_t magnitude = Magnitude(count);
    const int digits = DigitCount(magnitude);
    if (count == 0) return "0";
    char buffer[kLabelCapacity];
    if ((digits + exponent <= kPlainIntegerDigits && -exponent <= kPlainDecimals)) {
        return std::string(buffer, static_cast<std::size_t>(WriteDecimal(buffer, count < 0, magnitude, exponent)));
    }
    const int size = WriteDecimal(buffer, count < 0, magnitude, 1 - digits);
    return std::string(buffer, static_cast<std::size_t>(size)) + kTimes + PowerOfTenText(exponent + digits - 1);
}

}  // namespace qj_scales
