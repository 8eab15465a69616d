// Filling the region between two edges: each piece mapped on the chart's columns and rows, its
// edges reduced per column when dense, cut to the plot area and filled as one polygon.
#include "qj_divo/figure/figure_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/device/clip.h"
#include "qj_divo/figure/figure_ink.h"

namespace qj_figure {

namespace {

// An edge in chart units: the values as the axis maps them.
std::vector<double> ChartUnits(const AxisPlan &axis, std::span<const double> values)
{
    // A value the scale cannot map comes out non-finite, and FillRegion later treats it as a gap.
    const QJ_Scale scale = axis.Scale();
    std::vector<double> mapped(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        mapped[i] = axis.map.ChartUnits(scale.Linear(values[i]));
    }
    return mapped;
}

// The pixels of one edge of a piece, reduced per column when it has more points than columns.
void EdgePixels(const QJ_ChartMapping &mapping, std::span<const double> x, std::span<const double> y, bool reduce,
                QJ_ReducedLine &scratch, std::vector<loc> &out)
{
    out.clear();
    if (reduce) {
        // x and y now view scratch's own storage, so the pixels must be copied to out before
        // scratch is reduced into again; FillRegion shares one scratch between both edges.
        QJ_ReduceLine(x, y, mapping, scratch);
        x = scratch.x;
        y = scratch.y;
    }
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        out.emplace_back(mapping.Column(x[i]), mapping.Row(y[i]));
    }
}

}  // namespace

QJ_Color FillColor(QJ_Color series)
{
    return series.Lighter(0.55);
}

// Works in three steps: map all edges to chart units, find each unbroken run of present points,
// then turn the run into a closed ring, clip it and fill it.
void FillRegion(QJ_GDI &gdi, const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const FillEdges &edges,
                QJ_Color color)
{
    const QJ_Rect plot = plan.layout.plot;
    if (edges.x.empty() || plot.Empty() || !xAxis.map.Usable() || !yAxis.map.Usable()) {
        return;
    }
    const std::vector<double> x = ChartUnits(xAxis, edges.x);
    const std::vector<double> upper = ChartUnits(yAxis, edges.upper);
    const std::vector<double> lower = ChartUnits(yAxis, edges.lower);
    const QJ_ChartMapping mapping = ChartMappingOf(plot, xAxis.map, yAxis.map);
    const QJ_Scale yScale = yAxis.Scale();
    // A baseline the scale shows may still lie outside the current view; its row is then beyond
    // the plot and the clipping below cuts it off.
    const int baselineRow = yScale.Shows(edges.baseline)
                                ? mapping.Row(yAxis.map.ChartUnits(yScale.Linear(edges.baseline)))
                                : plot.bottom - 1;
    const bool withLower = !lower.empty();
    // With no lower edge the upper size stands in for it, so it cannot shorten the result: 10 x
    // values, 8 upper and no lower give min(10, 8, 8) = 8.
    const std::size_t count = std::min({x.size(), upper.size(), withLower ? lower.size() : upper.size()});
    // A device context that observes calls gets every point; reduction is kept for output that is
    // only drawn.
    const bool onlyDraws = !gdi.deviceContext->ObservesCalls();
    const std::size_t denseFrom = QJ_ReducedPointsPerColumn * static_cast<std::size_t>(plot.Width());
    // The rectangle's right and bottom are exclusive, the clip box's edges are the last pixels
    // inside, hence the - 1.
    const QJ_ClipBox box{static_cast<double>(plot.left), static_cast<double>(plot.top),
                         static_cast<double>(plot.right - 1), static_cast<double>(plot.bottom - 1)};

    SelectPen(gdi, color, QJ_PEN_NULL, 1);
    SelectBrush(gdi, color, QJ_BRUSH_SOLID);
    QJ_ReducedLine scratch;
    std::vector<loc> top;
    std::vector<loc> bottom;
    std::vector<loc> polygon;
    std::vector<QJ_PointD> clipped;
    std::vector<QJ_PointD> clipScratch;
    const auto present = [&](std::size_t i) {
        return std::isfinite(x[i]) && std::isfinite(upper[i]) && (!withLower || std::isfinite(lower[i]));
    };
    std::size_t i = 0;
    while (i < count) {
        if (!present(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        // The point at i is present, so the run holds at least one point and top.front() and
        // top.back() below have something to return.
        while (end < count && present(end)) {
            ++end;
        }
        const std::size_t length = end - i;
        const bool reduce = onlyDraws && length > denseFrom;
        const std::span<const double> xs(x.data() + i, length);
        EdgePixels(mapping, xs, {upper.data() + i, length}, reduce, scratch, top);
        if (withLower) {
            EdgePixels(mapping, xs, {lower.data() + i, length}, reduce, scratch, bottom);
        } else {
            // A flat baseline needs just two corners, listed left to right like a real lower edge
            // so that the reversal below suits both.
            bottom = {loc(top.front().x, baselineRow), loc(top.back().x, baselineRow)};
        }
        polygon.assign(top.begin(), top.end());
        // The lower edge is appended backwards to make one ring: top A B C and bottom D E F give A
        // B C F E D. In forward order the sides would cross.
        polygon.insert(polygon.end(), bottom.rbegin(), bottom.rend());
        QJ_ClipPolygon(box, polygon.data(), static_cast<int>(polygon.size()), 0, clipped, clipScratch);
        // Fewer than three corners enclose no area, as when the whole piece lies outside the plot.
        if (clipped.size() >= 3) {
            polygon.clear();
            for (const QJ_PointD &point : clipped) {
                polygon.emplace_back(static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)));
            }
            gdi.FillPoly(static_cast<int>(polygon.size()), polygon.data());
        }
        // end is either count or a missing point, so the loop always moves on.
        i = end;
    }
}

}  // namespace qj_figure

