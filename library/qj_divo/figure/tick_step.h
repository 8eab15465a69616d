// Round steps of 1, 2, 2.5 or 5 times a power of ten, held as exact decimals (an integer count
// times a power of ten) so that multiples of a step are the doubles nearest to round numbers.
#pragma once

#include <cstdint>

namespace qj_figure {

// count × 10^exponent, count one of 1, 2, 25 (2.5 one decade down) and 5.
struct DecimalStep {
    std::int64_t count = 1;
    int exponent = 0;
};

// The least step of 1, 2, 2.5 or 5 × 10^k not below width (positive, finite); a width within
// rounding (1e-12) above a step takes that step.
DecimalStep RoundUpToTickStep(double width);

// The step as a double.
double StepValue(DecimalStep step);

// multiple × step as the double nearest to the decimal (exact counts up to 2^53).
double StepMultiple(std::int64_t multiple, DecimalStep step);

// The next coarser step (1 → 2 → 2.5 → 5 → 10).
DecimalStep NextCoarserStep(DecimalStep step);

}  // namespace qj_figure
