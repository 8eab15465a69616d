// The legend: its entries and size, their places in a box, and how much of the data a box covers.
#pragma once

#include <string>
#include <vector>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// The measured legend: one entry per named series, in series order.
struct LegendSize {
    std::vector<int> series;
    std::vector<std::string> names;  // fitted to the room they have
    std::vector<QJ_TextSize> sizes;
    int rowHeight = 0;
    int width = 0;
    int height = 0;
    bool flow = false;     // entries side by side in rows (a legend below the plot), else one per row
    bool namesFit = true;  // false when some name does not fit even as "…"
    bool Empty() const { return series.empty(); }
};

// Measures the legend; flow lays the entries out in rows no wider than maxWidth, otherwise every
// name is fitted to maxWidth less the swatch.
LegendSize MeasureLegend(const QJ_Figure &figure, Texts &texts, const Metrics &metrics, bool flow, int maxWidth);
// The entries placed in the legend box whose top left corner is (left, top).
std::vector<LegendEntry> PlaceLegend(const LegendSize &size, int left, int top, const Metrics &metrics);
// The box of the legend in an inside corner of the plot area, inset from its edges.
QJ_Rect CornerBox(QJ_LegendPlace corner, const QJ_Rect &plot, const LegendSize &size, const Metrics &metrics);
// How much of the data each box covers: points and bars inside it (hidden bars too) and line
// segments crossing it, and annotations (each weighing as much as a thousand points); one pass
// over the data for all the boxes.
std::vector<long long> Coverage(const QJ_Figure &figure, const Plan &plan, const std::vector<QJ_Rect> &boxes);

}  // namespace qj_figure
