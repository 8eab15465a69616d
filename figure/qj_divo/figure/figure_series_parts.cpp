// The table of parts: the one place that knows which part draws which kind.
#include <algorithm>
#include <array>

#include "qj_divo/figure/series_kinds.h"

namespace qj_figure {

namespace {

struct KindPart {
    QJ_SeriesKind kind;
    const SeriesPart &(*part)();
};

constexpr std::array<KindPart, 18> kParts = {{
    {QJ_SeriesKind::Line, LineSeries},
    {QJ_SeriesKind::Points, PointSeries},
    {QJ_SeriesKind::LinePoints, LinePointSeries},
    {QJ_SeriesKind::Bars, BarSeries},
    {QJ_SeriesKind::StackedBars, StackedBarSeries},
    {QJ_SeriesKind::Bars3D, BoxBarSeries},
    {QJ_SeriesKind::StackedBars3D, StackedBoxBarSeries},
    {QJ_SeriesKind::Area, AreaSeries},
    {QJ_SeriesKind::StackedArea, StackedAreaSeries},
    {QJ_SeriesKind::Band, BandSeries},
    {QJ_SeriesKind::Steps, StepSeries},
    {QJ_SeriesKind::Stems, StemSeries},
    {QJ_SeriesKind::Heatmap, HeatmapSeries},
    {QJ_SeriesKind::HBars, HorizontalBarSeries},
    {QJ_SeriesKind::HStackedBars, HorizontalStackedBarSeries},
    {QJ_SeriesKind::Pie, PieSeries},
    {QJ_SeriesKind::Histogram, HistogramSeries},
    {QJ_SeriesKind::Box, BoxSeries},
}};

}  // namespace

const SeriesPart &PartOf(QJ_SeriesKind kind)
{
    const auto found =
        std::find_if(kParts.begin(), kParts.end(), [kind](const KindPart &entry) { return entry.kind == kind; });
    // A value outside the enumeration draws as a line.
    return found != kParts.end() ? found->part() : LineSeries();
}

QJ_AxisSide CategorySide(const QJ_Series &series)
{
    return PartOf(series.kind).Horizontal() ? series.style.yAxis : series.style.xAxis;
}

QJ_AxisSide ValueSide(const QJ_Series &series)
{
    return PartOf(series.kind).Horizontal() ? series.style.xAxis : series.style.yAxis;
}

bool FigureHasAxes(const QJ_Figure &figure)
{
    const auto &series = figure.Series();
    return series.empty() || std::any_of(series.begin(), series.end(),
                                         [](const QJ_Series &one) { return PartOf(one.kind).Traits().axes; });
}

bool HasLegendEntry(const QJ_Series &series)
{
    return !series.name.empty() && PartOf(series.kind).Traits().axes;
}

}  // namespace qj_figure

QJ_SeriesKindTraits QJ_TraitsOf(QJ_SeriesKind kind)
{
    return qj_figure::PartOf(kind).Traits();
}
