// Box statistics: the quartiles by selection, then one pass for the whiskers and the outliers.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/qj_box_stats.h"
#include "qj_divo/figure/sample_quantiles.h"

QJ_BoxStats QJ_ComputeBoxStats(std::span<const double> values, double whiskerFactor)
{
    QJ_BoxStats box;
    if (!(whiskerFactor >= 0) || !std::isfinite(whiskerFactor)) {
        box.error = "the whisker factor must be finite and not negative";
        return box;
    }
    const std::span<const double> samples[] = {values};
    const qj_figure::FiniteRange range = qj_figure::RangeOfFinite(samples);
    box.count = range.count;
    box.notFinite = range.notFinite;
    if (range.count == 0) {
        box.error = values.empty() ? "no values" : "no finite value";
        return box;
    }
    const double probabilities[] = {0.25, 0.5, 0.75};
    const std::vector<double> quartiles = qj_figure::Type7Quantiles(samples, range, probabilities);
    box.q1 = quartiles[0];
    box.median = quartiles[1];
    box.q3 = quartiles[2];
    box.min = range.low;
    box.max = range.high;
    // Halves keep the box height finite for boxes wider than the largest double; fences beyond it
    // are infinite, which every value lies within.
    const double halfSpread = (box.q3 * 0.5 - box.q1 * 0.5) * whiskerFactor;
    box.lowerFence = box.q1 - 2 * halfSpread;
    box.upperFence = box.q3 + 2 * halfSpread;

    box.lowerWhisker = box.q1;
    box.upperWhisker = box.q3;
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        if (value < box.lowerFence || value > box.upperFence) {
            box.outliers.push_back(value);
        } else {
            box.lowerWhisker = std::min(box.lowerWhisker, value);
            box.upperWhisker = std::max(box.upperWhisker, value);
        }
    }
    std::sort(box.outliers.begin(), box.outliers.end());
    box.ok = true;
    return box;
}
