// The samples of a histogram checked once: the range of their finite values, or why they cannot be
// binned (no samples, a sample without a finite value); and the edges, why they cannot bound bins.
#pragma once

#include <string>
#include <vector>

#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/sample_quantiles.h"

namespace qj_figure {

struct CheckedSamples {
    std::string error = {};  // empty when the samples can be binned
    FiniteRange range = {};  // of all samples together
};

CheckedSamples CheckSamples(QJ_Samples samples);

// Why edges cannot bound bins (empty when they can): fewer than two or more than QJ_MOST_BINS + 1,
// one not finite, not rising, or closer to the one before than 1e-300 (less rounding), which would
// make a density overflow.
std::string EdgesFault(const std::vector<double> &edges);

}  // namespace qj_figure
