// Powers of ten beyond the double range.
#include "qj_divo/scales/power_of_ten.h"

#include <cmath>

namespace qj_scales {

namespace {

// 10^kStep is a double whose reciprocal is normal, so two steps reach every exponent of interest.
constexpr int kStep = 300;

}  // namespace

double ScaledByPowerOfTen(double value, int exponent)
{
    if (exponent > kStep) return value * 1e300 * std::pow(10.0, exponent - kStep);
    if (exponent >= 0) return value * std::pow(10.0, exponent);
    if (exponent >= -kStep) return value / std::pow(10.0, -exponent);
    return value / 1e300 / std::pow(10.0, -exponent - kStep);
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
