// The figure's mapping of a series as its line reduction sees it, from a layout: for a caller that
// reduces a line it never holds whole (rows read from a file in pieces) and must keep exactly the
// points the figure's own reduction keeps (QJ_ReduceLine, QJ_LineReducer).
#pragma once

#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/figure/qj_figure_layout.h"
#include "qj_divo/scales/qj_scale_map.h"

// The pixel mapping the chart draws a series against the x and y axes of layout with, and so the
// columns its line is reduced on: the plot's columns and rows over the views' ends in the chart
// units QJ_FigureChartUnits gives.
QJ_ChartMapping QJ_FigureChartMapping(const QJ_FigureLayout &layout, QJ_AxisSide xSide, QJ_AxisSide ySide);

// How the figure turns data values of one axis into the chart units it hands its lines to the
// chart in: log10 of them on a Log10 axis (NaN for values <= 0), halved for views wider than the
// largest double.
struct QJ_FigureChartUnits {
    QJ_ScaleKind kind = QJ_ScaleKind::Linear;
    double unit = 1;
    double operator()(double value) const { return QJ_Scale::LinearOf(kind, value) / unit; }
};
QJ_FigureChartUnits QJ_FigureChartUnitsOf(const QJ_FigureLayout &layout, QJ_AxisSide side);

// The axis on side as the figure maps it onto the plot: a linear scale over its mapped values
// (QJ_Scale::LinearOf), whose ExactPixelOfLinear is the pixel a value is counted at.
QJ_Scale QJ_FigureAxisLine(const QJ_FigureLayout &layout, QJ_AxisSide side);
