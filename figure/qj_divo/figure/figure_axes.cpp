// The backgrounds, the plot frame, the axes' ticks, the grid at the major ticks and the zero lines,
// in the theme's colours.
#include <algorithm>
#include <cmath>
#include <optional>

#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

namespace {

// The axis that draws the grid of one direction: the bottom (left) one, or the top (right) one
// when only that is shown.
const AxisPlan *GridAxis(const Plan &plan, QJ_AxisSide first)
{
    // Categories are told apart by their slots; lines through their centres would cross the bars.
    if (plan.Axis(first).Scale().IsCategory()) {
        return nullptr;
    }
    if (plan.Axis(first).shown) {
        return &plan.Axis(first);
    }
    if (plan.Axis(Opposite(first)).shown) {
        return &plan.Axis(Opposite(first));
    }
    return nullptr;
}

void GridLines(QJ_GDI &gdi, const Plan &plan, const AxisPlan &axis, bool minor, QJ_Color color)
{
    const QJ_Rect plot = plan.layout.plot;
    SelectPen(gdi, color, QJ_PEN_SOLID, 1);
    auto line = [&](double value) {
        const double mapped = Mapped(axis.kind, value);
        if (!std::isfinite(mapped)) {
            return;
        }
        const int at = axis.map.Pixel(mapped);
        if (axis.map.vertical) {
            if (at > plot.top - 1 && at < plot.bottom - 1) {
                gdi.Line(plot.left + 1, at, plot.right - 1, at);
            }
        } else if (at > plot.left && at < plot.right) {
            gdi.Line(at, plot.top, at, plot.bottom - 2);
        }
    };
    if (minor) {
        for (const double value : axis.ticks.minor) {
            line(value);
        }
    } else {
        for (const QJ_Tick &tick : axis.ticks.major) {
            line(tick.value);
        }
    }
}

// Where zero lies strictly inside a linear view: its pixel.
std::optional<int> ZeroPixel(const AxisPlan &axis)
{
    const QJ_Scale scale = axis.Scale();
    if (!scale.Shows(0) || scale.IsCategory() || !axis.map.Usable() ||
        !(std::min(axis.map.t0, axis.map.t1) < 0 && std::max(axis.map.t0, axis.map.t1) > 0)) {
        return std::nullopt;
    }
    return axis.map.Pixel(0);
}

}  // namespace

void DrawBackground(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    const int w = plan.layout.width;
    const int h = plan.layout.height;
    SelectPen(gdi, figure.Background(), QJ_PEN_NULL, 1);
    SelectBrush(gdi, figure.Background(), QJ_BRUSH_SOLID);
    loc corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    gdi.FillPoly(4, corners);
    const std::optional<QJ_Color> plotColor = figure.Theme().colors.plotBackground;
    const QJ_Rect plot = plan.layout.plot;
    if (!plotColor || plot.Empty() || !plan.hasAxes) {
        return;
    }
    // Everything the frame encloses, the frame's own pixels (columns plot.left and plot.right,
    // rows plot.top - 1 and plot.bottom - 1) included, so no output background shows between.
    SelectPen(gdi, *plotColor, QJ_PEN_NULL, 1);
    SelectBrush(gdi, *plotColor, QJ_BRUSH_SOLID);
    loc inside[4] = {{plot.left, plot.top - 1},
                     {plot.right + 1, plot.top - 1},
                     {plot.right + 1, plot.bottom},
                     {plot.left, plot.bottom}};
    gdi.FillPoly(4, inside);
}

