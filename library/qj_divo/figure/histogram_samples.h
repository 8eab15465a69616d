// The samples of a histogram checked once: the range of their finite values, or why they cannot be
// binned (no samples, a sample without a finite value).
#pragma once

#include <string>

#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/sample_quantiles.h"

namespace qj_figure {

struct CheckedSamples {
    std::string error = {};  // empty when the samples can be binned
    FiniteRange range = {};  // of all samples together
};

CheckedSamples CheckSamples(QJ_Samples samples);

}  // namespace qj_figure
