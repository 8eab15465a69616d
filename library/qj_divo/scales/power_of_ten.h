// Multiplying by powers of ten that a double cannot hold (10^-330 or 10^320), in two steps.
#pragma once

namespace qj_scales {

// value × 10^exponent, rounded once or twice; exponents far beyond the double range give 0 or inf.
double ScaledByPowerOfTen(double value, int exponent);

// The exponent of the largest power of ten not above magnitude (positive and finite), exact at
// powers of ten.
int DecimalExponentOf(double magnitude);

}  // namespace qj_scales
