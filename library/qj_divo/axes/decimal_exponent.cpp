// The exact decimal exponent of a double, from a comparison of big integers.
//
// A positive finite double is m * 2^p with integers m < 2^53 and p. Comparing it with
// 10^k = 2^k * 5^k, both sides are scaled by the same powers of two and five until every exponent
// is nonnegative, which turns the comparison into one between two integers.
#include "qj_divo/axes/decimal_exponent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Every double lies between 10^-324 and 10^309, so only exponents from -323 to 308 need the
// integers. With m below 2^53 and p from -1126 to 971 (frexp scales subnormals up), the left side
// m * 2^(p - min(p, k)) * 5^-min(0, k) stays below 2^(53 + 1294 + 750) and the right side
// 2^(k - min(p, k)) * 5^(k - min(0, k)) below 2^(1434 + 716): at most 2150 bits, 68 limbs.
constexpr int kSmallestComparedExponent = -323;
constexpr int kLargestComparedExponent = 308;
constexpr int kLimbCount = 68;

// Logarithms closer than this to a whole number are settled by the exact comparison.
constexpr double kNearWholeLogarithm = 1e-9;

// An unsigned integer of kLimbCount 32-bit limbs, least significant first.
class FixedBigInt {
public:
    explicit FixedBigInt(std::uint64_t value)
    {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        used_ = limbs_[1] != 0 ? 2 : 1;
    }

    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < used_; ++i) {
            const std::uint64_t product = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOfFive(int exponent)
    {
        constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five below 2^32
        for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveToThe13);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyBy(rest);
    }

    void ShiftLeft(int bits)
    {
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (int i = 0; i < used_; ++i) {
                const std::uint32_t limb = limbs_[i];
                limbs_[i] = (limb << bitShift) | carry;
                carry = limb >> (32 - bitShift);
            }
            if (carry != 0) limbs_[used_++] = carry;
        }
        if (limbShift != 0) {
            std::copy_backward(limbs_.begin(), limbs_.begin() + used_, limbs_.begin() + used_ + limbShift);
            std::fill(limbs_.begin(), limbs_.begin() + limbShift, 0u);
            used_ += limbShift;
        }
    }

    // Negative, zero or positive as a is below, equal to or above b.
    friend int Compare(const FixedBigInt &a, const FixedBigInt &b)
    {
        const int top = std::max(a.used_, b.used_);
        for (int i = top - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::array<std::uint32_t, kLimbCount> limbs_{};
    int used_;
};

}  // namespace

bool QJ_IsAtLeastPowerOfTen(double value, int exponent)
{
    if (exponent < kSmallestComparedExponent) return true;
    if (exponent > kLargestComparedExponent) return false;
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int twos = binaryExponent - 53;

    // value = mantissa * 2^twos against 2^exponent * 5^exponent.
    const int commonTwos = std::min(twos, exponent);
    const int commonFives = std::min(0, exponent);
    FixedBigInt left(mantissa);
    left.MultiplyByPowerOfFive(-commonFives);
    left.ShiftLeft(twos - commonTwos);
    FixedBigInt right(1);
    right.MultiplyByPowerOfFive(exponent - commonFives);
    right.ShiftLeft(exponent - commonTwos);
    return Compare(left, right) >= 0;
}

int QJ_TruncatedDecimalExponent(double value)
{
    if (!(value > 0.0) || !std::isfinite(value)) return 0;
    // The rounded logarithm is within 1e-13 of the true one (a few units in the last place of a
    // number below 324). Away from a whole number it has the true floor; near the whole number k
    // the true floor is k or k - 1, as value reaches 10^k or not.
    const double logarithm = std::log10(value);
    const double nearestWhole = std::round(logarithm);
    int floorExponent = static_cast<int>(std::floor(logarithm));
    if (std::fabs(logarithm - nearestWhole) < kNearWholeLogarithm) {
        const int k = static_cast<int>(nearestWhole);
        floorExponent = QJ_IsAtLeastPowerOfTen(value, k) ? k : k - 1;
    }
    // Below 1 no power of ten is a double, so the logarithm is never whole and truncation
    // toward zero lands one above the floor.
    return floorExponent >= 0 ? floorExponent : floorExponent + 1;
}
