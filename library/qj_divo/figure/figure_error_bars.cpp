// Error bars: each point's anchor pixel (the chart's pixel of a point, or a bar's centre and end),
// its ends along y and x, and the lines and caps between them.
#include "qj_divo/figure/figure_error_bars.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_series_style.h"

namespace qj_figure {

namespace {

// The amount of a column at point i, or NaN where it has none.
double Amount(const QJ_Values &column, std::size_t i)
{
    if (column.empty() || i >= column.size() || !(column[i] >= 0)) {
        return std::nan("");
    }
    return column[i];
}

// Where the bars of one point start: the pixel of its value (x, y), and the y value a bar series'
// bar ends at.
struct Anchor {
    std::size_t index;
    int column;
    int row;
    double x;
    double y;
};

// The anchors of a series: its points' pixels, or for a bar series the centre of each bar's top
// (the end of its value).
std::vector<Anchor> Anchors(const SeriesOnPlan &on)
{
    const QJ_Series &series = on.Series();
    std::vector<Anchor> anchors;
    const QJ_Scale xScale = on.XAxis().Scale();
    const QJ_Scale yScale = on.YAxis().Scale();
    if (!PartOf(series.kind).Traits().bars) {
        anchors.reserve(series.x.size());
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            const double mx = xScale.Linear(series.x[i]);
            const double my = yScale.Linear(series.y[i]);
            if (std::isfinite(mx) && std::isfinite(my)) {
                anchors.push_back({i, on.XAxis().map.Pixel(mx), on.YAxis().map.Pixel(my), series.x[i], series.y[i]});
            }
        }
        return anchors;
    }
    const std::vector<double> *bases = on.plan.Bars(series.style.xAxis).BasesOf(on.index);
    ForEachBarOf(on.figure, on.plan, on.index, [&](const BarRect &bar) {
        const double value = series.y[bar.point] + (bases != nullptr ? (*bases)[bar.point] : 0);
        const double my = yScale.Linear(value);
        if (std::isfinite(my)) {
            anchors.push_back({bar.point, (bar.face.left + bar.face.right - 1) / 2, on.YAxis().map.Pixel(my),
                               series.x[bar.point], value});
        }
    });
    return anchors;
}

// The pixel of a value along an axis, held to [low, high]; an axis that cannot show it (a Log10
// axis and a value not above 0) gives the end its sign points to.
int PixelHeld(const AxisPlan &axis, double value, int low, int high, bool towardsLow)
{
    const double mapped = axis.Scale().Linear(value);
    if (!std::isfinite(mapped)) {
        return towardsLow ? low : high;
    }
    return std::clamp(axis.map.Pixel(mapped), low, high);
}

}  // namespace

void AddErrorExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts, std::array<Extent, 4> &extents)
{
    const QJ_Series &series = figure.Series()[index];
    const QJ_ErrorBars &errors = series.errors;
    if (errors.Empty()) {
        return;
    }
    const QJ_Scale xScale(figure.Scale(series.style.xAxis));
    const QJ_Scale yScale(figure.Scale(series.style.yAxis));
    Extent &x = extents[SideIndex(series.style.xAxis)];
    Extent &y = extents[SideIndex(series.style.yAxis)];
    // A stacked bar's error bar stands at the end of its part of the stack.
    const std::vector<double> *bases = layouts.Bars(series.style.xAxis).BasesOf(index);
    const std::size_t count = std::min(series.x.size(), series.y.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double value = series.y[i] + (bases != nullptr ? (*bases)[i] : 0);
        if (!xScale.Shows(series.x[i]) || !yScale.Shows(value)) {
            continue;
        }
        for (const double end : {value - Amount(errors.yLower, i), value + Amount(errors.yUpper, i)}) {
            if (yScale.Shows(end)) {
                y.Add(end);
            }
        }
        for (const double end : {series.x[i] - Amount(errors.xLower, i), series.x[i] + Amount(errors.xUpper, i)}) {
            if (xScale.Shows(end)) {
                x.Add(end);
            }
        }
    }
}

void DrawErrorBars(const SeriesOnPlan &on, QJ_GDI &gdi)
{
    const QJ_Series &series = on.Series();
    const QJ_ErrorBars &errors = series.errors;
    const QJ_Rect plot = on.plan.layout.plot;
    if (errors.Empty() || plot.Empty() || !on.XAxis().map.Usable() || !on.YAxis().map.Usable()) {
        return;
    }
    const std::vector<Anchor> anchors = Anchors(on);
    const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
    const int halfCap = errors.cap < 0 ? -1 : std::max(2, (errors.cap > 0 ? errors.cap : look.markerSize) / 2);
    const bool dense = anchors.size() > static_cast<std::size_t>(plot.Width());
    const int left = plot.left;
    const int right = plot.right - 1;
    const int top = plot.top;
    const int bottom = plot.bottom - 1;
    SelectPen(gdi, look.color, QJ_PEN_SOLID, 1);
    // Dense: the vertical bars of one column as one line.
    std::vector<std::pair<int, int>> columns(dense ? static_cast<std::size_t>(plot.Width()) : 0, {0, -1});
    for (const Anchor &anchor : anchors) {
        const double lower = Amount(errors.yLower, anchor.index);
        const double upper = Amount(errors.yUpper, anchor.index);
        const bool inside = anchor.column >= left && anchor.column <= right;
        if (inside && (!std::isnan(lower) || !std::isnan(upper))) {
            const int low = std::isnan(lower) ? std::clamp(anchor.row, top, bottom)
                                              : PixelHeld(on.YAxis(), anchor.y - lower, top, bottom, false);
            const int high = std::isnan(upper) ? std::clamp(anchor.row, top, bottom)
                                               : PixelHeld(on.YAxis(), anchor.y + upper, top, bottom, true);
            if (dense) {
                auto &span = columns[static_cast<std::size_t>(anchor.column - left)];
                span = span.second < span.first ? std::pair{high, low}
                                                : std::pair{std::min(span.first, high), std::max(span.second, low)};
            } else {
                gdi.Line(anchor.column, high, anchor.column, low);
                for (const auto &[end, has] :
                     {std::pair{low, !std::isnan(lower)}, std::pair{high, !std::isnan(upper)}}) {
                    if (has && halfCap > 0 && end > top && end < bottom) {
                        gdi.Line(std::max(left, anchor.column - halfCap), end, std::min(right, anchor.column + halfCap),
                                 end);
                    }
                }
            }
        }
        const double before = Amount(errors.xLower, anchor.index);
        const double after = Amount(errors.xUpper, anchor.index);
        if (anchor.row < top || anchor.row > bottom || (std::isnan(before) && std::isnan(after))) {
            continue;
        }
        const int from = std::isnan(before) ? std::clamp(anchor.column, left, right)
                                            : PixelHeld(on.XAxis(), anchor.x - before, left, right, true);
        const int to = std::isnan(after) ? std::clamp(anchor.column, left, right)
                                         : PixelHeld(on.XAxis(), anchor.x + after, left, right, false);
        gdi.Line(from, anchor.row, to, anchor.row);
        for (const auto &[end, has] : {std::pair{from, !std::isnan(before)}, std::pair{to, !std::isnan(after)}}) {
            if (!dense && has && halfCap > 0 && end > left && end < right) {
                gdi.Line(end, std::max(top, anchor.row - halfCap), end, std::min(bottom, anchor.row + halfCap));
            }
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].second >= columns[c].first) {
            const int column = left + static_cast<int>(c);
            gdi.Line(column, columns[c].first, column, columns[c].second);
        }
    }
}

}  // namespace qj_figure
