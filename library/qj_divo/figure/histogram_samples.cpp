// Checking the samples of a histogram.
#include "qj_divo/figure/histogram_samples.h"

#include <algorithm>
#include <cmath>

namespace qj_figure {

// Stops at the first sample without a finite value, so on an error the range covers only the
// samples before it. Values that are not finite do not fail a sample that also has finite ones;
// they are just counted.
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
        // A count of 0 marks the first sample, whose bounds are taken as they are: the empty
        // range's own low and high must not enter min and max. The count is therefore raised only
        // after both bounds are merged.
        all.low = all.count == 0 ? range.low : std::min(all.low, range.low);
        all.high = all.count == 0 ? range.high : std::max(all.high, range.high);
        all.count += range.count;
        all.notFinite += range.notFinite;
    }
    return checked;
}

std::string EdgesFault(const std::vector<double> &edges)
{
    // Half the narrowest bin's width, as halves of the edges: bins of 1e-300 a rounding narrower pass.
    constexpr double kLeastHalfGap = 0.25e-300;
    if (edges.size() < 2) return "bins need at least two edges";
    if (edges.size() > static_cast<std::size_t>(QJ_MOST_BINS) + 1) {
        return "more than " + std::to_string(QJ_MOST_BINS) + " bins";
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Tested before the comparison below, which then sees two finite edges, the previous one
        // having passed on the turn before.
        if (!std::isfinite(edges[i])) return "edge " + std::to_string(i) + " is not finite";
        if (i == 0) continue;
        if (!(edges[i] > edges[i - 1])) {
            return "edge " + std::to_string(i) + " does not rise above edge " + std::to_string(i - 1);
        }
        if (!(edges[i] * 0.5 - edges[i - 1] * 0.5 >= kLeastHalfGap)) {
            return "edge " + std::to_string(i) + " lies within 1e-300 of edge " + std::to_string(i - 1);
        }
    }
    return {};
}

}  // namespace qj_figure
