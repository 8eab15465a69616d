// The colour bar: the map and norm of the figure's values in colour, the room the bar takes
// beside or below the plot area, its place, ticks and texts there, and drawing it.
#pragma once

#include <array>
#include <optional>

#include "qj_divo/figure/figure_layout_attempt.h"

namespace qj_figure {

// The colours the bar shows: those of the first heatmap or coloured points.
struct ColorSource {
    const QJ_ColorMap *map = nullptr;
    QJ_ColorNorm norm = {};
};
std::optional<ColorSource> ColorBarSource(const QJ_Figure &figure);

// The place the bar takes: the figure's, or None when no series has values in colour.
QJ_ColorBarPlace ColorBarPlaceOf(const QJ_Figure &figure);

// The room the bar takes from each side of the output, beyond the axis texts, for an output of
// width x height.
std::array<int, 4> ColorBarRoom(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics);

// Places the bar beside (or below) the plot area of the attempt, inside the room beyond, which
// ends legendRoom pixels from the output's edge; its ticks are chosen for the bar's length, and
// labels that would overlap a text already placed are left out.
void PlaceColorBar(const QJ_Figure &figure, const Parts &parts, const std::array<int, 4> &legendRoom, Texts &texts,
                   const Metrics &metrics, Attempt &attempt);

// Draws the bar's colours, frame and ticks (its texts are drawn with the others).
void DrawColorBar(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi, const Metrics &metrics);

}  // namespace qj_figure
