// A line chart over data that crosses zero: numeric axes, a dotted grid and the zero cross.
#include <cmath>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

void DrawLineChart(QJ_GDI &gdi, int width, int height)
{
    constexpr int count = 49;
    std::vector<double> x(count), damped(count), wave(count);
    for (int i = 0; i < count; ++i) {
        x[i] = i * 0.25;
        damped[i] = 3.2 * std::exp(-x[i] / 4) * std::cos(1.3 * x[i]);
        wave[i] = 1.4 * std::sin(0.7 * x[i]) - 0.5;
    }

    QJ_Chart chart(&gdi);
    chart.SetDivoClip(70, 60, width - 40, height - 60);

    // One style per series: blue squares and red triangles, joined by lines two pixels wide.
    auto *marker = new QJ_StandardMarker(&gdi);
    marker->SetMarkerSize(9);
    auto *connector = new QJ_StandardConnector(&gdi, 2);
    chart.SetMarker(marker);
    chart.SetConnector(connector);
    chart.AddSeriesStyle(MARKER_SQUARE, CONNECTOR_LINE);
    marker->SetColor16(BLACK, BLUE, 1);
    connector->SetColor16(BLUE, BLUE, 1);
    chart.AddSeriesStyle(MARKER_TRIANGLE, CONNECTOR_LINE);
    marker->SetColor16(BLACK, RED, 1);
    connector->SetColor16(RED, RED, 1);

    chart.CalcScale(x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(damped.data(), 1, 1, count, 0, nullptr);
    chart.CalcScale(wave.data(), 1, 0, count, 0, nullptr);
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);

    chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.DrawCross(GREY, 1);
    chart.PlotData(0, x.data(), damped.data(), count, nullptr);
    chart.PlotData(1, x.data(), wave.data(), count, nullptr);

    DrawTitle(gdi, width, "Lines across zero");
    DrawLegend(gdi, 80, height - 28, {{"damped cosine", BLUE}, {"shifted sine", RED}});
}
