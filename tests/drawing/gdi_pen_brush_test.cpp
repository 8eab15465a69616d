// Pens and brushes: style and width codes brought into range, colours, GetPen and GetBrush.
#include <gtest/gtest.h>

#include <climits>

#include "qj_divo/drawing/qj_gdi.h"
#include "support/same_calls.h"

using qj_test::SameCalls;

namespace {

// Sets pens and brushes through QJ_GDI and checks each result from two sides: the call that
// reaches a recording device, and the value that QJ_GDI itself gives back. Both must hold the
// corrected value, not the one passed in. Styles outside the known range turn solid, widths below
// 1 become 1, and colours keep 24 bits. Most cases build a new device and QJ_GDI, so the expected
// list holds just the calls of that case. The last test counts how the overloads reach the two
// virtual setters.
TEST(PenAndBrush, PenStylesAndWidths)
{
    struct PenCase {
        int style, width;
        int recordedStyle, recordedWidth;
    };
    const PenCase cases[] = {
        {QJ_PEN_SOLID, 1, 0, 1},      {QJ_PEN_DASH, 2, 1, 2}, {QJ_PEN_DOT, 3, 2, 3},  {QJ_PEN_DASHDOT, 4, 3, 4},
        {QJ_PEN_DASHDOTDOT, 5, 4, 5}, {QJ_PEN_NULL, 1, 5, 1}, {6, 1, 0, 1},           {-1, 1, 0, 1},
        {INT_MIN, 1, 0, 1},           {QJ_PEN_DOT, 0, 2, 1},  {QJ_PEN_DOT, -8, 2, 1}, {QJ_PEN_SOLID, INT_MIN, 0, 1},
    };
    for (const PenCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " width " << c.width);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.SetPen(0x00AA55UL, c.style, c.width);
        EXPECT_TRUE(SameCalls(device.Calls(), {{QJ_CallKind::Pen, {0x00AA55, c.recordedStyle, c.recordedWidth}}}));
        unsigned long color = 0;
        int style = -99;
        int width = -99;
        gdi.GetPen(color, style, width);
        EXPECT_EQ(color, 0x00AA55UL);
        EXPECT_EQ(style, c.recordedStyle);
        EXPECT_EQ(width, c.recordedWidth);
    }
}

// SetAlpha gives its opacity, held within 0 to 255, to the pens and brushes set after it (and so
// to text and pixels in the pen); what is selected already keeps its own.
TEST(PenAndBrush, TheAlphaGoesWithThePensAndBrushesSetAfterIt)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // The starting alpha is opaque, so the first pen needs no SetAlpha.
    EXPECT_EQ(gdi.alpha, QJ_ALPHA_OPAQUE);
    gdi.SetPen(0x0000FFUL, QJ_PEN_SOLID, 1);
    gdi.SetAlpha(128);
    // Uses the pen selected before SetAlpha(128), so the pixel is recorded without an alpha.
    gdi.SetPixel(3, 4);
    gdi.SetPen(0x0000FFUL, QJ_PEN_SOLID, 1);
    gdi.SetBrush(0x00FF00UL, QJ_BRUSH_SOLID);
    // Held to 255, which makes the next pen opaque again.
    gdi.SetAlpha(300);
    gdi.SetPen(0x0000FFUL, QJ_PEN_SOLID, 1);
    gdi.SetAlpha(-5);
    gdi.SetBrush(0x00FF00UL, QJ_BRUSH_SOLID);
    // An alpha appears in a record only when it is not opaque: 128 and 0 are listed, while the pen
    // set after SetAlpha(300) equals the very first one.
    EXPECT_TRUE(SameCalls(device.Calls(), {{QJ_CallKind::Pen, {0x0000FF, QJ_PEN_SOLID, 1}},
                                           {QJ_CallKind::SetPixel, {3, 4, 0x0000FF}},
                                           {QJ_CallKind::Pen, {0x0000FF, QJ_PEN_SOLID, 1, 128}},
                                           {QJ_CallKind::Brush, {0x00FF00, QJ_BRUSH_SOLID, 128}},
                                           {QJ_CallKind::Pen, {0x0000FF, QJ_PEN_SOLID, 1}},
                                           {QJ_CallKind::Brush, {0x00FF00, QJ_BRUSH_SOLID, 0}}}));
    EXPECT_EQ(gdi.pen.alpha, QJ_ALPHA_OPAQUE);
    EXPECT_EQ(gdi.brush.alpha, 0);
}

TEST(PenAndBrush, BrushStyles)
{
    struct BrushCase {
        int style, recorded;
    };
    // Solid is recorded as -1 and the hatches as 0 to 5. The last three rows lie just above, just
    // below and far beyond that range, and fall back to solid.
    const BrushCase cases[] = {
        {QJ_BRUSH_SOLID, -1},
        {QJ_HATCH_HORIZONTAL, 0},
        {QJ_HATCH_VERTICAL, 1},
        {QJ_HATCH_FDIAGONAL, 2},
        {QJ_HATCH_BDIAGONAL, 3},
        {QJ_HATCH_CROSS, 4},
        {QJ_HATCH_DIAGCROSS, 5},
        {6, -1},
        {-2, -1},
        {INT_MAX, -1},
    };
    for (const BrushCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.SetBrush(0x334455UL, c.style);
        EXPECT_TRUE(SameCalls(device.Calls(), {{QJ_CallKind::Brush, {0x334455, c.recorded}}}));
    }
}

