// An outside program that uses the chart library without the cairo device: draws a small bar chart
// on the recording device and checks the bar that came out. It is built without cairo's include
// path or library, so it fails to build if the chart library's headers reach for cairo.
#include <cstdio>

#include "qj_divo/qj_divo.h"

int main()
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);

    const double x[] = {1, 2, 3, 4};
    const double y[] = {3, -1, 4, 2};
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(50, 20, 299, 199);
    chart.SetColors(0, 15, MARKER_BAR, CONNECTOR_NONE, 16, 1, 1);
    chart.SetDivoScale(0, -2, 5, 5);
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    chart.DrawAxes(0, 0, QJ_PEN_DOT, 23, 1, 4, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.PlotData(1, x, y, 4, nullptr);

    // Every bar is a filled polygon in the brush of series 1, palette entry 1.
    int bars = 0;
    for (const QJ_Call &call : device.CallsOf(QJ_CallKind::Brush)) {
        bars += static_cast<unsigned long>(call.ints[0]) == QJ_GDI::ColorrefFrom16(1) ? 1 : 0;
    }
    const auto labels = device.CallsOf(QJ_CallKind::TextOut);
    if (bars == 0 || labels.empty()) {
        std::fprintf(stderr, "expected bars in palette entry 1 and axis labels, got %d bars, %zu labels\n", bars,
                     labels.size());
        return 1;
    }
    std::printf("recorded %zu calls\n", device.Calls().size());
    return 0;
}
