// The palette: the documented entries, its shape, and lookups outside it.
#include <gtest/gtest.h>

#include <climits>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/drawing/qj_palette.h"

namespace {

TEST(Palette, DocumentedEntries)
{
    // Colours are stored as 0x00BBGGRR, with red in the lowest byte. Entry 39, 0x408080, is
    // therefore red 0x80 = 128, green 128 and blue 0x40 = 64, and entry 9, 0xFF0000, is blue
    // rather than red.
    struct Entry {
        int index;
        unsigned long colorref;
        int red, green, blue;
    };
    const Entry entries[] = {
        {0, 0x000000, 0, 0, 0},        {9, 0xFF0000, 0, 0, 255},      {12, 0x0000FF, 255, 0, 0},
        {15, 0xFFFFFF, 255, 255, 255}, {39, 0x408080, 128, 128, 64},  {5, 0x4A174A, 74, 23, 74},
        {17, 0x4080FF, 255, 128, 64},  {30, 0x816AAA, 170, 106, 129},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.index);
        const unsigned long color = QJ_GDI::ColorrefFrom16(e.index);
        EXPECT_EQ(color, e.colorref);
        EXPECT_EQ(static_cast<int>(color & 0xFF), e.red);
        EXPECT_EQ(static_cast<int>(color >> 8 & 0xFF), e.green);
        EXPECT_EQ(static_cast<int>(color >> 16 & 0xFF), e.blue);
    }
}

TEST(Palette, EveryEntryKnowsItsPositionAndIsAColorref)
{
    for (int i = 0; i < QJ_PALETTE_SIZE; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(palette[i].index, i);
        // Nothing may be set above the three colour bytes. The UL suffix makes the inverted mask
        // as wide as unsigned long, so the upper half is checked too where that type has 64 bits.
        EXPECT_EQ(palette[i].colorref & ~0xFFFFFFUL, 0UL);
        EXPECT_EQ(QJ_GDI::ColorrefFrom16(i), palette[i].colorref);
        EXPECT_EQ(QJ_PaletteColor(i), palette[i].colorref);
    }
}

TEST(Palette, IndicesOutsideTheTableGiveBlack)
{
    // -1 and 40 are the nearest indices outside the table, where an off-by-one in the bounds check
    // would show; the int limits catch index arithmetic that overflows.
    for (const int index : {-1, 40, 41, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(QJ_GDI::ColorrefFrom16(index), 0x000000UL);
    }
}

TEST(Palette, IsTheSameForEveryDrawingObject)
{
    QJ_RecordingDevice device;
    QJ_GDI first(&device);
    // Choosing a brush and looking up a colour have to work without a device, so neither may use
    // the null pointer.
    QJ_GDI second(nullptr);
    first.SetPen16(20, QJ_PEN_SOLID, 1);
    second.SetBrush16(20, QJ_BRUSH_SOLID);
    EXPECT_EQ(first.ColorrefFrom16(20), second.ColorrefFrom16(20));
    EXPECT_EQ(first.GetColor(), 0xCECE00UL);
    EXPECT_EQ(second.GetBrushColor(), 0xCECE00UL);
    // Checked by the compiler: the lookup must stay usable in constant expressions, or the build
    // stops here.
    static_assert(QJ_PaletteColor(11) == 0xFFFF00);
}

}  // namespace
