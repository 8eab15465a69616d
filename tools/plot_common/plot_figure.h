// Turns a CSV table and the command line's choices into a figure: scales from the x column's kind,
// axis titles from the column names, one series per y column in palette order.
#pragma once

#include <string>

#include "plot_options.h"
#include "qj_divo/csv/csv_chart_reader.h"
#include "qj_divo/figure/qj_figure.h"

struct QJ_PlotFigure {
    bool ok = false;
    std::string error;  // why the table cannot be drawn as asked
    QJ_Figure figure;
};

// How the command line's choices read the table: delimiter, header and the x and y columns.
QJ_CsvChartOptions QJ_PlotReading(const QJ_PlotOptions &options);

// Moves the table's columns into the figure.
QJ_PlotFigure QJ_MakePlotFigure(QJ_CsvChartTable table, const QJ_PlotOptions &options);
