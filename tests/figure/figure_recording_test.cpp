// The compact recording the figure files are replayed from: every call it takes comes back on
// replay, in order and with its values, and text is measured as the cairo device measures it.
#include "qj_divo/figure/figure_recording.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"

namespace {

// The same calls on any device.
void DrawEveryKindOfCall(QJ_DeviceContext &device)
{
    const loc points[] = {{1, 2}, {30, 4}, {-7, 2000000000}, {5, 6}};
    const int counts[] = {3, 1};
    device.SelectPen(QJ_Pen{0x123456, QJ_PEN_DASH, 3});
    device.SelectBrush(QJ_Brush{0xABCDEF, QJ_HATCH_CROSS});
    QJ_Font font;
    font.height = 21;
    font.horizontal = 0;
    device.SelectFont(font);
    device.SetTextJustify(QJ_TEXT_CENTER, QJ_TEXT_BOTTOM);
    device.MoveTo(-3, 9);
    device.LineTo(40, 41);
    device.PolylineTo(points, 4);
    device.Polyline(points, 2);
    device.Polygon(points, 3);
    device.PolyPolygon(points, counts, 2);
    device.PolyBezier(points, 4);
    device.SetPixel(7, 8, 0x00FF00);
    device.TextOut(11, 12, "tëxt", 5);
    const std::uint32_t image[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0x000000, 0xFFFFFF};
    device.DrawImage(-20, 30, 70, 9, {image, 3, 2});
    // Calls that draw nothing are left out by every device.
    device.Polyline(nullptr, 3);
    device.TextOut(1, 1, "", 0);
    device.DrawImage(0, 0, 0, 5, {image, 3, 2});
}

TEST(FigureRecordingTest, ReplaysEveryCallInOrder)
{
    QJ_RecordingDevice direct;
    DrawEveryKindOfCall(direct);
    QJ_CairoMeasuredRecording recording;
    DrawEveryKindOfCall(recording);
    EXPECT_EQ(recording.CurrentPosition(), loc(5, 6));
    QJ_RecordingDevice replayed;
    recording.Replay(replayed);
    EXPECT_EQ(QJ_FormatCalls(replayed.Calls()), QJ_FormatCalls(direct.Calls()));
}

TEST(FigureRecordingTest, MeasuresTextAsTheCairoDevice)
{
    QJ_CairoOutput cairo = QJ_CairoOutput::Png(10, 10);
    QJ_CairoMeasuredRecording recording;
    for (const int height : {9, 14, 40}) {
        QJ_Font font;
        font.height = height;
        std::snprintf(font.face, QJ_Font::faceCapacity, "%s", "Liberation Sans");
        cairo.Device().SelectFont(font);
        recording.SelectFont(font);
        EXPECT_EQ(recording.TextHeight(), cairo.Device().TextHeight());
        EXPECT_EQ(recording.TextWidth("Wide text", 9), cairo.Device().TextWidth("Wide text", 9));
    }
}

}  // namespace
