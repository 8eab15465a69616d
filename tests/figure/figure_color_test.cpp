// Colours by name: the COLORREF packing (0x00BBGGRR), the palette, and the names that say what
// each entry looks like.
#include <gtest/gtest.h>

#include <set>

#include "qj_divo/figure/qj_color.h"

namespace {

TEST(FigureColorTest, ColorrefPutsRedInTheLowestByte)
{
    EXPECT_EQ(QJ_Color::Rgb(255, 0, 0).Colorref(), 0x0000FFUL);
    EXPECT_EQ(QJ_Color::Rgb(0, 0, 255).Colorref(), 0xFF0000UL);
    EXPECT_EQ(QJ_Color::Rgb(0x12, 0x34, 0x56).Colorref(), 0x563412UL);
    EXPECT_EQ(QJ_Color::FromColorref(0x563412), QJ_Color::Rgb(0x12, 0x34, 0x56));
    // The byte above blue is not a colour.
    EXPECT_EQ(QJ_Color::FromColorref(0xAB563412UL), QJ_Color::Rgb(0x12, 0x34, 0x56));
}

// The names say what the entries look like, whatever the COLORREF order of the palette table:
// entry 12 is red, entry 9 blue.
TEST(FigureColorTest, NamedEntriesLookAsTheyAreCalled)
{
    struct Named {
        QJ_Color color;
        int index;
        int r, g, b;
    };
    const Named named[] = {
        {QJ_BLACK, 0, 0, 0, 0},         {QJ_NAVY, 1, 0, 0, 128},       {QJ_GREEN, 2, 0, 128, 0},
        {QJ_MAROON, 4, 128, 0, 0},      {QJ_BLUE, 9, 0, 0, 255},       {QJ_LIME, 10, 0, 255, 0},
        {QJ_CYAN, 11, 0, 255, 255},     {QJ_RED, 12, 255, 0, 0},       {QJ_FUCHSIA, 13, 255, 0, 255},
        {QJ_YELLOW, 14, 255, 255, 0},   {QJ_WHITE, 15, 255, 255, 255}, {QJ_ORANGE, 17, 255, 128, 64},
        {QJ_SILVER, 23, 168, 168, 168},
    };
    for (const Named &entry : named) {
        EXPECT_EQ(entry.color, QJ_Color::Rgb(entry.r, entry.g, entry.b)) << "entry " << entry.index;
        EXPECT_EQ(entry.color.Colorref(), QJ_PaletteColor(entry.index)) << "entry " << entry.index;
        EXPECT_EQ(entry.color.PaletteIndex(), entry.index);
    }
}

TEST(FigureColorTest, EveryPaletteEntryRoundTripsAndOutsideIsBlack)
{
    std::set<unsigned long> seen;
    for (int i = 0; i < QJ_PALETTE_SIZE; ++i) {
        const QJ_Color color = QJ_Color::Palette(i);
        EXPECT_TRUE(QJ_Color::IsPaletteIndex(i));
        EXPECT_EQ(color.Colorref(), QJ_PaletteColor(i));
        EXPECT_EQ(color.PaletteIndex(), i) << "entry " << i << " is not the first of its colour";
        seen.insert(color.Colorref());
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(QJ_PALETTE_SIZE));
    for (const int outside : {-1, QJ_PALETTE_SIZE, 1000}) {
        EXPECT_FALSE(QJ_Color::IsPaletteIndex(outside));
        EXPECT_EQ(QJ_Color::Palette(outside), QJ_BLACK);
    }
    EXPECT_EQ(QJ_Color::Rgb(1, 2, 3).PaletteIndex(), std::nullopt);
}

// The alpha rides along: COLORREFs and palette entries are opaque, a COLORREF never carries the
// alpha, a translucent colour is no palette entry, shades keep it, and colours differing only in
// alpha differ.
TEST(FigureColorTest, AlphaIsOpaqueByDefaultAndStaysOutOfColorrefs)
{
    EXPECT_EQ(QJ_Color().a(), 255);
    EXPECT_TRUE(QJ_RED.Opaque());
    EXPECT_TRUE(QJ_Color::FromColorref(0xFF123456UL).Opaque());
    const QJ_Color pink = QJ_Color::Rgba(255, 0, 0, 128);
    EXPECT_FALSE(pink.Opaque());
    EXPECT_EQ(pink.a(), 128);
    EXPECT_EQ(pink.Colorref(), QJ_RED.Colorref());
    EXPECT_NE(pink, QJ_RED);
    EXPECT_EQ(pink.WithAlpha(255), QJ_RED);
    EXPECT_EQ(QJ_RED.WithAlpha(128), pink);
    EXPECT_EQ(QJ_RED.PaletteIndex(), 12);
    EXPECT_EQ(pink.PaletteIndex(), std::nullopt);
    EXPECT_EQ(pink.Darker(0.5).a(), 128);
    EXPECT_EQ(pink.Lighter(0.5), QJ_Color::Rgba(255, 128, 128, 128));
}

TEST(FigureColorTest, ShadesMoveTowardsBlackAndWhite)
{
    const QJ_Color c = QJ_Color::Rgb(100, 200, 0);
    EXPECT_EQ(c.Darker(0), c);
    EXPECT_EQ(c.Darker(1), QJ_BLACK);
    EXPECT_EQ(c.Lighter(1), QJ_WHITE);
    EXPECT_EQ(c.Darker(0.5), QJ_Color::Rgb(50, 100, 0));
    EXPECT_EQ(c.Lighter(0.5), QJ_Color::Rgb(178, 228, 128));
    // Amounts outside 0 to 1 are held to it.
    EXPECT_EQ(c.Darker(7), QJ_BLACK);
    EXPECT_EQ(c.Lighter(-3), c);
}

}  // namespace
