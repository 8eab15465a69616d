// The automatic layout: margins that grow until every text fits, axes computed for the plot size
// they leave, the legend placed, and parts left out in a fixed order when the output is too small.
#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/figure/figure_legend.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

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
    // LayOnce measures this only when it is given a legend place. MakePlan fills it in afterwards
    // for an attempt laid out without one, so that BestCorner can try the size in each corner.
    LegendSize legend;
};

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

bool IsCorner(QJ_LegendPlace place)
{
    return place == QJ_LegendPlace::UpperRight || place == QJ_LegendPlace::UpperLeft ||
           place == QJ_LegendPlace::LowerLeft || place == QJ_LegendPlace::LowerRight;
}

// What one axis is asked to show: its own series, or those of the opposite side when it has none.
struct AxisRequest {
    bool shown = false;
    bool mirrors = false;
    QJ_ScaleRequest request;
    // The fixed ends in data units, if the figure sets them. They replace the data range in the
    // request, and HoldView applies them again to the chosen ticks.
    std::optional<std::pair<double, double>> view;
};

// Widens a data range by a small share at each end, so that markers and bars at the extremes stay
// clear of the frame; an end at zero (where bars rise from) stays. Log10 ranges widen by their
// logarithms. The room of a range wider than the largest double is reckoned in halves. Calendar
// ranges widen within the calendar: an end the room would take beyond it stops at the calendar's
// end (data beyond it stay, to be refused).
void PadRange(QJ_ScaleKind kind, double &min, double &max)
{
    constexpr double share = 0.04;
    const double low = Mapped(kind, min);
    const double high = Mapped(kind, max);
    double room = (high - low) * share;
    if (!std::isfinite(room)) {
        room = (high / 2 - low / 2) * (2 * share);
    }
    if (!std::isfinite(room) || room <= 0) {
        return;
    }
    if (kind == QJ_ScaleKind::Calendar) {
        constexpr double first = QJ_FIRST_DAY;
        constexpr double end = QJ_LAST_DAY + 1.0;
        min = low < first ? low : std::max(first, low - room);
        max = high > end ? high : std::min(end, high + room);
        return;
    }
    // A bound keeps its value where the room would take it past the doubles (beyond the largest,
    // or to zero and below the normal numbers on a log axis).
    const auto keepsItsKind = [&](double value) {
        return std::isfinite(value) && (kind != QJ_ScaleKind::Log10 || value >= std::numeric_limits<double>::min());
    };
    if (const double padded = Unmapped(kind, low - room); min != 0 && keepsItsKind(padded)) {
        min = padded;
    }
    if (const double padded = Unmapped(kind, high + room); max != 0 && keepsItsKind(padded)) {
        max = padded;
    }
}

std::array<AxisRequest, 4> AxisRequests(const QJ_Figure &figure, const std::array<BarGroups, 2> &groups)
{
    const std::array<Extent, 4> extents = DataExtents(figure, groups);
    std::array<AxisRequest, 4> requests;
    for (const QJ_AxisSide side : kSides) {
        QJ_AxisSide source = side;
        bool hasSeries = false;
        bool oppositeHasSeries = false;
        for (const QJ_Series &series : figure.Series()) {
            hasSeries = hasSeries || series.style.xAxis == side || series.style.yAxis == side;
            oppositeHasSeries =
                oppositeHasSeries || series.style.xAxis == Opposite(side) || series.style.yAxis == Opposite(side);
        }
        if (!hasSeries && oppositeHasSeries) {
            source = Opposite(side);
        }
        AxisRequest &axis = requests[SideIndex(side)];
        axis.shown = figure.AxisShown(side);
        axis.mirrors = source != side;
        QJ_ScaleRequest &request = axis.request;
        request.kind = figure.Scale(source);
        request.orientation = IsHorizontal(side) ? QJ_AxisOrientation::Horizontal : QJ_AxisOrientation::Vertical;
        request.categories = figure.Categories(source);
        axis.view = figure.View(source);
        const Extent &extent = extents[SideIndex(source)];
        if (request.kind == QJ_ScaleKind::Category) {
            const double last = static_cast<double>(request.categories.size()) - 1;
            request.dataMin = 0;
            request.dataMax = std::max(extent.Empty() ? 0.0 : std::ceil(extent.max), last < 0 ? 0.0 : last);
        } else if (!extent.Empty()) {
            request.dataMin = extent.min;
            request.dataMax = extent.max;
        } else if (request.kind == QJ_ScaleKind::Log10) {
            request.dataMin = 1;
            request.dataMax = 10;
        } else if (request.kind == QJ_ScaleKind::Calendar) {
            request.dataMin = 719163;  // 1 January 1970
            request.dataMax = 719164;
        }
        if (request.kind != QJ_ScaleKind::Category && !extent.Empty()) {
            PadRange(request.kind, request.dataMin, request.dataMax);
        }
        if (axis.view) {
            request.dataMin = axis.view->first;
            request.dataMax = axis.view->second;
        }
    }
    return requests;
}

