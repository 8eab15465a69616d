// Traces: a series drawn through QJ_Chart as its line and its markers in its colours, its swatch,
// the legend boxes it covers and its point nearest a pixel.
#include "qj_divo/figure/series_trace.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/device/clip.h"
#include "qj_divo/figure/figure_clip.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_series_style.h"
#include "qj_divo/figure/qj_legend_coverage.h"

namespace qj_figure {

namespace {

// The values as the axis maps them, in its chart units.
std::vector<double> MappedValues(const AxisPlan &axis, std::span<const double> values)
{
    std::vector<double> mapped(values.size());
    const QJ_Scale scale = axis.Scale();
    for (std::size_t i = 0; i < values.size(); ++i) {
        mapped[i] = axis.map.ChartUnits(scale.Linear(values[i]));
    }
    return mapped;
}

// Whether the values must be mapped before the chart takes them.
bool Remapped(const AxisPlan &axis)
{
    return !axis.Scale().MapsEvenly() || axis.map.unit != 1;
}

// Three ints per point, red, green and blue, as the chart takes per-point colours.
std::unique_ptr<QJ_List> PointColorList(const std::vector<QJ_Color> &colors)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr,
                                          static_cast<int>(std::min<std::size_t>(colors.size() * 3, 1024)));
    for (const QJ_Color &color : colors) {
        list->Add(color.r());
        list->Add(color.g());
        list->Add(color.b());
    }
    return list;
}

// One pass of a series through a chart of its own: the line (marker code 0) or the markers.
void PlotPass(QJ_GDI &gdi, const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const SeriesLook &look,
              bool line, std::span<const double> x, std::span<const double> y, QJ_List *pointColors)
{
    const QJ_Rect plot = plan.layout.plot;
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(plot.left, plot.top, plot.right - 1, plot.bottom - 1);
    chart.SetDivoScale(xAxis.map.ChartUnits(xAxis.map.t0), yAxis.map.ChartUnits(yAxis.map.t0),
                       xAxis.map.ChartUnits(xAxis.map.t1), yAxis.map.ChartUnits(yAxis.map.t1));
    auto marker = std::make_unique<QJ_StandardMarker>(&gdi);
    marker->SetMarkerSize(look.markerSize);
    auto connector = std::make_unique<QJ_StandardConnector>(&gdi, look.lineWidth);
    QJ_StandardMarker *markerStyles = marker.get();
    QJ_StandardConnector *connectorStyles = connector.get();
    chart.SetMarker(marker.release());
    chart.SetConnector(connector.release());
    chart.AddSeriesStyle(line ? 0 : look.markerCode, line ? CONNECTOR_LINE : CONNECTOR_NONE);
    markerStyles->SetColor(static_cast<int>(look.markerPen.Colorref()), static_cast<int>(look.color.Colorref()), 1);
    connectorStyles->SetColor(look.color.Colorref(), look.color.Colorref(), 1);
    chart.pointColors = pointColors;
    // The chart sets its pens and brushes from colour values: a translucent series colour reaches
    // them as the drawing object's alpha.
    const int kept = gdi.alpha;
    gdi.SetAlpha(look.color.a());
    chart.PlotData(0, x.data(), y.data(), static_cast<int>(x.size()), nullptr);
    gdi.SetAlpha(kept);
}

// A series' line: reduced first where it has more points than its pixel columns can show and the
// device only draws, on the columns the chart will map it to (QJ_ReduceLine), so it paints the same
// pixels with a few points per column whatever its length.
void PlotLine(QJ_GDI &gdi, const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const SeriesLook &look,
              std::span<const double> x, std::span<const double> y)
{
    const QJ_Rect plot = plan.layout.plot;
    const bool dense = x.size() > QJ_ReducedPointsPerColumn * static_cast<std::size_t>(std::max(plot.Width(), 0));
    if (!dense || gdi.deviceContext->ObservesCalls()) {
        PlotPass(gdi, plan, xAxis, yAxis, look, true, x, y, nullptr);
        return;
    }
    const QJ_ChartMapping mapping = ChartMappingOf(plot, xAxis.map, yAxis.map);
    QJ_ReducedLine reduced;
    QJ_ReduceLine(x, y, mapping, reduced);
    PlotPass(gdi, plan, xAxis, yAxis, look, true, reduced.x, reduced.y, nullptr);
}

// The pixel of a point as a fraction, or false for a point its axes cannot show.
bool PixelOf(const AxisPlan &xAxis, const AxisPlan &yAxis, double x, double y, double &px, double &py)
{
    const double mx = Mapped(xAxis.kind, x);
    const double my = Mapped(yAxis.kind, y);
    if (!std::isfinite(mx) || !std::isfinite(my)) {
        return false;
    }
    px = xAxis.map.Exact(mx);
    py = yAxis.map.Exact(my);
    return true;
}

}  // namespace