TEST(PenAndBrush, ColorrefsKeepOnlyTheirLow24Bits)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // The top byte is dropped before the colour is stored or passed on: 0xFF123456 becomes
    // 0x123456.
    gdi.SetPen(0xFF123456UL, QJ_PEN_SOLID, 1);
    gdi.SetBrush(0x7F654321UL, QJ_BRUSH_SOLID);
    EXPECT_EQ(gdi.GetColor(), 0x123456UL);
    EXPECT_EQ(gdi.GetBrushColor(), 0x654321UL);
    EXPECT_TRUE(
        SameCalls(device.Calls(), {{QJ_CallKind::Pen, {0x123456, 0, 1}}, {QJ_CallKind::Brush, {0x654321, -1}}}));
}

TEST(PenAndBrush, RedGreenBlueAreClampedChannels)
{
    struct RgbCase {
        int red, green, blue;
        unsigned long color;
    };
    // Red is the lowest byte and blue the highest. Each channel is clamped by itself, not wrapped:
    // 256, -1, 128 become 255, 0, 128, which gives 0x8000FF.
    const RgbCase cases[] = {
        {0, 0, 0, 0x000000},   {255, 0, 0, 0x0000FF},    {0, 255, 0, 0x00FF00},
        {0, 0, 255, 0xFF0000}, {256, -1, 128, 0x8000FF}, {INT_MIN, INT_MAX, 17, 0x11FF00},
    };
    for (const RgbCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << ", " << c.green << ", " << c.blue);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.SetPen(c.red, c.green, c.blue, QJ_PEN_SOLID, 1);
        gdi.SetBrush(c.red, c.green, c.blue, QJ_BRUSH_SOLID);
        EXPECT_EQ(gdi.GetColor(), c.color);
        EXPECT_EQ(gdi.GetBrushColor(), c.color);
    }
}

TEST(PenAndBrush, PaletteIndicesOutsideTheTableGiveBlack)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // An index past the table or below it still selects a pen or brush and still reaches the
    // device, with colour 0.
    gdi.SetPen16(40, QJ_PEN_SOLID, 1);
    gdi.SetBrush16(-1, QJ_BRUSH_SOLID);
    EXPECT_TRUE(SameCalls(device.Calls(), {{QJ_CallKind::Pen, {0, 0, 1}}, {QJ_CallKind::Brush, {0, -1}}}));
}

TEST(PenAndBrush, GetBrushReportsTheHatchColour)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // The outputs start at 1, a value that none of the expected results has, so an output left
    // unwritten would show.
    unsigned long color = 1;
    unsigned long hatch = 1;
    int style = 1;

    // Nothing has been set yet: the starting brush is solid white, and it is not sent to the
    // device.
    gdi.GetBrush(color, hatch, style);
    EXPECT_EQ(color, 0xFFFFFFUL);
    EXPECT_EQ(hatch, 0xFFFFFFUL);
    EXPECT_EQ(style, QJ_BRUSH_SOLID);

    gdi.SetBrush(0x0000FFUL, 0x00FF00UL, QJ_HATCH_CROSS);
    gdi.GetBrush(color, hatch, style);
    EXPECT_EQ(color, 0x0000FFUL);
    EXPECT_EQ(hatch, 0x00FF00UL);
    EXPECT_EQ(style, QJ_HATCH_CROSS);
    // The record holds the first colour and the style but not the hatch colour, which only
    // GetBrush shows here.
    EXPECT_TRUE(SameCalls(device.Calls(), {{QJ_CallKind::Brush, {0x0000FF, 4}}}));

    // A single palette index sets both colours, so the hatch gets the same 0x00FFFF as the brush.
    gdi.SetBrush16(14, QJ_HATCH_VERTICAL);
    gdi.GetBrush(color, hatch, style);
    EXPECT_EQ(color, 0x00FFFFUL);
    EXPECT_EQ(hatch, 0x00FFFFUL);
    EXPECT_EQ(style, QJ_HATCH_VERTICAL);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Counts calls of the virtual SetPen and SetBrush.
class CountingGdi : public QJ_GDI {
public:
    using QJ_GDI::QJ_GDI;
    // Overriding one SetPen hides the base class's other overloads; the using declaration below
    // brings them back, or the call with red, green and blue would not compile.
    void SetPen(unsigned long color, int style, int width) override
    {
        ++penCalls;
        // The qualified name calls the base version directly; a plain SetPen would call this
        // override again without end.
        QJ_GDI::SetPen(color, style, width);
    }
    using QJ_GDI::SetPen;
    void SetBrush(unsigned long color, unsigned long hatch, int style) override
    {
        ++brushCalls;
        QJ_GDI::SetBrush(color, hatch, style);
    }
    using QJ_GDI::SetBrush;
    int penCalls = 0;
    int brushCalls = 0;
};
#pragma GCC diagnostic pop

TEST(PenAndBrush, EveryOverloadGoesThroughTheVirtualOperation)
{
    QJ_RecordingDevice device;
    CountingGdi gdi(&device);
    gdi.SetPen16(1, QJ_PEN_SOLID, 1);
    gdi.SetPen(1, 2, 3, QJ_PEN_SOLID, 1);
    gdi.SetBrush16(1, QJ_BRUSH_SOLID);
    gdi.SetBrush(0x10UL, QJ_BRUSH_SOLID);
    gdi.SetBrush(1, 2, 3, QJ_BRUSH_SOLID);
    // Two pen calls and three brush calls were made, so each overload arrives at the virtual
    // setter exactly once. A subclass that overrides just these two therefore sees all five.
    EXPECT_EQ(gdi.penCalls, 2);
    EXPECT_EQ(gdi.brushCalls, 3);
}

}  // namespace
