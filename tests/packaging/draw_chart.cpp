// An outside program built against the installed package: draws a small chart to a PNG file and
// checks that a bar came out in its series colour.
// Usage: draw_chart OUTPUT.png
#include <cstdio>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/qj_divo.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_chart OUTPUT.png\n");
        return 2;
    }
    auto output = QJ_CairoOutput::Png(320, 240);
    output.Clear(0xFFFFFF);
    QJ_GDI gdi(&output.Device());

    const double x[] = {1, 2, 3, 4};
    const double y[] = {3, -1, 4, 2};
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(50, 20, 299, 199);
    chart.SetColors(0, 15, MARKER_BAR, CONNECTOR_NONE, 16, 1, 1);
    chart.SetDivoScale(0, -2, 5, 5);
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    chart.DrawAxes(0, 0, QJ_PEN_DOT, 23, 1, 4, AXIS_BOTTOM | AXIS_LEFT, 0);
    int offsets[8] = {};
    chart.PlotData(1, x, y, 4, offsets);
    chart.DrawCross(0, 1);
    output.Device().Flush();

    // Series 1 is filled with palette entry 1; the bar at x = 3 (column 200, moved right by 8) rises
    // from the zero row 148 to row 45.
    const unsigned long barColor = QJ_GDI::ColorrefFrom16(1);
    const unsigned long probed = output.PixelAt(208, 100);
    if (probed != barColor) {
        std::fprintf(stderr, "bar pixel is %06lx, expected %06lx\n", probed, barColor);
        return 1;
    }
    if (!output.WritePng(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
