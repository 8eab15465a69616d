// Data extents per side, bar groups and the axis mapping.
#include "qj_divo/figure/figure_data.h"

#include <algorithm>
#include <optional>

#include "qj_divo/chart/chart_mapping.h"

namespace qj_figure {

namespace {

// The smallest distance between distinct finite values of xs, mapped, when they rise (the finite
// ones, in order); nothing when they do not.
std::optional<double> SmallestRisingStep(const std::vector<double> &xs, QJ_ScaleKind kind)
{
    double step = 0;
    bool any = false;
    double previous = 0;
    for (const double x : xs) {
        const double mapped = Mapped(kind, x);
        if (!std::isfinite(mapped)) {
            continue;
        }
        if (any) {
            const double gap = mapped - previous;
            if (gap < 0) {
                return std::nullopt;
            }
            if (gap > 0 && (step == 0 || gap < step)) {
                step = gap;
            }
        }
        previous = mapped;
        any = true;
    }
    return step;
}

// The smallest distance between distinct finite x values of the series, or 1 when there is none.
double SmallestStep(const QJ_Figure &figure, const std::vector<int> &series, QJ_ScaleKind kind)
{
    // Series that share one rising x column (a table's columns as bars) are read in place: a
    // million bars are not copied and sorted to find their slot.
    if (!series.empty()) {
        const std::vector<double> &first = figure.Series()[series.front()].x;
        const bool shared =
            std::all_of(series.begin() + 1, series.end(), [&](int index) { return figure.Series()[index].x == first; });
        if (shared) {
            if (const std::optional<double> rising = SmallestRisingStep(first, kind)) {
                return *rising > 0 ? *rising : 1;
            }
        }
    }
    std::vector<double> xs;
    for (const int index : series) {
        for (const double x : figure.Series()[index].x) {
            const double mapped = Mapped(kind, x);
            if (std::isfinite(mapped)) {
                xs.push_back(mapped);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    double step = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const double gap = xs[i] - xs[i - 1];
        if (gap > 0 && (step == 0 || gap < step)) {
            step = gap;
        }
    }
    return step > 0 ? step : 1;
}

// The positive and negative totals of the stacked series at each x value, added to extent.
void AddStacks(const QJ_Figure &figure, const std::vector<int> &stacked, QJ_ScaleKind xKind, QJ_ScaleKind yKind,
               Extent &extent)
{
    const QJ_Scale xScale(xKind);
    std::vector<double> xs;
    for (const int index : stacked) {
        for (const double x : figure.Series()[index].x) {
            if (xScale.Shows(x)) {
                xs.push_back(x);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<double> positive(xs.size(), 0.0);
    std::vector<double> negative(xs.size(), 0.0);
    for (const int index : stacked) {
        const QJ_Series &series = figure.Series()[index];
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            if (!std::isfinite(series.y[i]) || !xScale.Shows(series.x[i])) {
                continue;
            }
            const std::size_t at =
                static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), series.x[i]) - xs.begin());
            double &total = (series.y[i] < 0 ? negative : positive)[at];
            total += series.y[i];
            // Every part's end counts, so that on a Log10 axis the lowest part shows too.
            if (total > 0) {
                extent.Add(total);
            }
        }
    }
    // Only totals there are count: a stack without negative parts does not reach below zero, which
    // a Log10 axis could not show.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (positive[i] > 0) {
            extent.Add(positive[i]);
        }
        if (negative[i] < 0 && QJ_Scale(yKind).Shows(negative[i])) {
            extent.Add(negative[i]);
        }
    }
}

}  // namespace

BarGroups GroupBars(const QJ_Figure &figure, QJ_AxisSide xSide)
{
    BarGroups groups;
    const auto &series = figure.Series();
    for (int i = 0; i < static_cast<int>(series.size()); ++i) {
        if (series[i].style.xAxis != xSide || !IsBar(series[i].kind)) {
            continue;
        }
        (IsStacked(series[i].kind) ? groups.stacked : groups.grouped).push_back(i);
    }
    const QJ_ScaleKind kind = figure.Scale(xSide);
    if (!QJ_Scale(kind).IsCategory()) {
        std::vector<int> all = groups.grouped;
        all.insert(all.end(), groups.stacked.begin(), groups.stacked.end());
        groups.slot = SmallestStep(figure, all, kind);
    }
    return groups;
}

std::array<BarGroups, 2> GroupAllBars(const QJ_Figure &figure)
{
    return {GroupBars(figure, QJ_AxisSide::Bottom), GroupBars(figure, QJ_AxisSide::Top)};
}

std::array<Extent, 4> DataExtents(const QJ_Figure &figure, const std::array<BarGroups, 2> &allGroups)
{
    std::array<Extent, 4> extents;
    const auto &series = figure.Series();
    for (const QJ_Series &one : series) {
        const QJ_Scale xScale(figure.Scale(one.style.xAxis));
        const QJ_Scale yScale(figure.Scale(one.style.yAxis));
        // A point counts where both its values can be shown. The extents of the points that count,
        // added at the end, are what adding each point gives.
        Extent x;
        Extent y;
        const std::size_t count = std::min(one.x.size(), one.y.size());
        for (std::size_t i = 0; i < count; ++i) {
            const double a = one.x[i];
            const double b = one.y[i];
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
        if (!y.Empty() && !IsStacked(one.kind)) {
            ySide.Add(y.min);
            ySide.Add(y.max);
        }
        if (IsBar(one.kind) && yScale.Shows(0) && !one.y.empty()) {
            ySide.Add(0);
        }
    }
    for (const QJ_AxisSide xSide : {QJ_AxisSide::Bottom, QJ_AxisSide::Top}) {
        const BarGroups &groups = allGroups[xSide == QJ_AxisSide::Bottom ? 0 : 1];
        if (groups.Members() == 0) {
            continue;
        }
        Extent &x = extents[SideIndex(xSide)];
        const QJ_ScaleKind xKind = figure.Scale(xSide);
        const QJ_Scale xScale(xKind);
        // Half a slot on either side, on axes whose slots are equal steps of value.
        if (!xScale.IsCategory() && xScale.MapsEvenly() && !x.Empty()) {
            x.Add(x.min - groups.slot / 2);
            x.Add(x.max + groups.slot / 2);
        }
        if (!groups.stacked.empty()) {
            const QJ_AxisSide ySide = series[groups.stacked.front()].style.yAxis;
            AddStacks(figure, groups.stacked, xKind, figure.Scale(ySide), extents[SideIndex(ySide)]);
        }
    }
    return extents;
}

QJ_PixelSpan AxisMap::SpanAlong(bool isVertical, const QJ_Rect &plot)
{
    if (isVertical) {
        return {plot.bottom - 1, static_cast<double>(plot.Height()), QJ_PixelDirection::BottomUp};
    }
    return {plot.left, static_cast<double>(plot.Width()), QJ_PixelDirection::LeftToRight};
}

AxisMap::AxisMap(bool isVertical, double mappedMin, double mappedMax, const QJ_Rect &plot)
    : line(QJ_ScaleKind::Linear, mappedMin, mappedMax, SpanAlong(isVertical, plot)),
      vertical(isVertical),
      t0(line.LinearMin()),
      t1(line.LinearMax()),
      unit(line.ChartStep())
{
}

}  // namespace qj_figure
