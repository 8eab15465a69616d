// Each operation of the drawing object and the device calls it makes, row by row.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "qj_divo/drawing/qj_gdi.h"
#include "support/same_calls.h"

using qj_test::SameCalls;

namespace {

using Kind = QJ_CallKind;

// Pins down which device calls the drawing object makes for an operation, using a recording device
// in place of a real one. A table row names the operation, the fill flag to set first, the drawing
// code and the complete list of calls expected. One test runs the rows, each on a new device and
// drawing object, so no pen, brush or flag carries over. The other tests check that colours reach
// both the object's own state and the device, and that this state lasts from one call to the next.
struct ContractRow {
    const char *name;
    int fillBefore;
    std::function<void(QJ_GDI &)> draw;
    std::vector<QJ_Call> expected;
};

// Not const, because DrawPoly takes a plain pointer to its points. The rows and the persistence
// test share the array, so an operation that wrote to it would disturb the cases after it.
loc kSquare[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};

// Colours hold red in the low byte, so (10, 20, 30) becomes 10 + 256 * 20 + 65536 * 30, and
// channels are clamped first: (300, -5, 128) gives 255 + 65536 * 128. An open DrawPoly is a
// Polyline with fill 0 but a Polygon with fill 1. Rectangle stays a Polyline even with fill 3 and
// repeats its first corner, which makes five points. The last two arguments of TextOutA leave the
// recorded call unchanged.
const ContractRow kRows[] = {
    {"SetPen16", 0, [](QJ_GDI &g) { g.SetPen16(9, QJ_PEN_DASH, 2); }, {{Kind::Pen, {0xFF0000, 1, 2}}}},
    {"SetPen colorref", 0, [](QJ_GDI &g) { g.SetPen(0x123456UL, QJ_PEN_SOLID, 3); }, {{Kind::Pen, {0x123456, 0, 3}}}},
    {"SetPen red green blue",
     0,
     [](QJ_GDI &g) { g.SetPen(10, 20, 30, QJ_PEN_DOT, 1); },
     {{Kind::Pen, {10 + 256 * 20 + 65536 * 30, 2, 1}}}},
    {"SetPen red green blue clamped",
     0,
     [](QJ_GDI &g) { g.SetPen(300, -5, 128, QJ_PEN_SOLID, 1); },
     {{Kind::Pen, {255 + 65536 * 128, 0, 1}}}},
    {"SetBrush16", 0, [](QJ_GDI &g) { g.SetBrush16(12, QJ_BRUSH_SOLID); }, {{Kind::Brush, {0x0000FF, -1}}}},
    {"SetBrush colorref",
     0,
     [](QJ_GDI &g) { g.SetBrush(0xABCDEFUL, QJ_HATCH_BDIAGONAL); },
     {{Kind::Brush, {0xABCDEF, 3}}}},
    {"SetBrush red green blue",
     0,
     [](QJ_GDI &g) { g.SetBrush(1, 2, 3, QJ_BRUSH_SOLID); },
     {{Kind::Brush, {1 + 256 * 2 + 65536 * 3, -1}}}},
    {"SetBrush red green blue clamped",
     0,
     [](QJ_GDI &g) { g.SetBrush(-1, 999, 255, QJ_HATCH_CROSS); },
     {{Kind::Brush, {255 * 256 + 255 * 65536, 4}}}},
    {"MoveTo", 0, [](QJ_GDI &g) { g.MoveTo(4, 5); }, {{Kind::MoveTo, {4, 5}}}},
    {"LineTo", 0, [](QJ_GDI &g) { g.LineTo(-4, 50); }, {{Kind::LineTo, {-4, 50}}}},
    {"SetPixel after a pen",
     0,
     [](QJ_GDI &g) {
         // SetPixel has no colour argument. Palette entry 12 is 0x0000FF, and that value must come
         // back as the third number of the SetPixel call.
         g.SetPen16(12, QJ_PEN_SOLID, 1);
         g.SetPixel(7, 8);
     },
     {{Kind::Pen, {0x0000FF, 0, 1}}, {Kind::SetPixel, {7, 8, 0x0000FF}}}},
    {"DrawPoly closed",
     0,
     [](QJ_GDI &g) { g.DrawPoly(4, kSquare, 1); },
     {{Kind::Polygon, {10, 10, 20, 10, 20, 20, 10, 20}}}},
    {"DrawPoly closed by any nonzero",
     0,
     [](QJ_GDI &g) { g.DrawPoly(3, kSquare, -7); },
     {{Kind::Polygon, {10, 10, 20, 10, 20, 20}}}},
    {"DrawPoly open while filling",
     1,
     [](QJ_GDI &g) { g.DrawPoly(4, kSquare, 0); },
     {{Kind::Polygon, {10, 10, 20, 10, 20, 20, 10, 20}}}},
    {"DrawPoly open",
     0,
     [](QJ_GDI &g) { g.DrawPoly(4, kSquare, 0); },
     {{Kind::Polyline, {10, 10, 20, 10, 20, 20, 10, 20}}}},
    {"FillPoly", 0, [](QJ_GDI &g) { g.FillPoly(4, kSquare); }, {{Kind::Polygon, {10, 10, 20, 10, 20, 20, 10, 20}}}},
    {"Rectangle",
     0,
     [](QJ_GDI &g) { g.Rectangle(1, 2, 30, 40); },
     {{Kind::Polyline, {1, 2, 30, 2, 30, 40, 1, 40, 1, 2}}}},
    {"Rectangle while filling",
     3,
     [](QJ_GDI &g) { g.Rectangle(1, 2, 30, 40); },
     {{Kind::Polyline, {1, 2, 30, 2, 30, 40, 1, 40, 1, 2}}}},
    {"CreateFontA horizontal",
     0,
     [](QJ_GDI &g) { g.CreateFontA("Courier New", 14, 0, 400, 1); },
     {{Kind::Font, {14, 400, 1}, "Courier New"}}},
    {"CreateFontA vertical",
     0,
     [](QJ_GDI &g) { g.CreateFontA("Courier New", 14, 0, 400, 0); },
     {{Kind::Font, {14, 400, 0}, "Courier New"}}},
    {"GetTextHeight", 0, [](QJ_GDI &g) { EXPECT_EQ(g.GetTextHeight(), 14); }, {{Kind::TextHeight, {14}}}},
    {"GetTextWidth", 0, [](QJ_GDI &g) { EXPECT_EQ(g.GetTextWidth("o"), 8); }, {{Kind::TextWidth, {8}, "o"}}},
    {"SetTextJustify",
     0,
     [](QJ_GDI &g) { g.SetTextJustify(QJ_TEXT_CENTER, QJ_TEXT_MIDDLE); },
     {{Kind::TextJustify, {1, 4}}}},
    {"TextOutA horizontal",
     0,
     [](QJ_GDI &g) { g.TextOutA(60, 261, "2", -1, 0, 0); },
     {{Kind::TextOut, {60, 261}, "2"}}},
    {"TextOutA vertical and scaled",
     0,
     [](QJ_GDI &g) { g.TextOutA(5, 6, "label", -1, 1, 1); },
     {{Kind::TextOut, {5, 6}, "label"}}},
    {"Line", 0, [](QJ_GDI &g) { g.Line(1, 2, 3, 4); }, {{Kind::MoveTo, {1, 2}}, {Kind::LineTo, {3, 4}}}},
};

TEST(DrawingContract, EachOperationMakesItsDeviceCalls)
{
    for (const ContractRow &row : kRows) {
        SCOPED_TRACE(row.name);
        // The device is declared before the object that points to it, so it is destroyed after it.
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        // Set for every row, including those with 0. The expected lists have no entry for it, so
        // setting the flag must not reach the device.
        gdi.SetFill(row.fillBefore);
        row.draw(gdi);
        // The whole recording is compared, so an extra call, such as a pen sent again, fails the
        // row just as a missing one does.
        EXPECT_TRUE(SameCalls(device.Calls(), row.expected));
        // An operation may raise the flag while it draws, as FillPoly does, but must leave it as
        // it found it.
        EXPECT_EQ(gdi.GetFill(), row.fillBefore);
    }
}

TEST(DrawingContract, PenColourIsCurrentColor)
{
    struct PenCase {
        const char *name;
        std::function<void(QJ_GDI &)> setPen;
        unsigned long color;
    };
    // The three ways to set a pen. In the last one red 0x30 lands in the low byte and blue 0x10 in
    // the high one, giving 0x102030.
    const PenCase cases[] = {
        {"palette", [](QJ_GDI &g) { g.SetPen16(17, QJ_PEN_SOLID, 1); }, 0x4080FF},
        {"colorref", [](QJ_GDI &g) { g.SetPen(0x010203UL, QJ_PEN_SOLID, 1); }, 0x010203},
        {"red green blue", [](QJ_GDI &g) { g.SetPen(0x30, 0x20, 0x10, QJ_PEN_SOLID, 1); }, 0x102030},
    };
    for (const PenCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        c.setPen(gdi);
        // The public field and the getter are both checked, since callers can read either, and the
        // two must not drift apart.
        EXPECT_EQ(gdi.currentColor, c.color);
        EXPECT_EQ(gdi.GetColor(), c.color);
        // A new object's brush has the colour of a default QJ_Brush, so this shows that setting
        // the pen left the brush alone.
        EXPECT_EQ(gdi.GetBrushColor(), QJ_Brush().color);
        EXPECT_EQ(device.CurrentPen().color, c.color);
    }
}

TEST(DrawingContract, BrushColourIsCurrentBrushColor)
{
    struct BrushCase {
        const char *name;
        std::function<void(QJ_GDI &)> setBrush;
        unsigned long color;
    };
    // With two colours the first is the brush colour and the second the hatch colour, so 0x111111
    // is expected and 0x222222 must not show up here.
    const BrushCase cases[] = {
        {"palette", [](QJ_GDI &g) { g.SetBrush16(5, QJ_BRUSH_SOLID); }, 0x4A174A},
        {"colorref", [](QJ_GDI &g) { g.SetBrush(0x0A0B0CUL, QJ_HATCH_HORIZONTAL); }, 0x0A0B0C},
        {"red green blue", [](QJ_GDI &g) { g.SetBrush(0xC0, 0xB0, 0xA0, QJ_BRUSH_SOLID); }, 0xA0B0C0},
        {"with a hatch colour", [](QJ_GDI &g) { g.SetBrush(0x111111UL, 0x222222UL, QJ_HATCH_CROSS); }, 0x111111},
    };
    for (const BrushCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        c.setBrush(gdi);
        EXPECT_EQ(gdi.currentBrushColor, c.color);
        EXPECT_EQ(gdi.GetBrushColor(), c.color);
        // The reverse of the pen test: the pen must keep its default colour while the brush
        // changes.
        EXPECT_EQ(gdi.GetColor(), QJ_Pen().color);
        EXPECT_EQ(device.CurrentBrush().color, c.color);
    }
}

TEST(DrawingContract, PenBrushAndPositionPersistBetweenCalls)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.SetPen16(2, QJ_PEN_SOLID, 2);
    gdi.SetBrush16(3, QJ_BRUSH_SOLID);
    gdi.MoveTo(10, 10);
    gdi.LineTo(20, 10);
    gdi.FillPoly(4, kSquare);
    // Takes 0x008000 from the pen set at the start, although a brush was chosen and a polygon
    // filled since then.
    gdi.SetPixel(1, 1);
    gdi.LineTo(30, 30);
    // Pen and brush appear once each, at the point where they were set. The lines, the polygon and
    // the pixel rely on what the device already holds and do not send them again.
    EXPECT_TRUE(SameCalls(device.Calls(), {
                                              {Kind::Pen, {0x008000, 0, 2}},
                                              {Kind::Brush, {0x808000, -1}},
                                              {Kind::MoveTo, {10, 10}},
                                              {Kind::LineTo, {20, 10}},
                                              {Kind::Polygon, {10, 10, 20, 10, 20, 20, 10, 20}},
                                              {Kind::SetPixel, {1, 1, 0x008000}},
                                              {Kind::LineTo, {30, 30}},
                                          }));
    // The position is the end of the last LineTo.
    EXPECT_EQ(gdi.GetCP(), loc(30, 30));
    EXPECT_EQ(device.CurrentPen(), (QJ_Pen{0x008000, 0, 2}));
    EXPECT_EQ(device.CurrentBrush(), (QJ_Brush{0x808000, -1}));
}

}  // namespace
