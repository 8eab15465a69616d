// The grid's layout: the title and legend take their room, the rest is split into tracks by their
// relative sizes, the panels take the shared views and leave out what any of them leaves out,
// and are laid out again with the widest margin on each track edge as their least until the
// margins on every edge agree.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "qj_divo/figure/figure_grid_plan.h"
#include "qj_divo/figure/figure_layout_attempt.h"
#include "qj_divo/figure/figure_legend.h"

namespace qj_figure {

namespace {

// Passes of the layout: each lays every panel out once; a pass ends the solve when the margins on
// every edge agree. Leaving a part out of every panel starts the margins afresh, and that happens
// at most once per droppable part.
constexpr int kGridPasses = 12;

// The edges of count tracks splitting [from, to) by their weights (equal when none are given).
std::vector<int> TrackEdges(int from, int to, const std::vector<double> &weights, int count)
{
    const std::vector<double> sizes =
        weights.empty() ? std::vector<double>(static_cast<std::size_t>(count), 1.0) : weights;
    const double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
    std::vector<int> edges(static_cast<std::size_t>(count) + 1, from);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += sizes[static_cast<std::size_t>(i)];
        edges[static_cast<std::size_t>(i) + 1] = from + static_cast<int>(std::lround((to - from) * (sum / total)));
    }
    edges[static_cast<std::size_t>(count)] = to;
    return edges;
}

std::array<int, 4> MarginsOf(const QJ_FigureLayout &layout)
{
    std::array<int, 4> margins = {};
    margins[SideIndex(QJ_AxisSide::Left)] = layout.plot.left;
    margins[SideIndex(QJ_AxisSide::Top)] = layout.plot.top;
    margins[SideIndex(QJ_AxisSide::Right)] = layout.width - layout.plot.right;
    margins[SideIndex(QJ_AxisSide::Bottom)] = layout.height - layout.plot.bottom;
    return margins;
}

bool RowsOverlap(const QJ_GridPanel &a, const QJ_GridPanel &b)
{
    return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan;
}

bool ColumnsOverlap(const QJ_GridPanel &a, const QJ_GridPanel &b)
{
    return a.column < b.column + b.columnSpan && b.column < a.column + a.columnSpan;
}

bool SharesX(QJ_SharedAxes shared, const QJ_GridPanel &a, const QJ_GridPanel &b)
{
    if (shared == QJ_SharedAxes::All || shared == QJ_SharedAxes::AllX) {
        return true;
    }
    const bool byColumn = shared == QJ_SharedAxes::ColumnX || shared == QJ_SharedAxes::ColumnXRowY;
    return byColumn && a.column == b.column && a.columnSpan == b.columnSpan;
}

bool SharesY(QJ_SharedAxes shared, const QJ_GridPanel &a, const QJ_GridPanel &b)
{
    if (shared == QJ_SharedAxes::All || shared == QJ_SharedAxes::AllY) {
        return true;
    }
    const bool byRow = shared == QJ_SharedAxes::RowY || shared == QJ_SharedAxes::ColumnXRowY;
    return byRow && a.row == b.row && a.rowSpan == b.rowSpan;
}

// Whether a panel sharing x with p lies below it (then p is not the outer panel of its x axis),
// or one sharing y lies to its left.
bool InnerX(const std::vector<QJ_GridPanel> &panels, QJ_SharedAxes shared, std::size_t p)
{
    const QJ_GridPanel &a = panels[p];
    return std::any_of(panels.begin(), panels.end(), [&](const QJ_GridPanel &b) {
        return &b != &a && SharesX(shared, a, b) && b.row >= a.row + a.rowSpan && ColumnsOverlap(a, b);
    });
}

bool InnerY(const std::vector<QJ_GridPanel> &panels, QJ_SharedAxes shared, std::size_t p)
{
    const QJ_GridPanel &a = panels[p];
    return std::any_of(panels.begin(), panels.end(), [&](const QJ_GridPanel &b) {
        return &b != &a && SharesY(shared, a, b) && b.column + b.columnSpan <= a.column && RowsOverlap(a, b);
    });
}

// Every panel sharing the side's axis with another takes the union of the group's views, as
// each panel's first layout chose them; only the outer panels keep the tick labels and title.
// Shared by the whole grid, one outer panel (the first added) keeps the title.
void ShareAxis(const std::vector<QJ_GridPanel> &panels, QJ_SharedAxes shared, QJ_AxisSide side,
               const std::vector<QJ_FigureLayout> &layouts, std::vector<QJ_Figure> &figures)
{
    const bool x = side == QJ_AxisSide::Bottom;
    const auto shares = [&](std::size_t a, std::size_t b) {
        return x ? SharesX(shared, panels[a], panels[b]) : SharesY(shared, panels[a], panels[b]);
    };
    const bool whole = shared == QJ_SharedAxes::All || shared == (x ? QJ_SharedAxes::AllX : QJ_SharedAxes::AllY);
    bool titleKept = false;
    for (std::size_t p = 0; p < panels.size(); ++p) {
        double low = INFINITY;
        double high = -INFINITY;
        int members = 0;
        for (std::size_t q = 0; q < panels.size(); ++q) {
            if ((q == p || shares(p, q)) && !figures[q].Series().empty()) {
                const QJ_AxisTicks &ticks = layouts[q].Axis(side).ticks;
                low = std::min(low, ticks.viewMin);
                high = std::max(high, ticks.viewMax);
                ++members;
            }
        }
        if (members < 2 || !(low < high)) {
            continue;
        }
        figures[p].SetView(side, low, high);
        const bool inner = x ? InnerX(panels, shared, p) : InnerY(panels, shared, p);
        if (inner) {
            figures[p].ShowTickLabels(side, false);
        }
        if (inner || (whole && titleKept)) {
            figures[p].SetAxisTitle(side, {});
        }
        titleKept = titleKept || !inner;
    }
}

QJ_DroppedParts Union(const QJ_DroppedParts &a, const QJ_DroppedParts &b)
{
    return {a.legend || b.legend, a.subtitle || b.subtitle, a.axisTitles || b.axisTitles, a.title || b.title,
            a.tickLabels || b.tickLabels};
}

void LeaveOut(QJ_Figure &figure, const QJ_DroppedParts &dropped)
{
    if (dropped.legend) {
        figure.SetLegend(QJ_LegendPlace::None);
    }
    if (dropped.title) {
        figure.SetTitle({});
    } else if (dropped.subtitle) {
        figure.SetTitle(figure.Title());
    }
    for (const QJ_AxisSide side : kSides) {
        if (dropped.axisTitles) {
            figure.SetAxisTitle(side, {});
        }
        if (dropped.tickLabels) {
            figure.ShowTickLabels(side, false);
        }
    }
}

// The figure of the grid legend: the first series of each name across the panels, in its colour.
QJ_Figure LegendFigure(const QJ_FigureGrid &grid)
{
    QJ_Figure legend;
    legend.SetTheme(grid.Theme());
    std::vector<std::string> names;
    for (const QJ_GridPanel &panel : grid.Panels()) {
        const std::vector<QJ_Series> &series = panel.figure.Series();
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (series[i].name.empty() || std::find(names.begin(), names.end(), series[i].name) != names.end()) {
                continue;
            }
            names.push_back(series[i].name);
            QJ_Series entry = series[i];
            entry.style.color = panel.figure.SeriesColor(static_cast<int>(i));
            legend.AddSeries(std::move(entry));
        }
    }
    return legend;
}

