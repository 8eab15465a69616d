// qj_plot's plot of a regular file in bounded memory: a first read finds each series' extreme
// points, the figure is laid out from them (its plot area and axes depend only on the extents and
// the texts), a second read reduces each series over the pixel columns of that plot area as the
// figure reduces lines and counts the legend corners' coverage, and each output gets a figure of
// the reduced series that draws the pixels of the whole table. Memory follows the plot's width and
// the series, not the rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot_figure.h"
#include "plot_options.h"
#include "qj_divo/csv/csv_chart_reader.h"

enum class QJ_StreamOutcome {
    Drawn,       // figures holds one figure per output path
    Failed,      // reading or making the figure failed: read.error, or plot.error
    NotStreamed  // this table or these outputs are drawn from the whole table (read it so)
};

struct QJ_StreamedPlot {
    QJ_StreamOutcome outcome = QJ_StreamOutcome::NotStreamed;
    QJ_CsvResult read;               // the read's answer; its table holds the names and kinds, no values
    QJ_PlotFigure plot;              // plot.ok false with plot.error when the table cannot be drawn as asked
    std::vector<QJ_Figure> figures;  // one per output path, in their order
};

// Whether options ask for a plot that is streamed: lines from a regular file.
bool QJ_PlotStreams(const QJ_PlotOptions &options);

// Reads options.input twice as reading says and makes the figures. beforeTexts, when given, is
// called after the first read, before any text is measured (qj_plot waits there for the fonts it
// loads on a thread of its own while the first read runs).
QJ_StreamedPlot QJ_StreamPlot(const QJ_PlotOptions &options, QJ_CsvChartOptions reading,
                              const std::function<void()> &beforeTexts = {});
