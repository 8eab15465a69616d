// Series drawing through QJ_Chart: lines and markers of each series in its colours, bars placed by
// the figure, data outside a fixed view cut away first, lines denser than the pixel columns reduced
// to what the columns show.
#include <algorithm>
#include <memory>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/figure_clip.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_series_style.h"

namespace qj_figure {

namespace {

// The values as the axis maps them, in its chart units.
std::vector<double> MappedValues(const AxisPlan &axis, const std::vector<double> &values)
{
    std::vector<double> mapped(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        mapped[i] = axis.map.ChartUnits(Mapped(axis.kind, values[i]));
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
              bool line, const std::vector<double> &x, const std::vector<double> &y, QJ_List *pointColors)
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
    chart.PlotData(0, x.data(), y.data(), static_cast<int>(x.size()), nullptr);
}

// A series' line: reduced first where it has more points than its pixel columns can show and the
// device only draws, on the columns the chart will map it to (QJ_ReduceLine), so it paints the same
// pixels with a few points per column whatever its length.
void PlotLine(QJ_GDI &gdi, const Plan &plan, const AxisPlan &xAxis, const AxisPlan &yAxis, const SeriesLook &look,
              const std::vector<double> &x, const std::vector<double> &y)
{
    const QJ_Rect plot = plan.layout.plot;
    const bool dense = x.size() > QJ_ReducedPointsPerColumn * static_cast<std::size_t>(std::max(plot.Width(), 0));
    if (!dense || gdi.deviceContext->ObservesCalls()) {
        PlotPass(gdi, plan, xAxis, yAxis, look, true, x, y, nullptr);
        return;
    }
    const QJ_ChartMapping mapping(plot.left, plot.top, plot.right - 1, plot.bottom - 1, xAxis.map.t0, yAxis.map.t0,
                                  xAxis.map.t1, yAxis.map.t1);
    QJ_ReducedLine reduced;
    QJ_ReduceLine(x, y, mapping, reduced);
    PlotPass(gdi, plan, xAxis, yAxis, look, true, reduced.x, reduced.y, nullptr);
}

}  // namespace

void DrawSeries(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    const auto &all = figure.Series();
    // Bars covered whole by later ones change no pixel; a device that observes its calls gets them all.
    for (const BarRect &bar : FigureBars(figure, plan, !gdi.deviceContext->ObservesCalls())) {
        DrawBar(gdi, bar.face, bar.depth, figure.SeriesColor(bar.series));
    }
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const QJ_Series &series = all[i];
        if (IsBar(series.kind) || series.x.empty()) {
            continue;
        }
        const AxisPlan &xAxis = plan.Axis(series.style.xAxis);
        const AxisPlan &yAxis = plan.Axis(series.style.yAxis);
        if (!xAxis.map.Usable() || !yAxis.map.Usable()) {
            continue;
        }
        const SeriesLook look = LookOf(figure, i, plan.markerSize);
        // Only logarithmic axes and views wider than the largest double change the values: other
        // series are drawn from their own data, so a series of millions of points is not copied.
        std::vector<double> mappedX;
        std::vector<double> mappedY;
        if (Remapped(xAxis)) {
            mappedX = MappedValues(xAxis, series.x);
        }
        if (Remapped(yAxis)) {
            mappedY = MappedValues(yAxis, series.y);
        }
        const std::vector<double> &x = Remapped(xAxis) ? mappedX : series.x;
        const std::vector<double> &y = Remapped(yAxis) ? mappedY : series.y;
        const bool fixed = figure.View(series.style.xAxis).has_value() || figure.View(series.style.yAxis).has_value();
        const Window window{xAxis.map.ChartUnits(xAxis.map.t0), xAxis.map.ChartUnits(xAxis.map.t1),
                            yAxis.map.ChartUnits(yAxis.map.t0), yAxis.map.ChartUnits(yAxis.map.t1)};
        std::unique_ptr<QJ_List> colors;
        if (!series.style.pointColors.empty()) {
            colors = PointColorList(series.style.pointColors);
        }
        if (look.line) {
            if (fixed) {
                const ClippedSeries cut = LineInside(x, y, window);
                // Cut lines gain points, so per-point colours no longer line up: the series colour.
                PlotLine(gdi, plan, xAxis, yAxis, look, cut.x, cut.y);
            } else if (colors != nullptr) {
                // Every point has a colour of its own: no point may be left out.
                PlotPass(gdi, plan, xAxis, yAxis, look, true, x, y, colors.get());
            } else {
                PlotLine(gdi, plan, xAxis, yAxis, look, x, y);
            }
        }
        if (look.markers) {
            if (fixed) {
                const ClippedSeries inside = PointsInside(x, y, window);
                PlotPass(gdi, plan, xAxis, yAxis, look, false, inside.x, inside.y, colors.get());
            } else {
                PlotPass(gdi, plan, xAxis, yAxis, look, false, x, y, colors.get());
            }
        }
    }
}

}  // namespace qj_figure