// The grid's title and legend placed; answers the area left for the panels.
QJ_Rect PlaceGridTexts(const QJ_FigureGrid &grid, Texts &texts, const Metrics &metrics, GridPlan &plan)
{
    const int width = grid.Width();
    const int height = grid.Height();
    QJ_Rect area{0, 0, width, height};
    const int least = 4 * texts.FontHeight(TextFont::Tick);
    if (!grid.Title().empty()) {
        const std::string fitted = texts.Fit(grid.Title(), TextFont::Title, InnerWidth(width, metrics));
        const QJ_TextSize size = texts.Measure(fitted, TextFont::Title);
        if (!fitted.empty() && height - metrics.pad - size.height >= least) {
            const int left = (width - size.width) / 2;
            const QJ_Rect box{left, metrics.pad, left + size.width, metrics.pad + size.height};
            plan.texts.push_back({QJ_TextBox{QJ_TextRole::Title, fitted, box, false}, TextFont::Title});
            area.top = box.bottom;
        } else {
            plan.layout.dropped.title = true;
        }
    }
    if (grid.Legend() == QJ_GridLegend::PerPanel) {
        return area;
    }
    plan.legendFigure = LegendFigure(grid);
    const bool below = grid.Legend() == QJ_GridLegend::Below;
    const LegendSize size = MeasureLegend(plan.legendFigure, texts, metrics, below,
                                          below ? InnerWidth(width, metrics) : std::max(1, width / 3));
    if (size.Empty()) {
        return area;
    }
    QJ_Rect box;
    QJ_Rect rest = area;
    if (below) {
        const int left = (width - size.width) / 2;
        box = {left, height - metrics.pad - size.height, left + size.width, height - metrics.pad};
        rest.bottom = box.top - metrics.titleGap;
    } else {
        box = {width - metrics.pad - size.width, area.top + metrics.pad, width - metrics.pad,
               area.top + metrics.pad + size.height};
        rest.right = box.left - metrics.titleGap;
    }
    const bool fits = size.namesFit && box.left >= metrics.pad && box.bottom <= height - metrics.pad &&
                      rest.Width() >= least && rest.Height() >= least;
    if (!fits) {
        plan.layout.dropped.legend = true;
        return area;
    }
    plan.layout.legend = box;
    plan.legend = PlaceLegend(size, box.left, box.top, metrics);
    for (const LegendEntry &entry : plan.legend) {
        plan.texts.push_back(PlacedText{entry.label, TextFont::Legend});
        plan.layout.texts.push_back(entry.label);
    }
    return rest;
}

}  // namespace

