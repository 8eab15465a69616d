// Checking the samples of a histogram.
#include "qj_divo/figure/histogram_samples.h"

#include <algorithm>

namespace qj_figure {

CheckedSamples CheckSamples(QJ_Samples samples)
{
    CheckedSamples checked;
    if (samples.empty()) {
        checked.error = "no samples to bin";
        return checked;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::span<const double> one[] = {samples[i]};
        const FiniteRange range = RangeOfFinite(one);
        if (range.count == 0) {
            checked.error = "sample " + std::to_string(i) + " has no finite value";
            return checked;
        }
        FiniteRange &all = checked.range;
        all.low = all.count == 0 ? range.low : std::min(all.low, range.low);
        all.high = all.count == 0 ? range.high : std::max(all.high, range.high);
        all.count += range.count;
        all.notFinite += range.notFinite;
    }
    return checked;
}

}  // namespace qj_figure