// Keeps the ticks of a fixed view: the view exactly, and the ticks inside it.
void HoldView(QJ_AxisTicks &ticks, const std::pair<double, double> &view)
{
    // A view of 3 to 17 with major ticks at 0, 5, 10, 15 and 20 keeps 5, 10 and 15; a tick exactly
    // on an end stays. The ends must be set before the axis map is built from them, or the pixels
    // would follow the ends returned by the tick choice.
    ticks.viewMin = view.first;
    ticks.viewMax = view.second;
    std::erase_if(ticks.major,
                  [&](const QJ_Tick &tick) { return tick.value < view.first || tick.value > view.second; });
    std::erase_if(ticks.minor, [&](double value) { return value < view.first || value > view.second; });
}

// How far the texts of each side reach beyond the plot area: straight out from the side (depth)
// and past the ends of the perpendicular sides (overhang, per side it passes).
struct Reach {
    // Both start at zero and only grow. They are kept apart because an axis title stands beyond
    // the depth of its own side, while an overhang comes from the end labels of neighbouring axes
    // and may share that space.
    std::array<int, 4> depth = {};
    std::array<int, 4> overhang = {};
};

void Extend(Reach &reach, const QJ_Rect &plot, const QJ_Rect &box, QJ_AxisSide outward)
{
    // Negative amounts, from a box that does not pass the edge, change nothing. For a bottom label
    // whose box starts 10 columns left of the plot area and ends 20 rows below it, the bottom
    // depth becomes at least 20 and the left overhang at least 10.
    auto grow = [](int &value, int amount) { value = std::max(value, amount); };
    const int below = box.bottom - plot.bottom;
    const int above = plot.top - box.top;
    const int leftOf = plot.left - box.left;
    const int rightOf = box.right - plot.right;
    auto &depth = reach.depth;
    auto &over = reach.overhang;
    switch (outward) {
        case QJ_AxisSide::Bottom:
            grow(depth[SideIndex(QJ_AxisSide::Bottom)], below);
            grow(over[SideIndex(QJ_AxisSide::Left)], leftOf);
            grow(over[SideIndex(QJ_AxisSide::Right)], rightOf);
            break;
        case QJ_AxisSide::Top:
            grow(depth[SideIndex(QJ_AxisSide::Top)], above);
            grow(over[SideIndex(QJ_AxisSide::Left)], leftOf);
            grow(over[SideIndex(QJ_AxisSide::Right)], rightOf);
            break;
        case QJ_AxisSide::Left:
            grow(depth[SideIndex(QJ_AxisSide::Left)], leftOf);
            grow(over[SideIndex(QJ_AxisSide::Top)], above);
            grow(over[SideIndex(QJ_AxisSide::Bottom)], below);
            break;
        case QJ_AxisSide::Right:
            grow(depth[SideIndex(QJ_AxisSide::Right)], rightOf);
            grow(over[SideIndex(QJ_AxisSide::Top)], above);
            grow(over[SideIndex(QJ_AxisSide::Bottom)], below);
            break;
    }
}

// The tick labels and offset labels of every shown axis for the plot area, and how far they reach.
struct AxisTexts {
    std::vector<PlacedText> texts;
    Reach reach;
};

