// The plan of one drawing of a grid: every panel's figure as it is drawn (its size, the shared
// views, the least margins that line its plot area up) and box, and the grid's own texts and
// legend; made by the grid's layout and read by its drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/qj_figure_grid.h"

namespace qj_figure {

struct GridPlan {
    QJ_FigureGridLayout layout;
    std::vector<QJ_Figure> figures;  // one per panel, sized to its box
    std::vector<PlacedText> texts;   // the title and the legend's entries
    // The grid legend: a figure holding one series per name, and its entries.
    QJ_Figure legendFigure;
    std::vector<LegendEntry> legend;
};

struct GridPlanResult {
    std::optional<GridPlan> plan;
    std::string error;
};

// Lays the grid out, measuring through the texts' drawing object and the device.
GridPlanResult MakeGridPlan(const QJ_FigureGrid &grid, QJ_DeviceContext &device, Texts &texts);

}  // namespace qj_figure
