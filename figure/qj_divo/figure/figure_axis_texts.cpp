// Tick labels beside their ticks, offset labels on rows of their own beyond them, and how far they
// all reach beyond the plot area, which sizes the margins.
#include "qj_divo/figure/figure_axis_texts.h"

#include <algorithm>
#include <cmath>

namespace qj_figure {

namespace {

// Grows the reach by a box of the texts of the outward side: its depth there, and its overhang past
// the two sides across it.
void Extend(Reach &reach, const QJ_Rect &plot, const QJ_Rect &box, QJ_AxisSide outward)
{
    std::array<int, 4> beyond = {};
    beyond[SideIndex(QJ_AxisSide::Bottom)] = box.bottom - plot.bottom;
    beyond[SideIndex(QJ_AxisSide::Top)] = plot.top - box.top;
    beyond[SideIndex(QJ_AxisSide::Left)] = plot.left - box.left;
    beyond[SideIndex(QJ_AxisSide::Right)] = box.right - plot.right;
    auto grow = [](int &value, int amount) { value = std::max(value, amount); };
    grow(reach.depth[SideIndex(outward)], beyond[SideIndex(outward)]);
    for (const QJ_AxisSide side : kSides) {
        if (IsHorizontal(side) != IsHorizontal(outward)) {
            grow(reach.overhang[SideIndex(side)], beyond[SideIndex(side)]);
        }
    }
}

}  // namespace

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

}  // namespace qj_figure
