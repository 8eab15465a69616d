// Reference lines and spans: the values they add to their axes' extents, their labels' places,
// and their drawing (spans beneath the series, lines above them).
#pragma once

#include <array>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// Adds each reference's values, where its axis can show them, to the extent of its side.
void AddReferenceExtents(const QJ_Figure &figure, std::array<Extent, 4> &extents);

// Places the labels inside the plot area at their references' ends, clear of the legend and of
// each other (a label that finds no room is left out).
void PlaceReferenceLabels(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics);

void DrawReferenceSpans(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);
void DrawReferenceLines(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);

}  // namespace qj_figure
