// The gallery of example charts: what each picture shows and the function that makes its figure.
#pragma once

#include <vector>

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/figure/qj_figure_grid.h"

// One picture of the gallery: a figure of width x height pixels.
struct GalleryChart {
    const char *name;  // file name without extension
    const char *title;
    const char *caption;  // one sentence for the index page
    int width;
    int height;
    QJ_Figure (*make)(int width, int height);
    // A picture of several panels is made by this instead (make is then null).
    QJ_FigureGrid (*makeGrid)(int width, int height) = nullptr;
};

// Every picture, in the order of the index page.
const std::vector<GalleryChart> &GalleryCharts();

QJ_Figure LineChart(int width, int height);
QJ_Figure MarkerCatalogue(int width, int height);
QJ_Figure ClusteredBars(int width, int height);
QJ_Figure ClusteredBars3D(int width, int height);
QJ_Figure StackedBars(int width, int height);
QJ_Figure StackedBars3D(int width, int height);
QJ_Figure CalendarYears(int width, int height);
QJ_Figure CalendarMonths(int width, int height);
QJ_Figure CalendarDays(int width, int height);
QJ_Figure FourAxes(int width, int height);
QJ_Figure PointColors(int width, int height);
QJ_Figure MillionPoints(int width, int height);
QJ_Figure LogScale(int width, int height);
QJ_Figure LegendUpperRight(int width, int height);
QJ_Figure LegendUpperLeft(int width, int height);
QJ_Figure LegendLowerLeft(int width, int height);
QJ_Figure LegendLowerRight(int width, int height);
QJ_Figure LegendOutsideRight(int width, int height);
QJ_Figure LegendOutsideBottom(int width, int height);
QJ_Figure Scripts(int width, int height);
QJ_Figure HourAxis(int width, int height);
QJ_Figure TurnedCategories(int width, int height);
QJ_Figure LogWithinADecade(int width, int height);
QJ_Figure FormatsReversedSymLog(int width, int height);
QJ_Figure CorrelationMatrix(int width, int height);
QJ_Figure CalendarHeatmap(int width, int height);
QJ_Figure Spectrogram(int width, int height);
QJ_Figure ColoredSizedScatter(int width, int height);
QJ_Figure BandUnderLine(int width, int height);
QJ_Figure EnergyMix(int width, int height);
QJ_Figure StepsAndStems(int width, int height);
QJ_Figure ErrorBars(int width, int height);
QJ_FigureGrid PanelsWithSpan(int width, int height);
QJ_Figure OverlaidHistograms(int width, int height);
QJ_Figure StackedHistogram(int width, int height);
QJ_Figure BoxesAndViolins(int width, int height);
// The same charts in the dark and the print theme.
QJ_Figure LineChartDark(int width, int height);
QJ_Figure LineChartPrint(int width, int height);
QJ_Figure ClusteredBarsDark(int width, int height);
QJ_Figure ClusteredBarsPrint(int width, int height);
QJ_Figure LegendUpperRightDark(int width, int height);
QJ_Figure LegendUpperRightPrint(int width, int height);
QJ_Figure BudgetPie(int width, int height);
QJ_Figure BrowserDonut(int width, int height);
QJ_Figure LongNamedHorizontalBars(int width, int height);
