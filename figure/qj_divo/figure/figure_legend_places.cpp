// The legend's places: the route each told place follows, the boxes of inside and outside places,
// and the search along a route for the first place that fits.
#include "qj_divo/figure/figure_legend_places.h"

#include <algorithm>

#include "qj_divo/figure/figure_annotations.h"

namespace qj_figure {

namespace {

// The order settles ties: FewestCoveredCorner replaces its best only for a strictly smaller count,
// so counts of 5, 3, 3 and 8 choose UpperLeft.
constexpr std::array<QJ_LegendPlace, 4> kCorners = {QJ_LegendPlace::UpperRight, QJ_LegendPlace::UpperLeft,
                                                    QJ_LegendPlace::LowerLeft, QJ_LegendPlace::LowerRight};

constexpr LegendStep kTold = {LegendTry::Told, LegendWhen::Always};
constexpr LegendStep kFewestCovered = {LegendTry::FewestCovered, LegendWhen::Always};

// Best keeps the data clear: a corner covering nothing, else outside (right, then below), else the
// corner covering the least. A told outside side that does not fit moves to the corner covering the
// least; a told corner stays there or the legend is left out.
const std::array<LegendRoute, 7> kRoutes = {{
    {QJ_LegendPlace::Best,
     {{{LegendTry::OutsideRight, LegendWhen::EveryCornerCovers},
       {LegendTry::OutsideBottom, LegendWhen::EveryCornerCovers},
       kFewestCovered}},
     3},
    {QJ_LegendPlace::OutsideRight, {{kTold, kFewestCovered}}, 2},
    {QJ_LegendPlace::OutsideBottom, {{kTold, kFewestCovered}}, 2},
    {QJ_LegendPlace::UpperRight, {{kTold}}, 1},
    {QJ_LegendPlace::UpperLeft, {{kTold}}, 1},
    {QJ_LegendPlace::LowerLeft, {{kTold}}, 1},
    {QJ_LegendPlace::LowerRight, {{kTold}}, 1},
}};

// A place outside the enumeration takes the corner covering the least.
const LegendRoute kOtherRoute = {QJ_LegendPlace::None, {{kFewestCovered}}, 1};

bool IsOutside(QJ_LegendPlace place)
{
    return place == QJ_LegendPlace::OutsideRight || place == QJ_LegendPlace::OutsideBottom;
}

// The corner covering the least data and how much it covers; None and -1 when no corner has room.
std::pair<QJ_LegendPlace, long long> FewestCoveredCorner(const QJ_Figure &figure, const Attempt &inside,
                                                         const Metrics &metrics)
{
    // The two vectors run in step: corners[i] names the corner of boxes[i], and the counts from
    // Coverage follow the same index. A corner left out must be left out of both.
    std::vector<QJ_LegendPlace> corners;
    std::vector<QJ_Rect> boxes;
    for (const QJ_LegendPlace corner : kCorners) {
        const QJ_Rect box = CornerBox(corner, inside.plan.layout.plot, inside.legend, metrics);
        // A legend too large for the plot area loses its corners here, so the counts compare only
        // places it could take.
        if (inside.plan.layout.plot.Contains(box)) {
            corners.push_back(corner);
            boxes.push_back(box);
        }
    }
    if (boxes.empty()) {
        return {QJ_LegendPlace::None, -1};
    }
    const std::vector<long long> covered = Coverage(figure, inside.plan, boxes);
    std::pair<QJ_LegendPlace, long long> best = {QJ_LegendPlace::None, -1};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A negative count marks that nothing has been chosen yet, which lets the first corner in
        // whatever it covers.
        if (best.second < 0 || covered[i] < best.second) {
            best = {corners[i], covered[i]};
        }
    }
    return best;
}

}  // namespace

const LegendRoute &RouteFor(QJ_LegendPlace told)
{
    // A linear search over the told places. The reference returned is to a constant of this file,
    // so callers may keep it.
    const auto found =
        std::find_if(kRoutes.begin(), kRoutes.end(), [told](const LegendRoute &route) { return route.told == told; });
    return found == kRoutes.end() ? kOtherRoute : *found;
}

LegendSize MeasureLegendFor(const QJ_Figure &figure, QJ_LegendPlace place, int width, Texts &texts,
                            const Metrics &metrics)
{
    const bool flow = place == QJ_LegendPlace::OutsideBottom;
    const int inner = InnerWidth(width, metrics);
    // Outside the flow layout names get a third of the output, 266 pixels of 800; the lower bound
    // of 1 keeps the width positive for outputs under 3 pixels wide.
    return MeasureLegend(figure, texts, metrics, flow, flow ? inner : std::max(1, width / 3));
}

std::array<int, 4> LegendRoom(QJ_LegendPlace place, const LegendSize &size, const Metrics &metrics)
{
    // Starts at zero on every side, which is the answer for an inside corner: that legend lies
    // over the plot area and takes no margin.
    std::array<int, 4> room = {};
    if (place == QJ_LegendPlace::OutsideRight) {
        room[SideIndex(QJ_AxisSide::Right)] = size.width + metrics.titleGap;
    } else if (place == QJ_LegendPlace::OutsideBottom) {
        room[SideIndex(QJ_AxisSide::Bottom)] = size.height + metrics.titleGap;
    }
    return room;
}