AxisTexts PlaceAxisTexts(const std::array<AxisPlan, 4> &axes, const QJ_Rect &plot, Texts &texts, const Metrics &metrics,
                         bool labels)
{
    AxisTexts result;
    const int tickHeight = texts.Measure("0", TextFont::Tick).height;
    // Labels of horizontal axes stand far enough from the axis that the end labels of the vertical
    // axes, centred on the corner rows, cannot touch them.
    const int gapAcross = std::max(metrics.labelGap, (tickHeight + 1) / 2 - metrics.tick + 2);
    for (const QJ_AxisSide side : kSides) {
        const AxisPlan &axis = axes[SideIndex(side)];
        if (!axis.shown) {
            continue;
        }
        const int s = SideIndex(side);
        result.reach.depth[s] = std::max(result.reach.depth[s], metrics.tick + 1);
        if (!labels) {
            continue;
        }
        for (const QJ_Tick &tick : axis.ticks.major) {
            if (tick.label.empty()) {
                continue;
            }
            const double mapped = Mapped(axis.kind, tick.value);
            if (!std::isfinite(mapped)) {
                continue;
            }
            const int at = axis.map.Pixel(mapped);
            const QJ_TextSize size = texts.Measure(tick.label, TextFont::Tick);
            QJ_TextBox box{QJ_TextRole::TickLabel, tick.label, {}, false};
            if (IsHorizontal(side)) {
                box.vertical = axis.ticks.labelsTurned;
                const int w = box.vertical ? size.height : size.width;
                const int h = box.vertical ? size.width : size.height;
                const int left = at - w / 2;
                const int top = side == QJ_AxisSide::Bottom ? plot.bottom + metrics.tick + gapAcross
                                                            : plot.top - 1 - metrics.tick - gapAcross - h;
                box.box = {left, top, left + w, top + h};
            } else {
                const int top = at - size.height / 2;
                const int left = side == QJ_AxisSide::Left ? plot.left - metrics.tick - metrics.labelGap - size.width
                                                           : plot.right + 1 + metrics.tick + metrics.labelGap;
                box.box = {left, top, left + size.width, top + size.height};
            }
            Extend(result.reach, plot, box.box, side);
            result.texts.push_back(PlacedText{box, TextFont::Tick});
        }
    }
    if (!labels) {
        return result;
    }
    // Offset labels, each on a row of its own beyond the labels: the bottom axis' below its labels,
    // the others above the plot area, right-aligned for the bottom, top and right axes.
    for (const QJ_AxisSide side : {QJ_AxisSide::Bottom, QJ_AxisSide::Top, QJ_AxisSide::Left, QJ_AxisSide::Right}) {
        const AxisPlan &axis = axes[SideIndex(side)];
        // An axis repeating a shown one does not repeat its offset label.
        if (!axis.shown || axis.ticks.offsetLabel.empty() || (axis.mirrors && axes[SideIndex(Opposite(side))].shown)) {
            continue;
        }
        const QJ_TextSize size = texts.Measure(axis.ticks.offsetLabel, TextFont::Tick);
        QJ_TextBox box{QJ_TextRole::OffsetLabel, axis.ticks.offsetLabel, {}, false};
        const int left = side == QJ_AxisSide::Left ? plot.left : plot.right + 1 - size.width;
        int top;
        QJ_AxisSide outward = QJ_AxisSide::Top;
        if (side == QJ_AxisSide::Bottom) {
            top = plot.bottom + std::max(result.reach.depth[SideIndex(QJ_AxisSide::Bottom)], metrics.tick) +
                  metrics.labelGap;
            outward = QJ_AxisSide::Bottom;
        } else {
            top = plot.top - 1 - std::max(result.reach.depth[SideIndex(QJ_AxisSide::Top)], metrics.tick) -
                  metrics.labelGap - size.height;
        }
        box.box = {left, top, left + size.width, top + size.height};
        // An offset label wider than the plot area reaches over the end labels of the other axes:
        // it moves on outward past any text it would cover.
        for (bool moved = true; moved;) {
            moved = false;
            for (const PlacedText &placed : result.texts) {
                if (placed.box.box.Overlaps(box.box)) {
                    const int shifted = outward == QJ_AxisSide::Bottom
                                            ? placed.box.box.bottom + metrics.labelGap
                                            : placed.box.box.top - metrics.labelGap - size.height;
                    box.box = {left, shifted, left + size.width, shifted + size.height};
                    moved = true;
                }
            }
        }
        Extend(result.reach, plot, box.box, outward);
        result.texts.push_back(PlacedText{box, TextFont::Tick});
    }
    return result;
}

