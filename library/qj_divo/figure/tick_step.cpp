// Round steps on the decades of the axis scales' powers of ten.
#include "qj_divo/figure/tick_step.h"

#include <array>

#include "qj_divo/scales/power_of_ten.h"

namespace qj_figure {

namespace {

// Relative to the candidate, so a mantissa of 2.0000000000000004 still takes 2 and does not jump
// to 2.5.
constexpr double kRoundingSlack = 1e-12;

struct Mantissa {
    double value;
    DecimalStep step;  // at exponent 0
};
// In ascending order, because the search takes the first entry that fits; 10 catches mantissas
// above 5.
constexpr std::array<Mantissa, 5> kMantissas = {{
    {1, {1, 0}},
    {2, {2, 0}},
    {2.5, {25, -1}},
    {5, {5, 0}},
    {10, {1, 1}},
}};

}  // namespace

DecimalStep RoundUpToTickStep(double width)
{
    const int decade = qj_scales::DecimalExponentOf(width);
    const double mantissa = qj_scales::ScaledByPowerOfTen(width, -decade);
    for (const Mantissa &candidate : kMantissas) {
        if (mantissa <= candidate.value * (1 + kRoundingSlack)) {
            // With decade -2, a width of 0.023 has mantissa 2.3, fits 2.5 and gives {25, -3}, or
            // 0.025.
            return {candidate.step.count, candidate.step.exponent + decade};
        }
    }
    return {1, decade + 1};
}

double StepValue(DecimalStep step)
{
    return StepMultiple(1, step);
}

double StepMultiple(std::int64_t multiple, DecimalStep step)
{
    // Multiplying as integers first leaves no rounded step to magnify: 3 times {25, -3} is scaled
    // from 75.
    return qj_scales::ScaledByPowerOfTen(static_cast<double>(multiple * step.count), step.exponent);
}

DecimalStep NextCoarserStep(DecimalStep step)
{
    switch (step.count) {
        case 1:
            return {2, step.exponent};
        case 2:
            // The exponent drops for 25 and recovers at 5: {2, 0}, {25, -1}, {5, 0}.
            return {25, step.exponent - 1};
        case 25:
            return {5, step.exponent + 1};
        default:
            return {1, step.exponent + 1};
    }
}

}  // namespace qj_figure