namespace qj_figure {

// Counts are added to what covered already holds, so the caller sizes it to boxes and several
// series can share it. Points are tested one by one; the stretch between neighbours is not.
void AddRegionCoverage(const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const FillEdges &edges,
                       const std::vector<QJ_Rect> &boxes, std::vector<long long> &covered)
{
    if (!xAxis.map.Usable() || !yAxis.map.Usable()) {
        return;
    }
    const QJ_Scale xScale = xAxis.Scale();
    const QJ_Scale yScale = yAxis.Scale();
    const double baseline = yScale.Shows(edges.baseline) ? yAxis.map.Exact(yScale.Linear(edges.baseline))
                                                         : static_cast<double>(plan.layout.plot.bottom);
    const std::size_t count = std::min(edges.x.size(), edges.upper.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double x = xAxis.map.Exact(xScale.Linear(edges.x[i]));
        const double top = yAxis.map.Exact(yScale.Linear(edges.upper[i]));
        const double bottom = edges.lower.empty() ? baseline : yAxis.map.Exact(yScale.Linear(edges.lower[i]));
        if (!std::isfinite(x) || !std::isfinite(top) || !std::isfinite(bottom)) {
            continue;
        }
        // Rows grow downwards and the edges may cross, so the stretch is put in order first: top
        // 80 and bottom 30 become 30 to 80.
        const double low = std::min(top, bottom);
        const double high = std::max(top, bottom);
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const QJ_Rect &box = boxes[b];
            // For a box with rows 10 to 20, a stretch from 5 to 12 counts (12 >= 10, 5 < 20),
            // while one from 20 to 30 does not.
            if (x >= box.left && x < box.right && high >= box.top && low < box.bottom) {
                ++covered[b];
            }
        }
    }
}

void DrawRegionSwatch(QJ_GDI &gdi, const QJ_Rect &box, QJ_Color series, bool line, int lineWidth)
{
    // The upper third stays empty: a box from row 0 to 12 is filled from row 4 to row 10.
    const int top = box.top + box.Height() / 3;
    loc corners[4] = {
        {box.left + 1, top}, {box.right - 2, top}, {box.right - 2, box.bottom - 2}, {box.left + 1, box.bottom - 2}};
    const QJ_Color fill = FillColor(series);
    SelectPen(gdi, fill, QJ_PEN_NULL, 1);
    SelectBrush(gdi, fill, QJ_BRUSH_SOLID);
    gdi.FillPoly(4, corners);
    if (line) {
        // The fill selected a null pen, so the line needs its own, and it comes after the fill to
        // stay visible.
        SelectPen(gdi, series, QJ_PEN_SOLID, lineWidth);
        gdi.Line(box.left + 1, top, box.right - 2, top);
    }
}

}  // namespace qj_figure
