// Pixel tests of the cairo device's text: the nine justifications in both directions, metrics, bytes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "cairo_test_support.h"

namespace {

using namespace cairo_test;

// The justification tests take their tolerances from this height: ExpectAcross allows half of it
// between anchor and ink, and the shift from top to bottom is expected to be 20 - 1 = 19 pixels,
// give or take one.
constexpr int fontHeight = 20;
// The anchor is the middle of DrawText's 200 by 200 image, so text reaching to either side of it,
// in both directions, has about 100 pixels before the edge would cut its ink box.
constexpr int anchorX = 100;
constexpr int anchorY = 100;

// Keeps QJ_Font's default face and passes the height on unchecked, which HeightsAreClamped needs
// for 0, INT_MIN and INT_MAX.
QJ_Font Font(int height, int horizontal, int weight = 400)
{
    QJ_Font font;
    font.height = height;
    font.horizontal = horizontal;
    font.weight = weight;
    return font;
}

// The ink box of text drawn at the anchor with the given justification and direction.
InkBox DrawText(const char *text, int along, int across, int horizontal, int *advance = nullptr)
{
    QJ_CairoOutput output = WhiteImage(200, 200);
    QJ_CairoDevice &device = output.Device();
    device.SelectFont(Font(fontHeight, horizontal));
    device.SelectPen({black, QJ_PEN_SOLID, 1});
    device.SetTextJustify(along, across);
    device.TextOut(anchorX, anchorY, text, std::strlen(text));
    // Measured on the device that drew the text, with the same font still selected, so that ink
    // and advance can be compared.
    if (advance != nullptr) {
        *advance = device.TextWidth(text, std::strlen(text));
    }
    return InkBounds(output);
}

const char *AlongName(int along)
{
    return along == QJ_TEXT_START ? "start" : along == QJ_TEXT_CENTER ? "centre" : "end";
}

const char *AcrossName(int across)
{
    return across == QJ_TEXT_TOP ? "top" : across == QJ_TEXT_MIDDLE ? "middle" : "bottom";
}

// Along the writing direction: where the ink lies relative to the anchor coordinate, which
// for horizontal text is x growing along the text, for vertical text y shrinking along it.
void ExpectAlong(int along, int inkFirst, int inkLast, int anchor)
{
    // The three pixels allow for the blank side bearing of the outer glyph: with the anchor at
    // 100, start accepts first ink at 100 to 103 and end accepts last ink at 97 to 100. No ink may
    // cross the anchor.
    switch (along) {
        case QJ_TEXT_START:
            EXPECT_GE(inkFirst, anchor);
            EXPECT_LE(inkFirst, anchor + 3);
            break;
        case QJ_TEXT_CENTER:
            // Dividing by 2.0 keeps the half pixel: ink from 91 to 108 has its centre at 99.5, not
            // 99.
            EXPECT_NEAR((inkFirst + inkLast) / 2.0, anchor, 2.0);
            break;
        default:
            EXPECT_LE(inkLast, anchor);
            EXPECT_GE(inkLast, anchor - 3);
            break;
    }
}

// Across it: inkTop is the ink's edge on the ascender side.
void ExpectAcross(int across, int inkTop, int inkBottom, int anchor)
{
    // Looser than along the text, since the cell keeps room above the capitals and below the
    // descenders. With the anchor at 100, top accepts 100 to 110 and bottom 90 to 100.
    switch (across) {
        case QJ_TEXT_TOP:
            EXPECT_GE(inkTop, anchor);
            EXPECT_LE(inkTop, anchor + fontHeight / 2);
            break;
        case QJ_TEXT_MIDDLE:
            EXPECT_NEAR((inkTop + inkBottom) / 2.0, anchor, 3.0);
            break;
        default:
            EXPECT_LE(inkBottom, anchor);
            EXPECT_GE(inkBottom, anchor - fontHeight / 2);
            break;
    }
}

TEST(CairoText, NineJustificationsOfHorizontalText)
{
    // Both loops step through the codes by adding one, so they rely on the three codes of each
    // kind being consecutive. "Hg" has a tall letter and a descender, which makes the ink reach
    // towards both edges of the cell.
    for (int along = QJ_TEXT_START; along <= QJ_TEXT_END; ++along) {
        for (int across = QJ_TEXT_TOP; across <= QJ_TEXT_BOTTOM; ++across) {
            const InkBox ink = DrawText("Hg", along, across, 1);
            SCOPED_TRACE(std::string(AlongName(along)) + ", " + AcrossName(across) + ": " + Describe(ink));
            ASSERT_FALSE(ink.empty);
            ExpectAlong(along, ink.left, ink.right, anchorX);
            ExpectAcross(across, ink.top, ink.bottom, anchorY);
        }
    }
}

TEST(CairoText, NineJustificationsOfVerticalText)
{
    for (int along = QJ_TEXT_START; along <= QJ_TEXT_END; ++along) {
        for (int across = QJ_TEXT_TOP; across <= QJ_TEXT_BOTTOM; ++across) {
            const InkBox ink = DrawText("Hg", along, across, 0);
            SCOPED_TRACE(std::string(AlongName(along)) + ", " + AcrossName(across) + ": " + Describe(ink));
            ASSERT_FALSE(ink.empty);
            // Reading upward: the text's first ink is its bottom row; its ascender side faces left.
            ExpectAlong(along, -ink.bottom, -ink.top, -anchorY);
            // Negating the rows above makes upward reading count upwards: ink in rows 85 to 99
            // becomes -99 to -85, and start then wants -99 within -100 to -97. Columns already
            // grow from the ascender side to the descender side, so they need no negation.
            ExpectAcross(across, ink.left, ink.right, anchorX);
        }
    }
}

TEST(CairoText, JustificationsMoveTheTextByItsCell)
{
    for (const int horizontal : {1, 0}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        int advance = 0;
        const InkBox start = DrawText("Hello", QJ_TEXT_START, QJ_TEXT_TOP, horizontal, &advance);
        const InkBox end = DrawText("Hello", QJ_TEXT_END, QJ_TEXT_TOP, horizontal);
        const InkBox bottom = DrawText("Hello", QJ_TEXT_START, QJ_TEXT_BOTTOM, horizontal);
        // From start to end the cell moves back by its advance less one pixel (its first pixel
        // was on the point, now its last is); from top to bottom by its height less one.
        const int alongShift = horizontal ? start.left - end.left : end.bottom - start.bottom;
        // Across, the text moves towards smaller coordinates in both directions, hence start minus
        // bottom twice. Only along vertical text does the move from start to end go to larger
        // rows, which is why that difference is taken the other way round.
        const int acrossShift = horizontal ? start.top - bottom.top : start.left - bottom.left;
        EXPECT_NEAR(alongShift, advance - 1, 1);
        EXPECT_NEAR(acrossShift, fontHeight - 1, 1);
    }
}

TEST(CairoText, VerticalTextIsTurnedToReadBottomToTop)
{
    for (const int horizontal : {1, 0}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        QJ_CairoOutput output = WhiteImage(200, 200);
        QJ_CairoDevice &device = output.Device();
        device.SelectFont(Font(30, horizontal));
        device.SelectPen({black, QJ_PEN_SOLID, 1});
        device.TextOut(anchorX, anchorY, "T", 1);
        const InkBox ink = InkBounds(output);
        ASSERT_FALSE(ink.empty);
        // The bar of the T is the text's top: the top row when horizontal, the left column when
        // turned counter-clockwise. Count the ink on the outermost lines on each side.
        int near = 0;
        int far = 0;
        // The span is last minus first, so the loop includes its upper end to visit both corners
        // of the box.
        const int span = horizontal ? ink.right - ink.left : ink.bottom - ink.top;
        for (int i = 0; i <= span; ++i) {
            if (horizontal) {
                near += output.PixelAt(ink.left + i, ink.top) == black ? 1 : 0;
                far += output.PixelAt(ink.left + i, ink.bottom) == black ? 1 : 0;
            } else {
                near += output.PixelAt(ink.left, ink.top + i) == black ? 1 : 0;
                far += output.PixelAt(ink.right, ink.top + i) == black ? 1 : 0;
            }
        }
        // The factor of two keeps a foot somewhat wider than the stem from passing for the bar.
        // Were the text turned clockwise, the bar would be counted in far and the check would
        // fail.
        EXPECT_GT(near, 2 * far) << "near " << near << ", far " << far << "\n" << Picture(output);
    }
    // A longer text runs upward: its ink is taller than wide.
    const InkBox word = DrawText("Vertical", QJ_TEXT_START, QJ_TEXT_TOP, 0);
    EXPECT_GT(word.bottom - word.top, 3 * (word.right - word.left)) << Describe(word);
    // Start-justified vertical text rises from the anchor, so no ink may lie below the anchor's
    // row.
    EXPECT_LE(word.bottom, anchorY);
}

TEST(CairoText, TextIsDrawnInThePenColour)
{
    QJ_CairoOutput output = WhiteImage(120, 40);
    QJ_CairoDevice &device = output.Device();
    device.SelectFont(Font(20, 1));
    device.SelectPen({red, QJ_PEN_NULL, 1});  // the pen's style does not matter for text
    device.TextOut(5, 5, "Mix", 3);
    const int ink = static_cast<int>(PaintedPixels(output).size());
    // Without this floor the next check would also hold for an empty picture, with 0 red pixels
    // out of 0 painted.
    EXPECT_GT(ink, 30);
    EXPECT_EQ(CountColor(output, red), ink) << "aliased text is all in the pen colour";
}

TEST(CairoText, HeightIsTheCellHeightAndWidthTheAdvance)
{
    // Measuring needs no surface: the device has a null context and must still answer for height
    // and width.
    QJ_CairoDevice device(nullptr);
    for (const int height : {8, 10, 14, 20, 33}) {
        SCOPED_TRACE("height " + std::to_string(height));
        device.SelectFont(Font(height, 1));
        EXPECT_EQ(device.TextHeight(), height);
        const int one = device.TextWidth("o", 1);
        EXPECT_GT(one, 0);
        // A whole-pixel width can be half a pixel off the true advance, and ten times that is 5:
        // an advance of 8.4 gives 8 for one letter and 84 for ten, against 10 * 8 = 80.
        EXPECT_NEAR(device.TextWidth("oooooooooo", 10), 10 * one, 5);
    }
    device.SelectFont(Font(14, 1));
    // "Courier New" resolves to a monospaced face.
    EXPECT_EQ(device.TextWidth("iiiiiiii", 8), device.TextWidth("MMMMMMMM", 8));
    EXPECT_EQ(device.TextWidth("abcdef", 3), device.TextWidth("abc", 3));
    // The literal holds a zero byte in third place, so length 5 covers it and measuring must stop
    // there, as drawing does in TextIsReadUpToItsLengthOrItsZeroByte.
    EXPECT_EQ(device.TextWidth("ab\0cd", 5), device.TextWidth("ab", 2));
}

TEST(CairoText, HeightsAreClamped)
{
    QJ_CairoDevice device(nullptr);
    device.SelectFont(Font(0, 1));
    EXPECT_EQ(device.TextHeight(), 1);
    // Negating INT_MIN overflows an int, so the clamp has to compare the height as it is and not
    // go through its absolute value.
    device.SelectFont(Font(INT_MIN, 1));
    EXPECT_EQ(device.TextHeight(), 1);
    device.SelectFont(Font(INT_MAX, 1));
    EXPECT_EQ(device.TextHeight(), QJ_CairoDevice::maxFontHeight);
}

TEST(CairoText, BoldWeightsDrawHeavierText)
{
    int ink[2] = {};
    for (const int bold : {0, 1}) {
        QJ_CairoOutput output = WhiteImage(200, 40);
        QJ_CairoDevice &device = output.Device();
        device.SelectFont(Font(24, 1, bold ? 700 : 400));
        device.TextOut(5, 5, "Heavy", 5);
        ink[bold] = static_cast<int>(PaintedPixels(output).size());
    }
    // Bold must have more than a fifth more ink. The product is taken first, so 100 pixels give
    // 600 / 5 = 120; 6 / 5 on its own would be 1 in integers.
    EXPECT_GT(ink[1], ink[0] * 6 / 5) << "normal " << ink[0] << ", bold " << ink[1];
}

TEST(CairoText, TextIsReadUpToItsLengthOrItsZeroByte)
{
    // Each call draws on a fresh image, so the pixel sets hold the ink of one text only.
    const auto inkOf = [](const char *text, std::size_t length) {
        QJ_CairoOutput output = WhiteImage(200, 40);
        output.Device().SelectFont(Font(20, 1));
        output.Device().TextOut(5, 5, text, length);
        return PaintedPixels(output);
    };
    EXPECT_EQ(inkOf("abcdef", 3), inkOf("abc", 3));
    EXPECT_EQ(inkOf("ab\0cd", 5), inkOf("ab", 2));
    // Shows that the ink does depend on the text; otherwise the two equalities above could hold
    // for blank or constant pictures.
    EXPECT_NE(inkOf("abc", 3), inkOf("ab", 2));
}

TEST(CairoText, InvalidUtf8IsDrawnAndLeavesTheContextWorking)
{
    QJ_CairoOutput output = WhiteImage(200, 60);
    QJ_CairoDevice &device = output.Device();
    device.SelectFont(Font(20, 1));
    // Three kinds of bad input: 0xFF occurs nowhere in UTF-8, 0xC3 wants a continuation byte but
    // meets 'B', and 0xE2 0x82 starts a three-byte sequence that the length cuts off.
    const char bytes[] = {'A', static_cast<char>(0xFF), static_cast<char>(0xC3),
                          'B', static_cast<char>(0xE2), static_cast<char>(0x82)};
    device.TextOut(5, 5, bytes, sizeof bytes);
    // The stray bytes must take up room of their own and not be dropped.
    EXPECT_GT(device.TextWidth(bytes, sizeof bytes), device.TextWidth("AB", 2));
    EXPECT_TRUE(output.Ok());
    // A cairo context that has met an error ignores all later drawing, so a red line arriving on
    // row 50, below the text, shows that the context still works.
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(0, 50);
    device.LineTo(199, 50);
    EXPECT_EQ(output.PixelAt(100, 50), red);
    EXPECT_FALSE(InkBounds(output).empty);
}

TEST(CairoText, UnknownJustificationCodesActAsStartAndTop)
{
    const InkBox known = DrawText("Hg", QJ_TEXT_START, QJ_TEXT_TOP, 1);
    const InkBox unknown = DrawText("Hg", 7, -9, 1);
    EXPECT_EQ(Describe(unknown), Describe(known));
    // Each code is given in the other's place; whether its value coincides there or is unknown,
    // the result has to be start and top.
    const InkBox swapped = DrawText("Hg", QJ_TEXT_TOP, QJ_TEXT_START, 1);
    EXPECT_EQ(Describe(swapped), Describe(known));
}

TEST(CairoText, FaceNamesAreReadWithinTheirField)
{
    QJ_CairoOutput output = WhiteImage(200, 40);
    QJ_CairoDevice &device = output.Device();
    QJ_Font font = Font(20, 1);
    // Fills the whole array, so reading the name has to stop at the field's size.
    std::memset(font.face, 'x', sizeof font.face);  // no terminating zero
    device.SelectFont(font);
    device.TextOut(5, 5, "Face", 4);
    EXPECT_FALSE(InkBounds(output).empty);
    font.face[0] = '\0';  // empty: the default face
    device.SelectFont(font);
    EXPECT_EQ(device.TextHeight(), 20);
}

TEST(CairoText, TextFarAwayDrawsNothing)
{
    QJ_CairoOutput output = WhiteImage(50, 50);
    QJ_CairoDevice &device = output.Device();
    device.SelectFont(Font(20, 1));
    // Adding a text's extent to the extreme values would overflow an int. The point at -500 is an
    // ordinary coordinate, far enough out that eight letters of this height do not reach the
    // image.
    const int far[][2] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 10}, {10, INT_MAX}, {-500, 10}};
    for (const int horizontal : {1, 0}) {
        device.SelectFont(Font(20, horizontal));
        for (int along = 0; along < 3; ++along) {
            device.SetTextJustify(along, QJ_TEXT_MIDDLE);
            for (const auto &point : far) {
                device.TextOut(point[0], point[1], "Far away", 8);
            }
        }
    }
    EXPECT_TRUE(PaintedPixels(output).empty());
    EXPECT_TRUE(output.Ok());
}