// The plot area the margins leave, held inside the output: where the margins take more than the
// output has, an empty area at its edge.
QJ_Rect Inset(int width, int height, const std::array<int, 4> &margin)
{
    const int left = std::clamp(margin[SideIndex(QJ_AxisSide::Left)], 0, width);
    const int top = std::clamp(margin[SideIndex(QJ_AxisSide::Top)], 0, height);
    return {left, top, std::clamp(width - margin[SideIndex(QJ_AxisSide::Right)], left, width),
            std::clamp(height - margin[SideIndex(QJ_AxisSide::Bottom)], top, height)};
}

// The ticks of every axis for the plot area.
std::optional<std::string> ChooseAxes(const std::array<AxisRequest, 4> &requests, const QJ_Rect &plot, Texts &texts,
                                      std::array<AxisPlan, 4> &axes)
{
    const QJ_MeasureText measure = [&texts](std::string_view text) { return texts.Measure(text, TextFont::Tick); };
    static const char *const names[] = {"bottom", "left", "top", "right"};
    for (const QJ_AxisSide side : kSides) {
        const AxisRequest &request = requests[SideIndex(side)];
        AxisPlan &axis = axes[SideIndex(side)];
        axis.shown = request.shown;
        axis.mirrors = request.mirrors;
        axis.kind = request.request.kind;
        QJ_ScaleRequest sized = request.request;
        sized.lengthPx = std::max(1, IsHorizontal(side) ? plot.Width() : plot.Height());
        if (request.view && sized.kind == QJ_ScaleKind::Category && !sized.categories.empty()) {
            // Category ticks are chosen for the whole set of categories: under a fixed view they are
            // chosen for the length the categories take in it, so that labels stay apart when the
            // view shows many categories per pixel (a longest axis' worth when it shows few).
            const double categories = static_cast<double>(sized.categories.size());
            const double taken = sized.lengthPx * categories / (request.view->second - request.view->first);
            sized.lengthPx = std::clamp(QJ_TruncToInt(taken), 1, QJ_LONGEST_AXIS_PX);
        }
        QJ_ScaleResult chosen = QJ_ChooseTicks(sized, measure);
        if (!chosen.ok) {
            return std::string("the ") + names[SideIndex(side)] + " axis: " + chosen.error;
        }
        if (request.view) {
            HoldView(chosen.ticks, *request.view);
        }
        axis.ticks = std::move(chosen.ticks);
        axis.map = AxisMap(!IsHorizontal(side), Mapped(axis.kind, axis.ticks.viewMin),
                           Mapped(axis.kind, axis.ticks.viewMax), plot);
    }
    return std::nullopt;
}

struct AttemptResult {
    std::optional<Attempt> attempt;
    std::string error;
};

