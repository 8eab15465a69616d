// Fitting a row of centred labels onto an axis: the smallest view, around the data, in which every
// label lies inside the axis ends, and the narrowest gap left between neighbouring labels.
#pragma once

#include <span>
#include <string>

namespace qj_scales {

// No axis gets more labels than this, however long it is or however small its font: the labels are
// measured, and a row of more could not be read anyway.
inline constexpr int kMostLabels = 250;

struct LabelFit {
    bool fits = false;   // every label inside the axis, no two overlapping
    double viewMin = 0;  // in axis coordinates
    double viewMax = 0;
    double narrowestGap = 0;  // pixels between neighbouring label boxes; huge for a single label
};

// Labels centred at positions (axis coordinates: values, or their logarithms, increasing) reaching
// halfExtents pixels to either side. The view covers [coverMin, coverMax] (coverMin < coverMax) and
// grows just enough, at either end, for the outermost labels to lie inside the axis.
LabelFit FitLabels(std::span<const double> positions, std::span<const double> halfExtents, double coverMin,
                   double coverMax, double lengthPx);

// The view of FitLabels, found from the outermost labels alone: the first and last positions and
// their half extents. fits is false where no view holds them; narrowestGap is not set.
LabelFit FitEndLabels(double first, double last, double firstHalfExtent, double lastHalfExtent, double coverMin,
                      double coverMax, double lengthPx);
// The rest of FitLabels within a view from FitEndLabels (which fits): every label inside the axis, no
// two overlapping, and the narrowest gap.
LabelFit FitLabelsInView(std::span<const double> positions, std::span<const double> halfExtents, const LabelFit &view,
                         double lengthPx);

// A label row at fixed pixel centres along an axis of lengthPx. Fits when every label lies inside the
// axis and no two overlap.
LabelFit FitLabelsAtPixels(std::span<const double> centresPx, std::span<const double> halfExtents, double lengthPx);

// Whether every label reads differently from its neighbours: a caller's format may write two values
// alike, and such a row would not tell its ticks apart.
bool NeighboursDiffer(std::span<const std::string> labels);

}  // namespace qj_scales
