// The line mapping of a layout, built from the axis maps the figure draws with.
#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/qj_figure_line_columns.h"

namespace {

// Rebuilds axis maps from a finished layout, with nothing kept between calls. The ends of the view
// go through the axis' kind first, so the map's line runs over mapped values and not over data
// values.
qj_figure::AxisMap MapOf(const QJ_FigureLayout &layout, QJ_AxisSide side)
{
    const QJ_AxisLayout &axis = layout.Axis(side);
    return qj_figure::AxisMap(!qj_figure::IsHorizontal(side), qj_figure::Mapped(axis.kind, axis.ticks.viewMin),
                              qj_figure::Mapped(axis.kind, axis.ticks.viewMax), layout.plot);
}

}  // namespace

QJ_ChartMapping QJ_FigureChartMapping(const QJ_FigureLayout &layout, QJ_AxisSide xSide, QJ_AxisSide ySide)
{
    return qj_figure::ChartMappingOf(layout.plot, MapOf(layout, xSide), MapOf(layout, ySide));
}

QJ_FigureChartUnits QJ_FigureChartUnitsOf(const QJ_FigureLayout &layout, QJ_AxisSide side)
{
    // The kind goes with the unit because the unit belongs to a map built from mapped ends.
    return {layout.Axis(side).kind, MapOf(layout, side).unit};
}

QJ_Scale QJ_FigureAxisLine(const QJ_FigureLayout &layout, QJ_AxisSide side)
{
    return MapOf(layout, side).line;
}