AttemptResult LayOnce(const QJ_Figure &figure, const std::array<AxisRequest, 4> &requests,
                      const std::array<BarGroups, 2> &groups, Texts &texts, const Metrics &metrics, const Parts &parts)
{
    Attempt attempt;
    Plan &plan = attempt.plan;
    plan.barGroups = groups;
    const int width = parts.width;
    const int height = parts.height;
    plan.layout.width = width;
    plan.layout.height = height;
    plan.markerSize = metrics.markerSize;
    const int inner = std::max(0, width - 2 * metrics.pad);

    // The title block, centred line by line.
    int y = metrics.pad;
    auto addLines = [&](const std::string &text, TextFont font, QJ_TextRole role) {
        for (const std::string &line : SplitLines(text)) {
            const std::string fitted = texts.Fit(line, font, inner);
            const QJ_TextSize size = texts.Measure(fitted.empty() ? std::string_view("") : fitted, font);
            const int left = (width - size.width) / 2;
            if (!fitted.empty()) {
                plan.texts.push_back(PlacedText{{role, fitted, {left, y, left + size.width, y + size.height}}, font});
            }
            y += size.height;
        }
    };
    if (parts.title && !figure.Title().empty()) {
        addLines(figure.Title(), TextFont::Title, QJ_TextRole::Title);
    }
    if (parts.subtitle && !figure.Subtitle().empty()) {
        addLines(figure.Subtitle(), TextFont::Subtitle, QJ_TextRole::Subtitle);
    }
    std::array<int, 4> outer = {};
    outer[SideIndex(QJ_AxisSide::Top)] = y > metrics.pad ? y - metrics.pad + metrics.titleGap : 0;

    std::array<int, 4> axisTitle = {};
    const int axisTitleHeight = texts.Measure("Ag", TextFont::AxisTitle).height;
    if (parts.axisTitles) {
        for (const QJ_AxisSide side : kSides) {
            if (!figure.AxisTitle(side).empty()) {
                axisTitle[SideIndex(side)] = axisTitleHeight + metrics.titleGap;
            }
        }
    }

    const bool outside = parts.legend == QJ_LegendPlace::OutsideRight || parts.legend == QJ_LegendPlace::OutsideBottom;
    if (parts.legend != QJ_LegendPlace::None) {
        const bool flow = parts.legend == QJ_LegendPlace::OutsideBottom;
        attempt.legend = MeasureLegend(figure, texts, metrics, flow, flow ? inner : std::max(1, width / 3));
    }
    if (parts.legend == QJ_LegendPlace::OutsideRight) {
        outer[SideIndex(QJ_AxisSide::Right)] = attempt.legend.width + metrics.titleGap;
    } else if (parts.legend == QJ_LegendPlace::OutsideBottom) {
        outer[SideIndex(QJ_AxisSide::Bottom)] = attempt.legend.height + metrics.titleGap;
    }

    // Margins grow until the axis texts of the plot area they leave fit in them.
    Reach reach;
    std::array<int, 4> margin = {};
    AxisTexts axisTexts;
    for (int pass = 0; pass < 4; ++pass) {
        for (const QJ_AxisSide side : kSides) {
            const int s = SideIndex(side);
            margin[s] = QJ_SaturatingAdd(QJ_SaturatingAdd(metrics.pad, outer[s]),
                                         std::max(QJ_SaturatingAdd(reach.depth[s], axisTitle[s]), reach.overhang[s]));
        }
        const QJ_Rect plot = Inset(width, height, margin);
        if (const auto error = ChooseAxes(requests, plot, texts, plan.axes)) {
            return {std::nullopt, *error};
        }
        axisTexts = PlaceAxisTexts(plan.axes, plot, texts, metrics, parts.tickLabels);
        plan.layout.plot = plot;
        bool grew = false;
        for (int s = 0; s < 4; ++s) {
            if (axisTexts.reach.depth[s] > reach.depth[s] || axisTexts.reach.overhang[s] > reach.overhang[s]) {
                grew = true;
            }
            reach.depth[s] = std::max(reach.depth[s], axisTexts.reach.depth[s]);
            reach.overhang[s] = std::max(reach.overhang[s], axisTexts.reach.overhang[s]);
        }
        if (!grew) {
            break;
        }
    }
    const QJ_Rect plot = plan.layout.plot;
    plan.texts.insert(plan.texts.end(), axisTexts.texts.begin(), axisTexts.texts.end());
    const int minimum = 2 * texts.FontHeight(TextFont::Tick);
    // Labels that still reach beyond the output once the margins stop growing (an offset label
    // wider than the output beside its axis) do not fit either.
    const QJ_Rect output{0, 0, width, height};
    const bool labelsInside = std::all_of(axisTexts.texts.begin(), axisTexts.texts.end(),
                                          [&](const PlacedText &text) { return output.Contains(text.box.box); });
    attempt.fits = plot.Width() >= minimum && plot.Height() >= minimum && labelsInside;

    // Axis titles, centred along the plot area beyond the axis texts.
    for (const QJ_AxisSide side : kSides) {
        const int s = SideIndex(side);
        if (axisTitle[s] == 0) {
            continue;
        }
        const bool horizontal = IsHorizontal(side);
        const std::string fitted =
            texts.Fit(figure.AxisTitle(side), TextFont::AxisTitle, horizontal ? plot.Width() : plot.Height());
        if (fitted.empty()) {
            continue;
        }
        const QJ_TextSize size = texts.Measure(fitted, TextFont::AxisTitle);
        QJ_TextBox box{QJ_TextRole::AxisTitle, fitted, {}, !horizontal};
        const int away = reach.depth[s] + metrics.titleGap;
        if (horizontal) {
            const int left = plot.left + (plot.Width() - size.width) / 2;
            const int top = side == QJ_AxisSide::Bottom ? plot.bottom + away : plot.top - away - size.height;
            box.box = {left, top, left + size.width, top + size.height};
        } else {
            const int top = plot.top + (plot.Height() - size.width) / 2;
            const int left = side == QJ_AxisSide::Left ? plot.left - away - size.height : plot.right + away;
            box.box = {left, top, left + size.height, top + size.width};
        }
        plan.texts.push_back(PlacedText{box, TextFont::AxisTitle});
    }

    // The legend's box.
    attempt.legendFits = true;
    if (parts.legend != QJ_LegendPlace::None && !attempt.legend.namesFit) {
        attempt.legendFits = false;
    } else if (parts.legend != QJ_LegendPlace::None && !attempt.legend.Empty()) {
        const LegendSize &size = attempt.legend;
        QJ_Rect box;
        if (parts.legend == QJ_LegendPlace::OutsideRight) {
            box = {width - metrics.pad - size.width, plot.top, width - metrics.pad, plot.top + size.height};
            attempt.legendFits = size.height <= plot.Height() && box.left >= metrics.pad;
        } else if (parts.legend == QJ_LegendPlace::OutsideBottom) {
            const int left = (width - size.width) / 2;
            box = {left, height - metrics.pad - size.height, left + size.width, height - metrics.pad};
            attempt.legendFits = size.width <= inner;
        } else {
            box = CornerBox(parts.legend, plot, size, metrics);
            attempt.legendFits = plot.Contains(box);
        }
        if (attempt.legendFits) {
            plan.layout.legendPlace = parts.legend;
            plan.layout.legend = box;
            plan.legend = PlaceLegend(size, box.left, box.top, metrics);
            for (const LegendEntry &entry : plan.legend) {
                plan.texts.push_back(PlacedText{entry.label, TextFont::Legend});
            }
        }
    } else if (outside) {
        attempt.legendFits = true;
    }
    return {std::move(attempt), {}};
}