// Texts are laid out once and kept; after more texts than are kept the layouts are made afresh.
// Both ways, and on a device of its own, a text draws the same antialiased pixels and has the
// same width.
TEST(CairoText, TextsLaidOutAfreshDrawAndMeasureAsKeptOnes)
{
    const std::string texts[] = {"Axis 1995", "-1.25e+03", "\u0645\u0631\u062d\u0628\u0627 12"};
    // Each text is measured before it is drawn, so drawing can take up the layout that measuring
    // made.
    const auto draw = [&](QJ_CairoDevice &device) {
        device.SelectFont(Font(fontHeight, 1));
        device.SelectPen({black, QJ_PEN_SOLID, 1});
        std::vector<int> widths;
        int y = 10;
        for (const std::string &text : texts) {
            widths.push_back(device.TextWidth(text.data(), text.size()));
            device.TextOut(10, y, text.data(), text.size());
            y += 40;
        }
        device.Flush();
        return widths;
    };
    // Antialiased, so that a shift by part of a pixel would show in the grey levels.
    QJ_CairoOutput first = WhiteImage(200, 130, QJ_Antialias::Default);
    const std::vector<int> firstWidths = draw(first.Device());
    const std::vector<unsigned long> firstPixels = Pixels(first);
    ASSERT_GT(PaintedPixels(first).size(), 100U) << Picture(first);

    QJ_CairoOutput kept = WhiteImage(200, 130, QJ_Antialias::Default);
    EXPECT_EQ(draw(kept.Device()), firstWidths);
    EXPECT_EQ(Pixels(kept), firstPixels) << Picture(kept);

    QJ_CairoOutput others = WhiteImage(20, 20, QJ_Antialias::Default);
    others.Device().SelectFont(Font(fontHeight, 1));
    // Only measures, with 5000 different strings in the same font. The loop pushes the first
    // layouts out only while 5000 is more than the number kept, so it has to grow with that limit.
    for (int i = 0; i < 5000; ++i) {
        const std::string other = "label " + std::to_string(i);
        others.Device().TextWidth(other.data(), other.size());
    }
    QJ_CairoOutput afresh = WhiteImage(200, 130, QJ_Antialias::Default);
    EXPECT_EQ(draw(afresh.Device()), firstWidths);
    EXPECT_EQ(Pixels(afresh), firstPixels) << Picture(afresh);
}

}  // namespace
