// The parts of the series kinds, one function a kind; the table in figure_series_parts.cpp gives
// each QJ_SeriesKind its part.
#pragma once

#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

const SeriesPart &LineSeries();
const SeriesPart &PointSeries();
const SeriesPart &LinePointSeries();
const SeriesPart &BarSeries();
const SeriesPart &StackedBarSeries();
const SeriesPart &BoxBarSeries();
const SeriesPart &StackedBoxBarSeries();
const SeriesPart &AreaSeries();
const SeriesPart &StackedAreaSeries();
const SeriesPart &BandSeries();
const SeriesPart &StepSeries();
const SeriesPart &StemSeries();
const SeriesPart &HeatmapSeries();
const SeriesPart &HorizontalBarSeries();
const SeriesPart &HorizontalStackedBarSeries();
const SeriesPart &PieSeries();
const SeriesPart &HistogramSeries();
const SeriesPart &BoxSeries();

}  // namespace qj_figure
