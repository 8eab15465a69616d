// Powers of ten beyond the double range.
#include "qj_divo/scales/power_of_ten.h"

#include <array>
#include <cmath>

namespace qj_scales {

namespace {

// The exponent of 1e300, PowerOfTenScale's step.
constexpr int kStep = 300;
// Powers up to here are looked up: tick choice scales thousands of values a call.
constexpr int kTabled = 330;

}  // namespace

double DecimalPower(int exponent)
{
    static const auto table = [] {
        std::array<double, kTabled + 1> powers{};
        for (int k = 0; k <= kTabled; ++k) powers[static_cast<std::size_t>(k)] = std::pow(10.0, k);
        return powers;
    }();
    return exponent <= kTabled ? table[static_cast<std::size_t>(exponent)] : std::pow(10.0, exponent);
}

PowerOfTenScale::PowerOfTenScale(int exponent)
{
    if (exponent > kStep) {
        steps_ = Steps::MultiplyTwice;
        power_ = DecimalPower(exponent - kStep);
    } else if (exponent >= 0) {
        steps_ = Steps::Multiply;
        power_ = DecimalPower(exponent);
    } else if (exponent >= -kStep) {
        steps_ = Steps::Divide;
        power_ = DecimalPower(-exponent);
    } else {
        steps_ = Steps::DivideTwice;
        power_ = DecimalPower(-exponent - kStep);
    }
}

double ScaledByPowerOfTen(double value, int exponent)
{
    return PowerOfTenScale(exponent)(value);
}

int DecimalExponentOf(double magnitude)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 may round across a power of ten; settle it by comparing with the power itself.
    if (ScaledByPowerOfTen(1.0, exponent) > magnitude) --exponent;
    if (ScaledByPowerOfTen(1.0, exponent + 1) <= magnitude) ++exponent;
    return exponent;
}

}  // namespace qj_scales
