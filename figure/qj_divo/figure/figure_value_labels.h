// The values of bars written at their ends (QJ_SeriesStyle::valueLabels), placed by the layout so
// that no two overlap and none covers a bar, the legend or another text.
#pragma once

#include <string>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// A bar's value as its label shows it: six significant digits, without a sign on a zero.
std::string ValueLabelText(double value);

// Adds to the plan's texts the value labels of the bars drawn (those the later bars do not hide),
// in their drawing order: outside each bar's end, or inside it against its end where the outside
// place leaves the plot area or covers another bar; a label with neither place, or overlapping a
// label or text already placed or the legend, is left out.
void PlaceValueLabels(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics);

}  // namespace qj_figure
