// The title block (title and subtitle, centred line by line at the top) and the axis titles, centred
// along the plot area beyond the axis texts.
#pragma once

#include <array>
#include <vector>

#include "qj_divo/figure/figure_axis_texts.h"
#include "qj_divo/figure/figure_layout_attempt.h"

namespace qj_figure {

// Places the title and subtitle lines the parts include, each fitted to the output's width less
// its padding; answers the room they take above the plot area (0 when there are none).
int PlaceTitleBlock(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics,
                    std::vector<PlacedText> &placed);

// The room each side keeps for its axis title (0 where there is none or the parts leave them out).
std::array<int, 4> AxisTitleRoom(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics);

// Places the axis titles of the sides that have room for one, beyond the reach of the axis texts.
void PlaceAxisTitles(const QJ_Figure &figure, const std::array<int, 4> &room, const QJ_Rect &plot, const Reach &reach,
                     Texts &texts, const Metrics &metrics, std::vector<PlacedText> &placed);

}  // namespace qj_figure
