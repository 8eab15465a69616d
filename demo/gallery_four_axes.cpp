// All four axes around one plot area, every label written vertically.
#include <cmath>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

void DrawFourAxes(QJ_GDI &gdi, int width, int height)
{
    constexpr int count = 60;
    std::vector<double> x(count), y(count);
    for (int i = 0; i < count; ++i) {
        x[i] = 250 + 40 * i;
        y[i] = 0.012 * std::pow(i - 20, 2) * std::sin(i * 0.35) + 0.5 * i;
    }

    QJ_Chart chart(&gdi);
    chart.SetDivoClip(100, 110, width - 100, height - 100);
    const auto colors = IntList({PURPLE});
    const auto types = IntList({MARKER_DIAMOND});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 8, nullptr, nullptr);
    chart.CalcScale(x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(y.data(), 1, 1, count, 0, nullptr);
    // Each axis widens the chart's range. The top and right axes start again from the data range,
    // so they get the ticks of the bottom and left axes (and leave the same widened range).
    const double xMin = chart.xMin, yMin = chart.yMin, xMax = chart.xMax, yMax = chart.yMax;
    chart.SetAxe(AXIS_BOTTOM, 2, 1, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 1, LABELS_NUMERIC);
    chart.SetDivoScale(xMin, yMin, xMax, yMax);
    chart.SetAxe(AXIS_TOP, 2, 1, LABELS_NUMERIC);
    chart.SetAxe(AXIS_RIGHT, 2, 1, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, NAVY, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT | AXIS_TOP | AXIS_RIGHT, 0);
    chart.PlotData(0, x.data(), y.data(), count, nullptr);
    DrawTitle(gdi, width, "Four axes, vertical labels");
}