GridPlanResult MakeGridPlan(const QJ_FigureGrid &grid, QJ_DeviceContext &device, Texts &texts)
{
    const Metrics metrics(texts.FontHeight(TextFont::Tick), grid.Theme().markerSize);
    GridPlan plan;
    plan.layout.width = grid.Width();
    plan.layout.height = grid.Height();
    const QJ_Rect area = PlaceGridTexts(grid, texts, metrics, plan);
    if (!plan.texts.empty() && plan.texts.front().box.role == QJ_TextRole::Title) {
        plan.layout.texts.insert(plan.layout.texts.begin(), plan.texts.front().box);
    }

    const std::vector<QJ_GridPanel> &panels = grid.Panels();
    const std::vector<int> columns = TrackEdges(area.left, area.right, grid.ColumnWidths(), grid.Columns());
    const std::vector<int> rows = TrackEdges(area.top, area.bottom, grid.RowHeights(), grid.Rows());
    std::vector<QJ_Figure> &figures = plan.figures;
    for (const QJ_GridPanel &panel : panels) {
        QJ_PanelLayout placed;
        placed.box = {columns[static_cast<std::size_t>(panel.column)], rows[static_cast<std::size_t>(panel.row)],
                      columns[static_cast<std::size_t>(panel.column + panel.columnSpan)],
                      rows[static_cast<std::size_t>(panel.row + panel.rowSpan)]};
        placed.box.right = std::max(placed.box.right, placed.box.left + 1);
        placed.box.bottom = std::max(placed.box.bottom, placed.box.top + 1);
        plan.layout.panels.push_back(placed);
        QJ_Figure figure = panel.figure;
        figure.SetSize(placed.box.Width(), placed.box.Height());
        if (grid.Legend() != QJ_GridLegend::PerPanel) {
            figure.SetLegend(QJ_LegendPlace::None);
        }
        figures.push_back(std::move(figure));
    }
    // Only the panels whose figures changed since their last layout are laid out again: a layout
    // reads every point of a panel's data.
    std::vector<QJ_FigureLayout> layouts(figures.size());
    std::vector<bool> stale(figures.size(), true);
    const auto layOut = [&](std::vector<QJ_FigureLayout> &laid) {
        for (std::size_t p = 0; p < figures.size(); ++p) {
            if (stale[p]) {
                laid[p] = figures[p].Layout(device);
                stale[p] = false;
            }
        }
    };
    if (grid.Shared() != QJ_SharedAxes::None) {
        layOut(layouts);
        stale.assign(figures.size(), true);
        ShareAxis(panels, grid.Shared(), QJ_AxisSide::Bottom, layouts, figures);
        ShareAxis(panels, grid.Shared(), QJ_AxisSide::Left, layouts, figures);
    }

    QJ_DroppedParts dropped;
    bool settled = false;
    for (int pass = 0; pass < kGridPasses && !settled; ++pass) {
        layOut(layouts);
        QJ_DroppedParts now = dropped;
        for (const QJ_FigureLayout &layout : layouts) {
            now = Union(now, layout.dropped);
        }
        if (now != dropped) {
            dropped = now;
            for (QJ_Figure &figure : figures) {
                LeaveOut(figure, dropped);
                figure.SetMinimumMargins({});
            }
            stale.assign(figures.size(), true);
            continue;
        }
        // The widest margin on each track edge: the left margins of the panels starting at a
        // column edge, the right ones of those ending there, and likewise for rows.
        std::vector<std::array<int, 4>> widest(std::max(columns.size(), rows.size()));
        const auto edgeOf = [&](std::size_t p, int s) {
            const QJ_GridPanel &panel = panels[p];
            switch (static_cast<QJ_AxisSide>(s)) {
                case QJ_AxisSide::Left:
                    return panel.column;
                case QJ_AxisSide::Right:
                    return panel.column + panel.columnSpan;
                case QJ_AxisSide::Top:
                    return panel.row;
                case QJ_AxisSide::Bottom:
                    break;
            }
            return panel.row + panel.rowSpan;
        };
        for (std::size_t p = 0; p < panels.size(); ++p) {
            const std::array<int, 4> margins = MarginsOf(layouts[p]);
            for (int s = 0; s < 4; ++s) {
                int &edge = widest[static_cast<std::size_t>(edgeOf(p, s))][static_cast<std::size_t>(s)];
                edge = std::max(edge, margins[static_cast<std::size_t>(s)]);
            }
        }
        bool agree = true;
        for (std::size_t p = 0; p < panels.size(); ++p) {
            std::array<int, 4> least = {};
            for (int s = 0; s < 4; ++s) {
                least[static_cast<std::size_t>(s)] =
                    widest[static_cast<std::size_t>(edgeOf(p, s))][static_cast<std::size_t>(s)];
            }
            // A panel whose margins are already the widest keeps its figure and its layout.
            if (least != MarginsOf(layouts[p])) {
                agree = false;
                figures[p].SetMinimumMargins(least);
                stale[p] = true;
            }
        }
        settled = agree;
    }
    if (!settled) {
        layOut(layouts);
    }
    plan.layout.dropped = Union(plan.layout.dropped, dropped);
    for (std::size_t p = 0; p < panels.size(); ++p) {
        plan.layout.panels[p].layout = std::move(layouts[p]);
    }
    return {std::move(plan), {}};
}

}  // namespace qj_figure
