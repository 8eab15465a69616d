// Data extents per side and the axis mapping.
#include "qj_divo/figure/figure_data.h"

#include <algorithm>

#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/figure/figure_error_bars.h"
#include "qj_divo/figure/figure_references.h"
#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

void AddPointExtents(const QJ_Figure &figure, const QJ_Series &one, bool withY, std::array<Extent, 4> &extents)
{
    const QJ_Scale xScale(figure.Scale(one.style.xAxis));
    const QJ_Scale yScale(figure.Scale(one.style.yAxis));
    // A point counts where both its values can be shown. The extents of the points that count,
    // added at the end, are what adding each point gives.
    Extent x;
    Extent y;
    // Values beyond the shorter of the two lists have no partner and are ignored.
    const std::size_t count = std::min(one.x.size(), one.y.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double a = one.x[i];
        const double b = one.y[i];
        // Both values must pass: on a Log10 y axis the point (1000, -5) has no place, so its 1000
        // must not widen the x axis either.
        if (xScale.Shows(a) && yScale.Shows(b)) {
            x.min = std::min(x.min, a);
            x.max = std::max(x.max, a);
            y.min = std::min(y.min, b);
            y.max = std::max(y.max, b);
        }
    }
    Extent &xSide = extents[SideIndex(one.style.xAxis)];
    Extent &ySide = extents[SideIndex(one.style.yAxis)];
    if (!x.Empty()) {
        xSide.Add(x.min);
        xSide.Add(x.max);
    }
    // Even with withY false, the y values have already decided which points count towards x.
    if (!y.Empty() && withY) {
        ySide.Add(y.min);
        ySide.Add(y.max);
    }
}

void AddBaselineExtent(const QJ_Figure &figure, const QJ_Series &series, std::array<Extent, 4> &extents)
{
    // A series without values adds no baseline, so it cannot stretch an axis by itself.
    if (QJ_Scale(figure.Scale(series.style.yAxis)).Shows(series.style.baseline) && !series.y.empty()) {
        extents[SideIndex(series.style.yAxis)].Add(series.style.baseline);
    }
}

std::array<Extent, 4> DataExtents(const QJ_Figure &figure, const SeriesLayouts &layouts)
{
    std::array<Extent, 4> extents;
    const auto &series = figure.Series();
    for (int i = 0; i < static_cast<int>(series.size()); ++i) {
        PartOf(series[i].kind).AddExtents(figure, i, layouts, extents);
        AddErrorExtents(figure, i, layouts, extents);
    }
    // References go in before the half slots, which are measured from the ends gathered so far.
    AddReferenceExtents(figure, extents);
    for (const QJ_AxisSide categorySide : kSides) {
        const BarLayout &layout = layouts.Bars(categorySide);
        Extent &x = extents[SideIndex(categorySide)];
        const QJ_Scale xScale(figure.Scale(categorySide));
        // Half a slot on either side, on axes whose slots are equal steps of value.
        if (layout.Members() > 0 && !xScale.IsCategory() && xScale.MapsEvenly() && !x.Empty()) {
            // Lowering the minimum leaves the maximum alone, so the next line still starts from
            // the old one. Bars at 1 to 3 with a slot of 1 give 0.5 to 3.5.
            x.Add(x.min - layout.slot / 2);
            x.Add(x.max + layout.slot / 2);
        }
    }
    return extents;
}

QJ_ChartMapping ChartMappingOf(const QJ_Rect &plot, const AxisMap &x, const AxisMap &y)
{
    // The plot's right and bottom are exclusive, hence the - 1. Each axis divides by its own unit,
    // so values handed to this mapping must go through ChartUnits of the same axis.
    return QJ_ChartMapping(plot.left, plot.top, plot.right - 1, plot.bottom - 1, x.ChartUnits(x.t0), y.ChartUnits(y.t0),
                           x.ChartUnits(x.t1), y.ChartUnits(y.t1));
}

QJ_PixelSpan AxisMap::SpanAlong(bool isVertical, const QJ_Rect &plot)
{
    if (isVertical) {
        // A vertical axis starts at the bottom row and runs up: a plot from top 10 to bottom 110
        // starts at row 109 and is 100 pixels long.
        return {plot.bottom - 1, static_cast<double>(plot.Height()), QJ_PixelDirection::BottomUp};
    }
    return {plot.left, static_cast<double>(plot.Width()), QJ_PixelDirection::LeftToRight};
}

// The ends and the unit are read back from line, which works because line is declared first in the
// struct and so is built first; moving it below them would read an unbuilt scale.
AxisMap::AxisMap(bool isVertical, double mappedMin, double mappedMax, const QJ_Rect &plot)
    : line(QJ_ScaleKind::Linear, mappedMin, mappedMax, SpanAlong(isVertical, plot)),
      vertical(isVertical),
      t0(line.LinearMin()),
      t1(line.LinearMax()),
      unit(line.ChartStep())
{
}

}  // namespace qj_figure