void DrawGridAndZero(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    if (!plan.hasAxes) {
        return;
    }
    const QJ_ThemeColors &colors = figure.Theme().colors;
    const AxisPlan *xGrid = GridAxis(plan, QJ_AxisSide::Bottom);
    const AxisPlan *yGrid = GridAxis(plan, QJ_AxisSide::Left);
    if (figure.Grid() == QJ_Grid::MajorAndMinor) {
        for (const AxisPlan *axis : {xGrid, yGrid}) {
            if (axis != nullptr) {
                GridLines(gdi, plan, *axis, true, colors.minorGrid);
            }
        }
    }
    if (figure.Grid() != QJ_Grid::None) {
        for (const AxisPlan *axis : {xGrid, yGrid}) {
            if (axis != nullptr) {
                GridLines(gdi, plan, *axis, false, colors.grid);
            }
        }
    }
    if (!figure.ZeroLines()) {
        return;
    }
    const AxisPlan &x = plan.Axis(QJ_AxisSide::Bottom);
    const AxisPlan &y = plan.Axis(QJ_AxisSide::Left);
    const std::optional<int> column = ZeroPixel(x);
    const std::optional<int> row = ZeroPixel(y);
    const QJ_Rect plot = plan.layout.plot;
    if (column && row) {
        // Zero inside both views: the zero row and column of the chart's mapping, as the chart's
        // zero cross draws them.
        const QJ_ChartMapping mapping(plot.left, plot.top, plot.right - 1, plot.bottom - 1, x.map.ChartUnits(x.map.t0),
                                      y.map.ChartUnits(y.map.t0), x.map.ChartUnits(x.map.t1),
                                      y.map.ChartUnits(y.map.t1));
        if (!mapping.Usable()) {
            return;
        }
        SelectPen(gdi, colors.zeroLines, QJ_PEN_SOLID, 1);
        gdi.Line(plot.left, mapping.ZeroRow(), plot.right - 1, mapping.ZeroRow());
        gdi.Line(mapping.ZeroColumn(), plot.top, mapping.ZeroColumn(), plot.bottom - 1);
        return;
    }
    SelectPen(gdi, colors.zeroLines, QJ_PEN_SOLID, 1);
    if (column) {
        gdi.Line(*column, plot.top, *column, plot.bottom - 1);
    }
    if (row) {
        gdi.Line(plot.left, *row, plot.right - 1, *row);
    }
}

void DrawAxes(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi, const Metrics &metrics)
{
    if (!plan.hasAxes) {
        return;
    }
    const QJ_Rect plot = plan.layout.plot;
    SelectPen(gdi, figure.Theme().colors.axes, QJ_PEN_SOLID, 1);
    // The frame: columns plot.left and plot.right, rows plot.top - 1 and plot.bottom - 1, where
    // the ends of the views fall.
    loc frame[5] = {{plot.left, plot.top - 1},
                    {plot.right, plot.top - 1},
                    {plot.right, plot.bottom - 1},
                    {plot.left, plot.bottom - 1},
                    {plot.left, plot.top - 1}};
    gdi.DrawPoly(5, frame, 0);
    for (const QJ_AxisSide side : kSides) {
        const AxisPlan &axis = plan.Axis(side);
        if (!axis.shown || !axis.map.Usable()) {
            continue;
        }
        auto tick = [&](double value, int length) {
            const double mapped = Mapped(axis.kind, value);
            if (!std::isfinite(mapped)) {
                return;
            }
            const int at = axis.map.Pixel(mapped);
            switch (side) {
                case QJ_AxisSide::Bottom:
                    gdi.Line(at, plot.bottom, at, plot.bottom + length - 1);
                    break;
                case QJ_AxisSide::Top:
                    gdi.Line(at, plot.top - 2, at, plot.top - 1 - length);
                    break;
                case QJ_AxisSide::Left:
                    gdi.Line(plot.left - 1, at, plot.left - length, at);
                    break;
                case QJ_AxisSide::Right:
                    gdi.Line(plot.right + 1, at, plot.right + length, at);
                    break;
            }
        };
        for (const double value : axis.ticks.minor) {
            tick(value, std::max(2, metrics.tick / 2));
        }
        for (const QJ_Tick &major : axis.ticks.major) {
            tick(major.value, metrics.tick);
        }
    }
}

}  // namespace qj_figure