void PlaceLegendBox(Attempt &attempt, QJ_LegendPlace place, const Metrics &metrics)
{
    // No place and an empty legend both count as fitting, with nothing added to the plan. A legend
    // with a name that cannot be shown fails before its box is worked out.
    attempt.legendFits = true;
    if (place == QJ_LegendPlace::None) {
        return;
    }
    const LegendSize &size = attempt.legend;
    if (!size.namesFit) {
        attempt.legendFits = false;
        return;
    }
    if (size.Empty()) {
        return;
    }
    Plan &plan = attempt.plan;
    const QJ_Rect plot = plan.layout.plot;
    const int width = plan.layout.width;
    const int height = plan.layout.height;
    QJ_Rect box;
    if (place == QJ_LegendPlace::OutsideRight) {
        // Set against the right edge rather than the plot: with an output 800 wide, a pad of 10
        // and a legend 120 wide it spans 670 to 790. It must not be taller than the plot area it
        // stands beside.
        box = {width - metrics.pad - size.width, plot.top, width - metrics.pad, plot.top + size.height};
        attempt.legendFits = size.height <= plot.Height() && box.left >= metrics.pad;
    } else if (place == QJ_LegendPlace::OutsideBottom) {
        // Centred on the whole output, not on the plot area, whose margins may differ left and
        // right.
        const int left = (width - size.width) / 2;
        box = {left, height - metrics.pad - size.height, left + size.width, height - metrics.pad};
        attempt.legendFits = size.width <= InnerWidth(width, metrics);
    } else {
        box = CornerBox(place, plot, size, metrics);
        attempt.legendFits = plot.Contains(box);
    }
    // The plan is written only once the box fits, so a failed try leaves no legend entries or
    // label texts behind in it.
    if (attempt.legendFits) {
        plan.layout.legendPlace = place;
        plan.layout.legend = box;
        plan.legend = PlaceLegend(size, box.left, box.top, metrics);
        for (const LegendEntry &entry : plan.legend) {
            plan.texts.push_back(PlacedText{entry.label, TextFont::Legend});
        }
    }
}

AttemptResult LayWithLegend(const QJ_Figure &figure, QJ_LegendPlace told, const LayFunction &lay, Texts &texts,
                            const Metrics &metrics, int width, bool &legendDropped)
{
    // A try succeeds only when it has a layout, the plot area fits and the legend fits. The
    // attempt is tested first because a failed layout returns an error without one.
    const auto fitting = [](AttemptResult &result) {
        return result.attempt && result.attempt->fits && result.attempt->legendFits;
    };
    // The layout without a legend, made at most once inside the loop. It supplies the plot area
    // for weighing the corners and is the result when the whole route fails.
    std::optional<Attempt> inside;
    // The corner covering the least, found once the layout without a legend is known.
    std::optional<std::pair<QJ_LegendPlace, long long>> fewest;
    const LegendRoute &route = RouteFor(told);
    for (int i = 0; i < route.count; ++i) {
        const LegendStep &step = route.steps[static_cast<std::size_t>(i)];
        const QJ_LegendPlace named = step.place == LegendTry::OutsideRight    ? QJ_LegendPlace::OutsideRight
                                     : step.place == LegendTry::OutsideBottom ? QJ_LegendPlace::OutsideBottom
                                     : step.place == LegendTry::Told          ? told
                                                                              : QJ_LegendPlace::None;
        // False only for an outside side tried unconditionally, as when the figure was told
        // OutsideRight; that try needs no corner counts, so the extra layout is put off until a
        // later step asks for it.
        const bool needsInside = !IsOutside(named) || step.when == LegendWhen::EveryCornerCovers;
        if (!needsInside && !inside) {
            AttemptResult result = lay(named);
            if (!result.attempt || fitting(result)) {
                return result;
            }
            continue;
        }
        if (!inside) {
            AttemptResult result = lay(QJ_LegendPlace::None);
            if (!result.attempt) {
                return result;
            }
            inside = std::move(result.attempt);
            // When the plot area does not fit even without a legend, no further place is tried and
            // this layout is returned as it is.
            if (!inside->fits) {
                break;
            }
            // Measured as for an inside corner, one entry per row, since the corner boxes are
            // built from this size.
            inside->legend = MeasureLegendFor(figure, QJ_LegendPlace::None, width, texts, metrics);
        }
        const bool needsFewest = step.place == LegendTry::FewestCovered || step.when == LegendWhen::EveryCornerCovers;
        if (needsFewest && !fewest) {
            // Annotations must be in the plan before the corners are weighed, because Coverage
            // counts them along with the data.
            PlaceAnnotations(figure, inside->plan, texts, metrics);
            fewest = FewestCoveredCorner(figure, *inside, metrics);
        }
        // Zero means some corner is clear, so both outside steps of Best are passed over and its
        // last step takes that corner. A count of 12, or the -1 for no corner with room, lets the
        // outside places be tried first.
        if (step.when == LegendWhen::EveryCornerCovers && fewest->second == 0) {
            continue;
        }
        const QJ_LegendPlace place = step.place == LegendTry::FewestCovered ? fewest->first : named;
        // FewestCovered yields None when no corner has room; laying that out would only repeat the
        // layout already held.
        if (place == QJ_LegendPlace::None) {
            continue;
        }
        // The figure is laid out afresh for the place, as an outside legend changes the margins.
        // An error here just moves on to the next step.
        AttemptResult result = lay(place);
        if (fitting(result)) {
            return result;
        }
    }
    if (!inside) {
        AttemptResult result = lay(QJ_LegendPlace::None);
        if (!result.attempt) {
            return result;
        }
        inside = std::move(result.attempt);
    }
    // Set on this path alone; the earlier returns leave the caller's flag untouched, so it has to
    // start out false.
    legendDropped = true;
    return {std::move(inside), {}};
}

}  // namespace qj_figure
