// The title block and the axis titles: where they go and the room they take from the plot area.
#include "qj_divo/figure/figure_title_block.h"

#include <algorithm>

#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

int PlaceTitleBlock(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics,
                    std::vector<PlacedText> &placed)
{
    const int width = parts.width;
    const int inner = InnerWidth(width, metrics);
    int y = metrics.pad;
    auto addLines = [&](const std::string &text, TextFont font, QJ_TextRole role) {
        for (const std::string &line : SplitLines(text)) {
            const std::string fitted = texts.Fit(line, font, inner);
            const QJ_TextSize size = texts.Measure(fitted.empty() ? std::string_view("") : fitted, font);
            const int left = (width - size.width) / 2;
            if (!fitted.empty()) {
                placed.push_back(PlacedText{{role, fitted, {left, y, left + size.width, y + size.height}}, font});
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
    return y > metrics.pad ? y - metrics.pad + metrics.titleGap : 0;
}

std::array<int, 4> AxisTitleRoom(const QJ_Figure &figure, const Parts &parts, Texts &texts, const Metrics &metrics)
{
    std::array<int, 4> room = {};
    const int axisTitleHeight = texts.Measure("Ag", TextFont::AxisTitle).height;
    // A figure without axes (a pie) has no axis titles either.
    if (parts.axisTitles && FigureHasAxes(figure)) {
        for (const QJ_AxisSide side : kSides) {
            if (!figure.AxisTitle(side).empty()) {
                room[SideIndex(side)] = axisTitleHeight + metrics.titleGap;
            }
        }
    }
    return room;
}

void PlaceAxisTitles(const QJ_Figure &figure, const std::array<int, 4> &room, const QJ_Rect &plot, const Reach &reach,
                     Texts &texts, const Metrics &metrics, std::vector<PlacedText> &placed)
{
    for (const QJ_AxisSide side : kSides) {
        const int s = SideIndex(side);
        if (room[s] == 0) {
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
        placed.push_back(PlacedText{box, TextFont::AxisTitle});
    }
}

}  // namespace qj_figure
