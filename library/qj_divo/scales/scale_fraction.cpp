// Where a value lies along an axis.
#include <cmath>
#include <limits>

#include "qj_divo/scales/qj_scale.h"

// Answers unusable input with NaN first, then interpolates between the view bounds, on logarithms
// for Log10 and on plain differences otherwise, without clamping.
double QJ_ScaleFraction(QJ_ScaleKind kind, double viewMin, double viewMax, double value)
{
    constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(value) || !std::isfinite(viewMin) || !std::isfinite(viewMax) || !(viewMin < viewMax)) {
        return kMissing;
    }
    if (kind == QJ_ScaleKind::Log10) {
        // viewMax needs no test here: it exceeds viewMin, so it is positive too.
        if (!(value > 0) || !(viewMin > 0)) return kMissing;
        return (std::log10(value) - std::log10(viewMin)) / (std::log10(viewMax) - std::log10(viewMin));
    }
    // Finite bounds can still overflow here: 1e308 minus -1e308 is infinite.
    const double span = viewMax - viewMin;
    const double offset = value - viewMin;
    // Distances beyond the largest double are measured in halves.
    if (!std::isfinite(span) || !std::isfinite(offset)) return (value / 2 - viewMin / 2) / (viewMax / 2 - viewMin / 2);
    return offset / span;
}
