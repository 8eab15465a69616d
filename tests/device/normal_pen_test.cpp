// The one normalisation of pens and brushes that the drawing object and the devices share.
#include "qj_divo/device/normal_pen.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A normal pen keeps the low 24 bits of its colour, a known style and a width from 1 up to the
// caller's limit. An unknown style becomes solid, and a zero or negative width becomes 1.
TEST(NormalPen, CutsTheColourAndBringsStyleAndWidthIntoRange)
{
    const struct {
        QJ_Pen pen;
        // The limit is inclusive: under 4096 a width of INT_MAX comes down to 4096, while 4096
        // itself stays.
        int maxWidth;
        QJ_Pen expected;
    } cases[] = {
        {{0x123456, QJ_PEN_DASH, 3}, INT_MAX, {0x123456, QJ_PEN_DASH, 3}},
        {{0xFF123456, QJ_PEN_NULL, 1}, INT_MAX, {0x123456, QJ_PEN_NULL, 1}},
        {{0, -1, 0}, INT_MAX, {0, QJ_PEN_SOLID, 1}},
        {{0, 6, INT_MIN}, INT_MAX, {0, QJ_PEN_SOLID, 1}},
        {{0, INT_MAX, INT_MAX}, INT_MAX, {0, QJ_PEN_SOLID, INT_MAX}},
        {{0, QJ_PEN_DOT, INT_MAX}, 4096, {0, QJ_PEN_DOT, 4096}},
        {{0, QJ_PEN_DOT, 4096}, 4096, {0, QJ_PEN_DOT, 4096}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pen.color << " " << c.pen.style << " " << c.pen.width);
        EXPECT_EQ(QJ_NormalPen(c.pen, c.maxWidth), c.expected);
    }
    // Evaluated at compile time, so the function must stay constexpr and callable without a limit.
    // Bit 24 of the colour is cut, which leaves 0.
    static_assert(QJ_NormalPen(QJ_Pen{0x1000000, 9, -3}) == QJ_Pen{0, QJ_PEN_SOLID, 1});
}

TEST(NormalPen, HoldsTheOpacityWithinZeroTo255AndInksKeepOpaqueColorrefsAsTheyAre)
{
    EXPECT_EQ(QJ_NormalPen({1, QJ_PEN_SOLID, 1, 300}).alpha, QJ_ALPHA_OPAQUE);
    EXPECT_EQ(QJ_NormalPen({1, QJ_PEN_SOLID, 1, -1}).alpha, 0);
    EXPECT_EQ(QJ_NormalPen({1, QJ_PEN_SOLID, 1, 77}).alpha, 77);
    EXPECT_EQ(QJ_NormalBrush({1, QJ_BRUSH_SOLID, INT_MIN}).alpha, 0);
    EXPECT_EQ(QJ_NormalBrush({1, QJ_BRUSH_SOLID, INT_MAX}).alpha, QJ_ALPHA_OPAQUE);
    static_assert(QJ_Ink(0x123456, QJ_ALPHA_OPAQUE) == 0x123456);
    // The top byte of an ink is 0 at full opacity and 0xFF at none, so an opaque ink equals its
    // plain colour. Whatever the colour carried there, 0xAB here, is dropped.
    static_assert(QJ_Ink(0xAB123456, 0) == 0xFF123456);
    for (const int alpha : {0, 1, 128, 254, 255}) {
        const unsigned long ink = QJ_Ink(0x654321, alpha);
        EXPECT_EQ(QJ_InkAlpha(ink), alpha);
        EXPECT_EQ(QJ_InkColorref(ink), 0x654321UL);
        EXPECT_EQ(QJ_InkOpaque(ink), alpha == QJ_ALPHA_OPAQUE);
    }
}

TEST(NormalBrush, CutsTheColourAndTakesUnknownStylesAsSolid)
{
    EXPECT_EQ(QJ_NormalBrush({0xAB654321, QJ_HATCH_DIAGCROSS}), (QJ_Brush{0x654321, QJ_HATCH_DIAGCROSS}));
    EXPECT_EQ(QJ_NormalBrush({1, QJ_HATCH_HORIZONTAL}), (QJ_Brush{1, QJ_HATCH_HORIZONTAL}));
    // Styles outside the known ones fall back to solid and leave the colour as it was.
    EXPECT_EQ(QJ_NormalBrush({1, -2}), (QJ_Brush{1, QJ_BRUSH_SOLID}));
    EXPECT_EQ(QJ_NormalBrush({1, 6}), (QJ_Brush{1, QJ_BRUSH_SOLID}));
    EXPECT_EQ(QJ_NormalBrush({1, INT_MIN}), (QJ_Brush{1, QJ_BRUSH_SOLID}));
}

}  // namespace