// The annotation texts, kept inside the plot area: beside the point, or standing off up and to the
// right with an arrow.
void PlaceAnnotations(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics)
{
    const QJ_Rect plot = plan.layout.plot;
    const AxisPlan &xAxis = plan.Axis(QJ_AxisSide::Bottom);
    const AxisPlan &yAxis = plan.Axis(QJ_AxisSide::Left);
    for (const QJ_Annotation &note : figure.Annotations()) {
        const double mx = Mapped(xAxis.kind, note.x);
        const double my = Mapped(yAxis.kind, note.y);
        if (!std::isfinite(mx) || !std::isfinite(my) || note.text.empty()) {
            continue;
        }
        const std::string fitted = texts.Fit(note.text, TextFont::Annotation, plot.Width());
        if (fitted.empty()) {
            continue;
        }
        const QJ_TextSize size = texts.Measure(fitted, TextFont::Annotation);
        if (size.height > plot.Height()) {
            continue;  // no room inside the plot area
        }
        // A point far outside the view has a pixel at an end of the int range: the boxes beside it
        // saturate there, and the box held inside the plot area stays on the point's side.
        const int px = xAxis.map.Pixel(mx);
        const int py = yAxis.map.Pixel(my);
        const int standOff = note.arrow ? 3 * metrics.markerSize : metrics.markerSize / 2 + 2;
        const int rightOf = QJ_SaturatingAdd(px, standOff);
        const int leftOf = QJ_SaturatingSub(QJ_SaturatingSub(px, standOff), size.width);
        const int above = QJ_SaturatingSub(QJ_SaturatingSub(py, standOff), size.height);
        const int below = QJ_SaturatingAdd(py, standOff);
        // Up and to the right of the point, else the first other diagonal with room; held inside
        // the plot area when none has.
        int left = rightOf;
        int top = above;
        for (const auto &[dx, dy] : {std::pair{1, -1}, std::pair{-1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
            const int l = dx > 0 ? rightOf : leftOf;
            const int t = dy < 0 ? above : below;
            if (plot.Contains(QJ_Rect{l, t, QJ_SaturatingAdd(l, size.width), QJ_SaturatingAdd(t, size.height)})) {
                left = l;
                top = t;
                break;
            }
        }
        left = std::clamp(left, plot.left, std::max(plot.left, plot.right - size.width));
        top = std::clamp(top, plot.top, std::max(plot.top, plot.bottom - size.height));
        const QJ_Rect box{left, top, left + size.width, top + size.height};
        plan.texts.push_back(PlacedText{{QJ_TextRole::Annotation, fitted, box}, TextFont::Annotation});
        if (note.arrow) {
            plan.arrows.push_back(ArrowPlan{box, loc(px, py)});
        }
    }
}

// Chooses the legend's place for Best: the corner covering the least data, outside when every
// corner covers some.
QJ_LegendPlace BestCorner(const QJ_Figure &figure, const Attempt &inside, const Metrics &metrics, long long &coverage)
{
    QJ_LegendPlace best = QJ_LegendPlace::None;
    coverage = -1;
    std::vector<QJ_LegendPlace> corners;
    std::vector<QJ_Rect> boxes;
    for (const QJ_LegendPlace corner : {QJ_LegendPlace::UpperRight, QJ_LegendPlace::UpperLeft,
                                        QJ_LegendPlace::LowerLeft, QJ_LegendPlace::LowerRight}) {
        const QJ_Rect box = CornerBox(corner, inside.plan.layout.plot, inside.legend, metrics);
        if (inside.plan.layout.plot.Contains(box)) {
            corners.push_back(corner);
            boxes.push_back(box);
        }
    }
    if (boxes.empty()) {
        return best;
    }
    const std::vector<long long> covered = Coverage(figure, inside.plan, boxes);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (coverage < 0 || covered[i] < coverage) {
            coverage = covered[i];
            best = corners[i];
        }
    }
    return best;
}

}  // namespace

