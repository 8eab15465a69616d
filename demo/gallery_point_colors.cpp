// Per-point colours: a spiral whose every marker and line segment takes its colour from its point.
#include <cmath>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

namespace {

// A colour of the hue wheel, hue from 0 to 1, as red, green and blue from 0 to 255.
void HueColor(double hue, int rgb[3])
{
    for (int c = 0; c < 3; ++c) {
        const double phase = hue * 6 + (c == 0 ? 0 : c == 1 ? 4 : 2);
        const double level = std::fabs(std::fmod(phase, 6) - 3) - 1;
        rgb[c] = static_cast<int>(220 * std::fmin(std::fmax(level, 0.0), 1.0));
    }
}

}  // namespace

void DrawPointColors(QJ_GDI &gdi, int width, int height)
{
    constexpr int count = 160;
    std::vector<double> x(count), y(count);
    QJ_List pointColors(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 3 * count);
    for (int i = 0; i < count; ++i) {
        const double angle = i * 0.13;
        const double radius = 0.5 + i * 0.06;
        x[i] = radius * std::cos(angle);
        y[i] = radius * std::sin(angle);
        int rgb[3];
        HueColor(static_cast<double>(i) / count, rgb);
        for (const int part : rgb) {
            pointColors.Add(part);
        }
    }

    QJ_Chart chart(&gdi);
    chart.SetDivoClip(80, 60, width - 60, height - 50);
    const auto colors = IntList({BLACK});
    const auto types = IntList({MARKER_DIAMOND});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 12, nullptr, nullptr);
    chart.SetDivoScale(-11, -11, 11, 11);
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.DrawCross(GREY, 1);
    chart.pointColors = &pointColors;
    chart.PlotData(0, x.data(), y.data(), count, nullptr);
    DrawTitle(gdi, width, "Per-point colours");
}
