// The panels qj_plot draws with --facet (one per distinct value of a column) or --panels (one per y
// column): a grid of figures made as one table's figure is, sharing their axes.
#pragma once

#include <string>

#include "plot_options.h"
#include "qj_divo/csv/csv_chart_reader.h"
#include "qj_divo/figure/qj_figure_grid.h"

struct QJ_PlotGrid {
    bool ok = false;
    std::string error;     // why the table cannot be drawn as asked
    bool located = false;  // the error names its place (FILE:LINE:COLUMN)
    QJ_FigureGrid grid;
};

// --facet: reads the whole table at the input (any column kinds; FILE:LINE:COLUMN errors as the
// reader words them, other errors after the input's name) and makes one panel per value of the facet column. The y
// columns are those asked for, or every column of numbers but x and the facet.
QJ_PlotGrid QJ_MakeFacetGrid(const QJ_PlotOptions &options);

// --panels: one panel per y column of the table read for the chart.
QJ_PlotGrid QJ_MakePanelsGrid(QJ_CsvChartTable table, const QJ_PlotOptions &options);
