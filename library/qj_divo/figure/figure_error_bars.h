// Error bars: the extents they add to their series' sides and their drawing, for a series of any
// kind (at the points of lines and markers, at the centre and end of each bar).
#pragma once

#include <array>

#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

// Adds the ends of the error bars of series index, where its axes can show them, to its sides'
// extents (a stacked bar's at the end of its part of the stack, from layouts).
void AddErrorExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts, std::array<Extent, 4> &extents);

// Draws the series' error bars in its colour, cut to the plot area: a line from each end to the
// other through the point and a cap across each end. Where a series has more points than the plot
// has columns, the bars of one column draw as one line from the lowest end to the highest, without
// caps (they would merge into a band).
void DrawErrorBars(const SeriesOnPlan &series, QJ_GDI &gdi);

}  // namespace qj_figure
