// The margin solver: margins that grow, pass by pass, until the axis texts of the plot area they
// leave fit in them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "qj_divo/figure/figure_axis_texts.h"
#include "qj_divo/figure/figure_layout_attempt.h"

namespace qj_figure {

// The most passes the solver makes. Each pass chooses the axes for the plot area and places their
// texts; margins only grow, and the solver stops after a pass in which they did not.
constexpr int kMarginPasses = 4;

// The room each side keeps besides the axis texts: beyond them (the title block above, an outside
// legend) and between them and the plot's texts (axis titles).
struct MarginRoom {
    std::array<int, 4> outer = {};
    std::array<int, 4> axisTitle = {};
    // The least each margin takes, whatever its texts need; and the sides whose tick labels show.
    std::array<int, 4> minimum = {};
    std::array<bool, 4> labelled = {true, true, true, true};
};

struct Margins {
    QJ_Rect plot = {};
    std::array<AxisPlan, 4> axes = {};
    AxisTexts axisTexts;
    Reach reach;           // the furthest the axis texts reached in any pass
    int passes = 0;        // how many passes were made
    bool settled = false;  // the last pass did not grow the margins
};

struct MarginsResult {
    std::optional<Margins> margins;
    std::string error;  // why an axis cannot be shown
};

MarginsResult SolveMargins(int width, int height, const MarginRoom &room, const std::array<AxisRequest, 4> &requests,
                           Texts &texts, const Metrics &metrics, bool tickLabels);

}  // namespace qj_figure
