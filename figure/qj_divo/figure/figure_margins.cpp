// The margin solver: each pass sizes the margins from the reach of the axis texts so far, chooses the
// axes for the plot area they leave and places their texts; when those reach further the margins
// grow and the next pass starts.
#include "qj_divo/figure/figure_margins.h"

#include <algorithm>

#include "qj_divo/figure/figure_axis_requests.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

// The plot area the margins leave, held inside the output: where the margins take more than the
// output has, an empty area at its edge.
QJ_Rect Inset(int width, int height, const std::array<int, 4> &margin)
{
    const int left = std::clamp(margin[SideIndex(QJ_AxisSide::Left)], 0, width);
    const int top = std::clamp(margin[SideIndex(QJ_AxisSide::Top)], 0, height);
    return {left, top, std::clamp(width - margin[SideIndex(QJ_AxisSide::Right)], left, width),
            std::clamp(height - margin[SideIndex(QJ_AxisSide::Bottom)], top, height)};
}

// An axis whose tick labels are not shown keeps its ticks, their labels emptied.
void LeaveOutLabels(QJ_AxisTicks &ticks)
{
    for (QJ_Tick &tick : ticks.major) {
        tick.label.clear();
    }
    ticks.offsetLabel.clear();
}

}  // namespace

MarginsResult SolveMargins(int width, int height, const MarginRoom &room, const std::array<AxisRequest, 4> &requests,
                           Texts &texts, const Metrics &metrics, bool tickLabels)
{
    Margins result;
    Reach &reach = result.reach;
    std::array<int, 4> margin = {};
    while (result.passes < kMarginPasses && !result.settled) {
        for (const QJ_AxisSide side : kSides) {
            const int s = SideIndex(side);
            margin[s] =
                QJ_SaturatingAdd(QJ_SaturatingAdd(metrics.pad, room.outer[s]),
                                 std::max(QJ_SaturatingAdd(reach.depth[s], room.axisTitle[s]), reach.overhang[s]));
            margin[s] = std::max(margin[s], room.minimum[s]);
        }
        result.plot = Inset(width, height, margin);
        if (const auto error = ChooseAxes(requests, result.plot, texts, result.axes)) {
            return {std::nullopt, *error};
        }
        for (int s = 0; s < 4; ++s) {
            if (!room.labelled[s]) {
                LeaveOutLabels(result.axes[s].ticks);
            }
        }
        result.axisTexts = PlaceAxisTexts(result.axes, result.plot, texts, metrics, tickLabels);
        ++result.passes;
        bool grew = false;
        for (int s = 0; s < 4; ++s) {
            const Reach &now = result.axisTexts.reach;
            grew = grew || now.depth[s] > reach.depth[s] || now.overhang[s] > reach.overhang[s];
            reach.depth[s] = std::max(reach.depth[s], now.depth[s]);
            reach.overhang[s] = std::max(reach.overhang[s], now.overhang[s]);
        }
        result.settled = !grew;
    }
    return {std::move(result), {}};
}

}  // namespace qj_figure
