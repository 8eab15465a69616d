// Order statistics of the finite values of one or more samples, found without sorting them: a pass
// for the range, a pass counting the values into fine bins, and a selection among the few values of
// the bins that hold the ranks asked for. The caller's values are never copied whole (only where
// nearly all of them share one fine bin). NaN and ±inf are left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qj_figure {

using SampleSpans = std::span<const std::span<const double>>;

// The finite values of the samples: how many, their least and greatest, and how many were left out.
struct FiniteRange {
    std::int64_t count = 0;
    std::int64_t notFinite = 0;
    double low = 0;  // meaningful when count > 0
    double high = 0;
};

FiniteRange RangeOfFinite(SampleSpans samples);

// The quantiles of the finite values at probabilities (each in [0, 1]) by linear interpolation
// between order statistics (Hyndman and Fan's type 7): at h = (n - 1) p, x[floor h] + (h - floor h)
// (x[floor h + 1] - x[floor h]). range is RangeOfFinite(samples), with count > 0.
std::vector<double> Type7Quantiles(SampleSpans samples, const FiniteRange &range,
                                   std::span<const double> probabilities);

// The sample standard deviation (n - 1 in the denominator) of the finite values, 0 for one value;
// computed on values scaled by a power of two so that squares of huge values do not overflow.
double StandardDeviation(SampleSpans samples, const FiniteRange &range);

}  // namespace qj_figure
