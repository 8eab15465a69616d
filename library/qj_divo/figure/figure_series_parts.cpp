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

constexpr std::array<KindPart, 14> kParts = {{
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

}  // namespace qj_figure

QJ_SeriesKindTraits QJ_TraitsOf(QJ_SeriesKind kind)
{
    return qj_figure::PartOf(kind).Traits();
}
