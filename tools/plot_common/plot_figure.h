// Turns a CSV table and the command line's choices into a figure: scales from the x column's kind,
// axis titles from the column names, one series per y column in palette order.
#pragma once

#include <optional>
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

// The figure of a table without its series: titles, scales, categories and legend as
// QJ_MakePlotFigure sets them for a table with that many series (the columns' values are not read;
// its categories are taken).
QJ_PlotFigure QJ_MakePlotFrame(QJ_CsvChartTable &table, const QJ_PlotOptions &options);

// The heatmap or 2-D histogram of the table (-k heatmap, -k hist2d) added to the frame.
QJ_PlotFigure QJ_AddPlotCells(QJ_PlotFigure frame, QJ_CsvChartTable table, const QJ_PlotOptions &options);
// How values take colours as --cmap, --clim and --logc say.
QJ_ValueColoring QJ_PlotColoring(const QJ_PlotOptions &options);
// Takes the column named by --color-by or --size-by out of the table's y columns; false and the
// reason when there is none.
bool QJ_TakePlotColumn(QJ_CsvChartTable &table, const std::string &column, const QJ_PlotOptions &options,
                       std::optional<QJ_Values> &values, std::string &error);

// The kind series are drawn as.
QJ_SeriesKind QJ_PlotSeriesKind(QJ_PlotKind kind);
// The style of a series of points points.
QJ_SeriesStyle QJ_PlotSeriesStyle(std::size_t points, const QJ_PlotOptions &options);