namespace {

// The values of a series as the chart takes them: mapped where the axis changes them (logarithmic
// axes, views wider than the largest double), else the series' own, so a series of millions of
// points is not copied.
struct ChartValues {
    std::vector<double> mappedX;
    std::vector<double> mappedY;
    std::span<const double> x;
    std::span<const double> y;

    ChartValues(const AxisPlan &xAxis, const AxisPlan &yAxis, std::span<const double> xs, std::span<const double> ys)
    {
        if (Remapped(xAxis)) {
            mappedX = MappedValues(xAxis, xs);
        }
        if (Remapped(yAxis)) {
            mappedY = MappedValues(yAxis, ys);
        }
        x = Remapped(xAxis) ? std::span<const double>(mappedX) : xs;
        y = Remapped(yAxis) ? std::span<const double>(mappedY) : ys;
    }
};

bool Drawable(const SeriesOnPlan &on, std::span<const double> x)
{
    return !x.empty() && on.XAxis().map.Usable() && on.YAxis().map.Usable();
}

bool FixedView(const SeriesOnPlan &on)
{
    const QJ_Series &series = on.Series();
    return on.figure.View(series.style.xAxis).has_value() || on.figure.View(series.style.yAxis).has_value();
}

Window ChartWindow(const AxisPlan &xAxis, const AxisPlan &yAxis)
{
    return {xAxis.map.ChartUnits(xAxis.map.t0), xAxis.map.ChartUnits(xAxis.map.t1), yAxis.map.ChartUnits(yAxis.map.t0),
            yAxis.map.ChartUnits(yAxis.map.t1)};
}

// The markers of a series sized by value: the points of each size through one chart pass of
// that size, in their own colours.
void DrawSizedMarkers(const SeriesOnPlan &on, const SeriesLook &look, std::span<const double> x,
                      std::span<const double> y, QJ_GDI &gdi)
{
    const QJ_Series &series = on.Series();
    const std::vector<int> sizes = QJ_MarkerSizes(series.sizes, look.markerSize);
    const std::vector<QJ_Color> &pointColors = series.style.pointColors;
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Larger markers first, so that the small ones stay visible on top; one pass per size.
    std::stable_sort(order.begin(), order.end(),
                     [&sizes](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    const Window window = ChartWindow(on.XAxis(), on.YAxis());
    const bool fixed = FixedView(on);
    std::size_t start = 0;
    while (start < order.size()) {
        std::size_t end = start;
        std::vector<double> px;
        std::vector<double> py;
        std::vector<QJ_Color> colors;
        while (end < order.size() && sizes[order[end]] == sizes[order[start]]) {
            const std::size_t i = order[end++];
            if (fixed && !window.Inside(x[i], y[i])) {
                continue;
            }
            px.push_back(x[i]);
            py.push_back(y[i]);
            colors.push_back(i < pointColors.size() ? pointColors[i] : look.color);
        }
        SeriesLook sized = look;
        sized.markerSize = sizes[order[start]];
        const std::unique_ptr<QJ_List> list = PointColorList(colors);
        PlotPass(gdi, on.plan, on.XAxis(), on.YAxis(), sized, false, px, py,
                 pointColors.empty() ? nullptr : list.get());
        start = end;
    }
}

}  // namespace

void DrawTraceLine(const SeriesOnPlan &on, std::span<const double> xs, std::span<const double> ys, bool ownPoints,
                   QJ_GDI &gdi)
{
    if (!Drawable(on, xs)) {
        return;
    }
    const AxisPlan &xAxis = on.XAxis();
    const AxisPlan &yAxis = on.YAxis();
    const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
    const ChartValues values(xAxis, yAxis, xs, ys);
    const std::vector<QJ_Color> &pointColors = on.Series().style.pointColors;
    if (FixedView(on)) {
        const ClippedSeries cut = LineInside(values.x, values.y, ChartWindow(xAxis, yAxis));
        // Cut lines gain points, so per-point colours no longer line up: the series colour.
        PlotLine(gdi, on.plan, xAxis, yAxis, look, cut.x, cut.y);
    } else if (ownPoints && !pointColors.empty()) {
        // Every point has a colour of its own: no point may be left out.
        const std::unique_ptr<QJ_List> colors = PointColorList(pointColors);
        PlotPass(gdi, on.plan, xAxis, yAxis, look, true, values.x, values.y, colors.get());
    } else {
        PlotLine(gdi, on.plan, xAxis, yAxis, look, values.x, values.y);
    }
}

void DrawTraceMarkers(const SeriesOnPlan &on, std::span<const double> xs, std::span<const double> ys, QJ_GDI &gdi)
{
    if (!Drawable(on, xs)) {
        return;
    }
    const AxisPlan &xAxis = on.XAxis();
    const AxisPlan &yAxis = on.YAxis();
    const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
    const ChartValues values(xAxis, yAxis, xs, ys);
    const QJ_SizeBy &sizes = on.Series().sizes;
    if (!sizes.values.empty() && sizes.values.size() == xs.size()) {
        DrawSizedMarkers(on, look, values.x, values.y, gdi);
        return;
    }
    std::unique_ptr<QJ_List> colors;
    if (!on.Series().style.pointColors.empty()) {
        colors = PointColorList(on.Series().style.pointColors);
    }
    if (FixedView(on)) {
        const ClippedSeries inside = PointsInside(values.x, values.y, ChartWindow(xAxis, yAxis));
        PlotPass(gdi, on.plan, xAxis, yAxis, look, false, inside.x, inside.y, colors.get());
    } else {
        PlotPass(gdi, on.plan, xAxis, yAxis, look, false, values.x, values.y, colors.get());
    }
}

void DrawTrace(const SeriesOnPlan &on, QJ_GDI &gdi)
{
    const QJ_Series &series = on.Series();
    const QJ_SeriesKindTraits traits = QJ_TraitsOf(series.kind);
    if (traits.line) {
        DrawTraceLine(on, series.x, series.y, true, gdi);
    }
    if (traits.markers) {
        DrawTraceMarkers(on, series.x, series.y, gdi);
    }
}

void DrawTraceSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi)
{
    const int middleX = (box.left + box.right) / 2;
    const int middleY = (box.top + box.bottom) / 2;
    const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
    if (look.line) {
        SelectPen(gdi, look.color, QJ_PEN_SOLID, look.lineWidth);
        gdi.Line(box.left + 1, middleY, box.right - 2, middleY);
    }
    if (!look.markers) {
        return;
    }
    if (look.markerCode == MARKER_PIXEL) {
        // A single pixel does not show in a legend: a small block of pixels does.
        SelectPen(gdi, look.color, QJ_PEN_SOLID, 1);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                gdi.SetPixel(middleX + dx, middleY + dy);
            }
        }
        return;
    }
    // A marker object of the series' figure and colours draws the swatch's figure.
    QJ_StandardMarker marker(&gdi);
    marker.markerSize = look.markerSize;
    ResetMarker(marker, look);
    marker.DrawMarker(loc(middleX, middleY), 0, nullptr);
}

void AddTraceCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes, bool line,
                      std::vector<long long> &covered)
{
    const QJ_Series &series = on.Series();
    bool havePrevious = false;
    QJ_PointD previous;
    for (std::size_t i = 0; i < series.x.size(); ++i) {
        QJ_PointD point;
        if (!PixelOf(on.XAxis(), on.YAxis(), series.x[i], series.y[i], point.x, point.y)) {
            havePrevious = false;
            continue;
        }
        QJ_CountCoverage(boxes, point, line && havePrevious ? &previous : nullptr, covered);
        previous = point;
        havePrevious = true;
    }
}

std::optional<NearestPoint> NearestTracePoint(const SeriesOnPlan &on, double px, double py, double radius)
{
    const QJ_Series &series = on.Series();
    const QJ_Scale xScale = on.XAxis().Scale();
    if (!xScale.Usable() || !on.YAxis().Scale().Usable() || !(radius >= 0)) {
        return std::nullopt;
    }
    std::size_t first = 0;
    std::size_t last = series.x.size();
    if (series.x.Rising()) {
        // The points whose x lies within radius of px, found by their x values.
        const double a = xScale.ValueAtPixel(px - radius);
        const double b = xScale.ValueAtPixel(px + radius);
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        if (!std::isnan(low) && !std::isnan(high)) {
            first =
                static_cast<std::size_t>(std::lower_bound(series.x.begin(), series.x.end(), low) - series.x.begin());
            last =
                static_cast<std::size_t>(std::upper_bound(series.x.begin(), series.x.end(), high) - series.x.begin());
            // One point more on each side: pixels round, values do not.
            first = first > 0 ? first - 1 : 0;
            last = std::min(last + 1, series.x.size());
        }
    }
    std::optional<NearestPoint> nearest;
    for (std::size_t i = first; i < last; ++i) {
        double x = 0;
        double y = 0;
        if (!PixelOf(on.XAxis(), on.YAxis(), series.x[i], series.y[i], x, y)) {
            continue;
        }
        const double distance = std::hypot(x - px, y - py);
        if (distance <= radius && (!nearest || distance < nearest->distance)) {
            nearest = NearestPoint{i, series.x[i], series.y[i], distance};
        }
    }
    return nearest;
}

void TracePart::AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &,
                           std::array<Extent, 4> &extents) const
{
    AddPointExtents(figure, figure.Series()[index], true, extents);
}

}  // namespace qj_figure
