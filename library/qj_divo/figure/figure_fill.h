// Filled regions of series: the region between an upper and a lower edge over the same x values
// (an area down to its baseline, a band between two columns, a stacked area on the one below),
// split at missing values and reduced per pixel column when the edges have more points than the
// plot has columns.
#pragma once

#include <span>
#include <vector>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// The edges of a region in data units: x, the upper values and the lower ones; with lower empty
// the region reaches down (or up) to baseline, and to the plot's bottom edge on an axis that
// cannot show the baseline (Log10).
struct FillEdges {
    std::span<const double> x;
    std::span<const double> upper;
    std::span<const double> lower;
    double baseline = 0;
};

// Fills the region in the plot area in colour, without an outline. A point where x or either edge
// is missing ends one piece of the region; the next present point starts another.
void FillRegion(QJ_GDI &gdi, const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const FillEdges &edges,
                QJ_Color color);

// Adds to covered[b] the points of the region whose column lies in box b and whose stretch from
// the lower edge to the upper one meets the box's rows.
void AddRegionCoverage(const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const FillEdges &edges,
                       const std::vector<QJ_Rect> &boxes, std::vector<long long> &covered);

// The swatch of a filled region: the box's lower part filled, its line (when it has one) on top.
void DrawRegionSwatch(QJ_GDI &gdi, const QJ_Rect &box, QJ_Color series, bool line, int lineWidth);

// The colour a region of a series is filled in: a light tint of the series colour, so the series'
// line and the grid stay visible on it.
QJ_Color FillColor(QJ_Color series);

}  // namespace qj_figure
