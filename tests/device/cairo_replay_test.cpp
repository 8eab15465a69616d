// A drawing recorded and replayed onto the cairo device gives the same pixels as drawing it directly.
#include <gtest/gtest.h>

#include <vector>

#include "cairo_test_support.h"
#include "qj_divo/device/recording_device.h"

namespace {

using namespace cairo_test;

// Draws one scene directly onto a cairo image and again into a recording that is replayed onto a
// second image, then requires equal pixels. The scene takes the abstract device, so both routes
// receive identical calls in the same order.
void DrawScene(QJ_DeviceContext &device)
{
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(2, 2);
    device.LineTo(60, 2);
    device.LineTo(60, 40);
    device.LineTo(5, 30);
    device.SelectPen({blue, QJ_PEN_DASHDOT, 2});
    const loc zigzag[4] = {{5, 45}, {20, 35}, {35, 45}, {50, 35}};
    device.Polyline(zigzag, 4);
    device.SelectPen({black, QJ_PEN_SOLID, 1});
    device.SelectBrush({green, QJ_HATCH_CROSS});
    const loc box[4] = {{8, 8}, {40, 8}, {40, 26}, {8, 26}};
    device.Polygon(box, 4);
    // The counts below split these eight points into an outer square, 44 to 58 across, and an
    // inner one, 48 to 54.
    const loc rings[8] = {{44, 6}, {58, 6}, {58, 20}, {44, 20}, {48, 10}, {54, 10}, {54, 16}, {48, 16}};
    const int counts[2] = {4, 4};
    device.SelectBrush({0x808000, QJ_BRUSH_SOLID});
    device.PolyPolygon(rings, counts, 2);
    // A start point followed by three points for each of two cubic curves.
    const loc curve[7] = {{2, 58}, {10, 48}, {20, 68}, {30, 58}, {40, 48}, {50, 68}, {60, 58}};
    device.PolyBezier(curve, 7);
    device.SetPixel(62, 62, red);
    QJ_Font font;
    font.height = 12;
    device.SelectFont(font);
    device.SetTextJustify(QJ_TEXT_END, QJ_TEXT_BOTTOM);
    device.TextOut(63, 63, "Re", 2);
}

TEST(CairoReplay, ReplayedRecordingDrawsWhatDirectDrawingDoes)
{
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
        QJ_CairoOutput direct = WhiteImage(64, 64, antialias);
        QJ_CairoOutput replayed = WhiteImage(64, 64, antialias);
        DrawScene(direct.Device());
        QJ_RecordingDevice recording;
        DrawScene(recording);
        recording.Replay(replayed.Device());
        EXPECT_EQ(Pixels(replayed), Pixels(direct));
        // Guards against a false pass, since two blank images would also be equal.
        EXPECT_GT(PaintedPixels(direct).size(), 300U);
    }
}

}  // namespace
