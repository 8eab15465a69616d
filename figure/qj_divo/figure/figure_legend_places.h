// Where the legend goes: the places each told place tries, in order, as a table; the room an outside
// legend takes; and the legend's box in the place tried.
#pragma once

#include <array>
#include <functional>

#include "qj_divo/figure/figure_layout_attempt.h"

namespace qj_figure {

// A place the legend may try.
enum class LegendTry {
    Told,           // the place the figure was told (an inside corner or an outside side)
    OutsideRight,   // beside the plot area, at its top
    OutsideBottom,  // below the axis texts, entries in rows
    FewestCovered,  // the inside corner covering the least data (none when no corner has room)
};

// When a place is tried.
enum class LegendWhen {
    Always,
    EveryCornerCovers,  // only when every inside corner covers some data, or none has room
};

struct LegendStep {
    LegendTry place = LegendTry::Told;
    LegendWhen when = LegendWhen::Always;
};

// The places a told place tries in order; the first in which the plot area and the legend both fit
// is taken. When none is, the legend is left out.
struct LegendRoute {
    QJ_LegendPlace told = QJ_LegendPlace::None;
    std::array<LegendStep, 3> steps = {};
    int count = 0;
};

// The route of a told place (Best, a corner, OutsideRight or OutsideBottom).
const LegendRoute &RouteFor(QJ_LegendPlace told);

// The legend measured for the place: entries in rows as wide as the output for OutsideBottom,
// one per row at most a third of the output wide elsewhere.
LegendSize MeasureLegendFor(const QJ_Figure &figure, QJ_LegendPlace place, int width, Texts &texts,
                            const Metrics &metrics);

// The room an outside legend takes from each side of the plot area (none for an inside one).
std::array<int, 4> LegendRoom(QJ_LegendPlace place, const LegendSize &size, const Metrics &metrics);

// Puts the legend of the attempt in its place when it has room there; sets legendFits.
void PlaceLegendBox(Attempt &attempt, QJ_LegendPlace place, const Metrics &metrics);

// Lays the figure out with its legend along the told place's route; the layout without a legend
// (legendDropped set) when no place on it fits. An error of a try made before the layout without a
// legend ends the layout; after it, that layout stands instead.
using LayFunction = std::function<AttemptResult(QJ_LegendPlace)>;
AttemptResult LayWithLegend(const QJ_Figure &figure, QJ_LegendPlace told, const LayFunction &lay, Texts &texts,
                            const Metrics &metrics, int width, bool &legendDropped);

}  // namespace qj_figure
