// One try at laying the figure out: what it includes, the plan it made and whether that fits; and
// what each axis is asked to show, which every try shares.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "qj_divo/figure/figure_legend.h"
#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// The width inside the output's padding, which the title block and a legend below the plot take.
inline int InnerWidth(int width, const Metrics &metrics)
{
    return std::max(0, width - 2 * metrics.pad);
}

// What a layout attempt includes.
struct Parts {
    int width = 0;
    int height = 0;
    bool subtitle = true;
    bool axisTitles = true;
    bool title = true;
    bool tickLabels = true;
    // The legend place tried: None, a corner, OutsideRight or OutsideBottom.
    QJ_LegendPlace legend = QJ_LegendPlace::None;
};

struct Attempt {
    Plan plan;
    bool fits = false;        // the plot area is large enough
    bool legendFits = false;  // the legend tried has its room (or there is none)
    LegendSize legend;
};

// An attempt, or why the figure cannot be laid out (an axis that cannot be shown).
struct AttemptResult {
    std::optional<Attempt> attempt;
    std::string error;
};

// What one axis is asked to show: its own series, or those of the opposite side when it has none.
struct AxisRequest {
    bool shown = false;
    bool mirrors = false;
    bool reversed = false;  // from high to low
    QJ_ScaleRequest request;
    std::optional<std::pair<double, double>> view;  // increasing
};

}  // namespace qj_figure
