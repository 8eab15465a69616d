// The annotation texts of a plan, kept inside its plot area, with the arrows of those that have one.
#pragma once

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// Each text goes beside its point (up and to the right, else the first other diagonal with room),
// standing further off when it has an arrow; a text taller than the plot area is left out.
void PlaceAnnotations(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics);

// Takes the annotation texts and arrows out of the plan, to place them again.
void ClearAnnotations(Plan &plan);

}  // namespace qj_figure