// All sizes follow the tick font height that MakePlan measures, with lower limits for small fonts.
// A height of 20 gives a pad of 12, a tick of 8 and a labelGap of 5; a height of 5 would round to
// 3, 2 and 1 and is raised to 4, 3 and 2.
Metrics::Metrics(int fontSize)
    : pad(std::max(4, Round(0.6 * fontSize))),
      tick(std::max(3, Round(0.4 * fontSize))),
      labelGap(std::max(2, Round(0.25 * fontSize))),
      titleGap(std::max(3, Round(0.5 * fontSize))),
      legendPad(std::max(3, Round(0.45 * fontSize))),
      swatch(std::max(12, Round(2.2 * fontSize))),
      markerSize(std::max(5, Round(0.6 * fontSize)))
{
}

PlanResult MakePlan(const QJ_Figure &figure, Texts &texts, int width, int height)
{
    const Metrics metrics(texts.FontHeight(TextFont::Tick));
    const std::array<BarGroups, 2> groups = GroupAllBars(figure);
    const std::array<AxisRequest, 4> requests = AxisRequests(figure, groups);

    QJ_LegendPlace asked = figure.Legend();
    bool named = false;
    for (const QJ_Series &series : figure.Series()) {
        named = named || !series.name.empty();
    }
    if (asked == QJ_LegendPlace::Auto) {
        asked = named ? QJ_LegendPlace::Best : QJ_LegendPlace::None;
    }
    if (!named) {
        asked = QJ_LegendPlace::None;
    }

    std::optional<Attempt> last;
    QJ_DroppedParts dropped;
    bool axisTitles = false;
    for (const QJ_AxisSide side : kSides) {
        axisTitles = axisTitles || !figure.AxisTitle(side).empty();
    }
    for (int stage = 0; stage < 6; ++stage) {
        Parts parts;
        parts.width = width;
        parts.height = height;
        parts.subtitle = stage < 2;
        parts.axisTitles = stage < 3;
        parts.title = stage < 4;
        parts.tickLabels = stage < 5;
        dropped = {stage >= 1 && asked != QJ_LegendPlace::None, stage >= 2 && !figure.Subtitle().empty(),
                   stage >= 3 && axisTitles, stage >= 4 && !figure.Title().empty(), stage >= 5};
        const bool withLegend = stage == 0 && asked != QJ_LegendPlace::None;
        auto lay = [&](QJ_LegendPlace place) -> AttemptResult {
            Parts tried = parts;
            tried.legend = place;
            return LayOnce(figure, requests, groups, texts, metrics, tried);
        };
        std::optional<Attempt> chosen;
        if (withLegend && (asked == QJ_LegendPlace::OutsideRight || asked == QJ_LegendPlace::OutsideBottom)) {
            AttemptResult result = lay(asked);
            if (!result.attempt) {
                return {std::nullopt, result.error};
            }
            if (result.attempt->fits && result.attempt->legendFits) {
                chosen = std::move(result.attempt);
            }
        }
        if (!chosen) {
            // Inside the plot area: a corner asked for, or the best one.
            AttemptResult result = lay(QJ_LegendPlace::None);
            if (!result.attempt) {
                return {std::nullopt, result.error};
            }
            Attempt inside = std::move(*result.attempt);
            if (withLegend && inside.fits) {
                inside.legend = MeasureLegend(figure, texts, metrics, false, std::max(1, width / 3));
                QJ_LegendPlace corner = IsCorner(asked) ? asked : QJ_LegendPlace::None;
                long long coverage = 0;
                if (corner == QJ_LegendPlace::None) {
                    PlaceAnnotations(figure, inside.plan, texts, metrics);
                    corner = BestCorner(figure, inside, metrics, coverage);
                }
                if (asked == QJ_LegendPlace::Best && coverage != 0) {
                    // Every corner covers some data: outside, on the right or below, when it fits.
                    for (const QJ_LegendPlace place : {QJ_LegendPlace::OutsideRight, QJ_LegendPlace::OutsideBottom}) {
                        AttemptResult outsideResult = lay(place);
                        if (outsideResult.attempt && outsideResult.attempt->fits && outsideResult.attempt->legendFits) {
                            chosen = std::move(outsideResult.attempt);
                            break;
                        }
                    }
                }
                if (!chosen && corner != QJ_LegendPlace::None) {
                    AttemptResult cornered = lay(corner);
                    if (cornered.attempt && cornered.attempt->fits && cornered.attempt->legendFits) {
                        chosen = std::move(cornered.attempt);
                    }
                }
            }
            if (!chosen) {
                chosen = std::move(inside);
                if (withLegend) {
                    dropped.legend = true;
                }
            }
        }
        const bool fits = chosen->fits;
        last = std::move(chosen);
        if (fits) {
            break;
        }
    }
    Plan plan = std::move(last->plan);
    plan.texts.erase(std::remove_if(plan.texts.begin(), plan.texts.end(),
                                    [](const PlacedText &text) { return text.box.role == QJ_TextRole::Annotation; }),
                     plan.texts.end());
    plan.arrows.clear();
    PlaceAnnotations(figure, plan, texts, metrics);
    plan.layout.dropped = dropped;
    for (int s = 0; s < 4; ++s) {
        const AxisPlan &axis = plan.axes[s];
        QJ_AxisLayout &out = plan.layout.axes[s];
        out.shown = axis.shown;
        out.kind = axis.kind;
        out.ticks = axis.ticks;
        out.startPixel = axis.map.Pixel(axis.map.t0);
        out.endPixel = axis.map.Pixel(axis.map.t1);
    }
    for (const PlacedText &text : plan.texts) {
        plan.layout.texts.push_back(text.box);
    }
    return {std::move(plan), {}};
}

}  // namespace qj_figure
