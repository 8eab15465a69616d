// A million points in one series: a random walk with a slow wave, joined by lines.
#include <cmath>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

void DrawMillionPoints(QJ_GDI &gdi, int width, int height)
{
    constexpr int count = 1000000;
    std::vector<double> x(count), y(count);
    DemoRandom random(1000000);
    double walk = 0;
    for (int i = 0; i < count; ++i) {
        walk += random.Uniform() - 0.5;
        x[i] = i;
        y[i] = walk + 150 * std::sin(i * 1e-5);
    }

    QJ_Chart chart(&gdi);
    chart.SetDivoClip(90, 60, width - 40, height - 60);
    const auto colors = IntList({NAVY});
    const auto types = IntList({0});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 1, nullptr, nullptr);
    chart.CalcScale(x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(y.data(), 1, 1, count, 0, nullptr);
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.DrawCross(GREY, 1);
    chart.PlotData(0, x.data(), y.data(), count, nullptr);
    DrawTitle(gdi, width, "A million points");
}
