// Fitting labels onto an axis.
#include "qj_divo/scales/label_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qj_scales {

namespace {

// Rounding slack when testing that a label lies inside the axis, in pixels.
constexpr double kInsideSlackPx = 1e-6;
// The view keeps this much more room for the end labels than they need: views are converted between
// scaled and data units, and mapping a value near 10^6 onto a view 0.5 wide loses 10^-6 pixels.
constexpr double kEndMarginPx = 0.01;

}  // namespace

LabelFit FitLabelsAtPixels(std::span<const double> centresPx, std::span<const double> halfExtents, double lengthPx)
{
    LabelFit fit;
    fit.viewMin = 0;
    fit.viewMax = lengthPx;
    fit.narrowestGap = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < centresPx.size(); ++i) {
        const double low = centresPx[i] - halfExtents[i];
        const double high = centresPx[i] + halfExtents[i];
        if (low < -kInsideSlackPx || high > lengthPx + kInsideSlackPx) return fit;
        if (i > 0) {
            const double gap = low - (centresPx[i - 1] + halfExtents[i - 1]);
            fit.narrowestGap = std::min(fit.narrowestGap, gap);
        }
    }
    fit.fits = fit.narrowestGap > 0 && !centresPx.empty();
    return fit;
}

LabelFit FitEndLabels(double first, double last, double firstHalfExtent, double lastHalfExtent, double coverMin,
                      double coverMax, double lengthPx)
{
    LabelFit fit;
    const double firstHalf = firstHalfExtent + kEndMarginPx;
    const double lastHalf = lastHalfExtent + kEndMarginPx;
    // units per pixel: the view spans unitsPerPx * lengthPx and must hold the data range and each end
    // label with its half extent; each pairing of the ends gives a lower bound.
    const double bothLabels = lengthPx - firstHalf - lastHalf;
    const double firstLabel = lengthPx - firstHalf;
    const double lastLabel = lengthPx - lastHalf;
    if (bothLabels <= 0) return fit;
    double unitsPerPx = (coverMax - coverMin) / lengthPx;
    unitsPerPx = std::max(unitsPerPx, (last - first) / bothLabels);
    unitsPerPx = std::max(unitsPerPx, (coverMax - first) / firstLabel);
    unitsPerPx = std::max(unitsPerPx, (last - coverMin) / lastLabel);
    if (!(unitsPerPx > 0) || !std::isfinite(unitsPerPx)) return fit;
    const double viewMin = std::min(coverMin, first - firstHalf * unitsPerPx);
    const double viewMax = std::max(coverMax, last + lastHalf * unitsPerPx);
    if (!std::isfinite(viewMin) || !std::isfinite(viewMax) || !(viewMax > viewMin)) return fit;
    fit.viewMin = viewMin;
    fit.viewMax = viewMax;
    fit.fits = true;
    return fit;
}

LabelFit FitLabelsInView(std::span<const double> positions, std::span<const double> halfExtents, const LabelFit &view,
                         double lengthPx)
{
    LabelFit fit;
    const double pxPerUnit = lengthPx / (view.viewMax - view.viewMin);
    double narrowest = std::numeric_limits<double>::max();
    double previousHigh = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double centre = (positions[i] - view.viewMin) * pxPerUnit;
        const double low = centre - halfExtents[i];
        const double high = centre + halfExtents[i];
        if (low < -kInsideSlackPx || high > lengthPx + kInsideSlackPx) return fit;
        if (i > 0) narrowest = std::min(narrowest, low - previousHigh);
        previousHigh = high;
    }
    fit.viewMin = view.viewMin;
    fit.viewMax = view.viewMax;
    fit.narrowestGap = narrowest;
    fit.fits = narrowest > 0;
    return fit;
}

LabelFit FitLabels(std::span<const double> positions, std::span<const double> halfExtents, double coverMin,
                   double coverMax, double lengthPx)
{
    if (positions.empty()) return {};
    const LabelFit view = FitEndLabels(positions.front(), positions.back(), halfExtents.front(), halfExtents.back(),
                                       coverMin, coverMax, lengthPx);
    if (!view.fits) return view;
    return FitLabelsInView(positions, halfExtents, view, lengthPx);
}

bool NeighboursDiffer(std::span<const std::string> labels)
{
    return std::adjacent_find(labels.begin(), labels.end()) == labels.end();
}

}  // namespace qj_scales
