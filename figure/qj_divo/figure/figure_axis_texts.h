// The tick labels and offset labels of the shown axes around a plot area, and how far they reach
// beyond it.
#pragma once

#include <array>
#include <vector>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// How far the texts of each side reach beyond the plot area: straight out from the side (depth)
// and past the ends of the perpendicular sides (overhang, per side it passes).
struct Reach {
    std::array<int, 4> depth = {};
    std::array<int, 4> overhang = {};
};

struct AxisTexts {
    std::vector<PlacedText> texts;
    Reach reach;
};

// Without labels only the ticks reach out.
AxisTexts PlaceAxisTexts(const std::array<AxisPlan, 4> &axes, const QJ_Rect &plot, Texts &texts, const Metrics &metrics,
                         bool labels);

}  // namespace qj_figure
