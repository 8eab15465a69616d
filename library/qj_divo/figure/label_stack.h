// A column of labels moved apart vertically as little as they can: given where each label would
// like its top and how tall it is, in order down the column, the tops that keep the order, leave a
// gap between neighbours and stay within a band, with the least sum of squared moves.
#pragma once

#include <span>
#include <vector>

namespace qj_figure {

// The stack's height: every label and the gaps between them.
double StackHeight(std::span<const double> heights, double gap);

// The tops (desired and heights in column order, gap >= 0, StackHeight <= bandBottom - bandTop).
std::vector<double> StackLabels(std::span<const double> desiredTops, std::span<const double> heights, double gap,
                                double bandTop, double bandBottom);

}  // namespace qj_figure
