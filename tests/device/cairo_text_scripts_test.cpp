// Text in every script on the cairo device: CJK characters the face lacks come from a fallback
// face (ink that is not the missing-glyph box), Arabic and Devanagari are shaped, right-to-left
// runs read right to left, and the advance that measures a text is the one that draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "cairo_test_support.h"

namespace {

using namespace cairo_test;

constexpr int width = 360;
constexpr int height = 360;
constexpr int left = 20;
constexpr int top = 20;
// Where vertical text starts, rising from there.
constexpr int bottom = 340;

// The text drawn in black, 30 pixels high, from (left, top), or rising from (left, bottom) when
// vertical; the width the device measures for it goes to advance.
QJ_CairoOutput Drawn(const std::string &text, int *advance = nullptr, int horizontal = 1)
{
    QJ_CairoOutput output = WhiteImage(width, height);
    QJ_CairoDevice &device = output.Device();
    QJ_Font font;
    font.height = 30;
    font.horizontal = horizontal;
    device.SelectFont(font);
    device.SelectPen({black, QJ_PEN_SOLID, 1});
    device.SetTextJustify(QJ_TEXT_START, QJ_TEXT_TOP);
    device.TextOut(left, horizontal != 0 ? top : bottom, text.data(), text.size());
    if (advance != nullptr) {
        *advance = device.TextWidth(text.data(), text.size());
    }
    device.Flush();
    return output;
}

PixelSet InkOf(const std::string &text)
{
    QJ_CairoOutput output = Drawn(text);
    return PaintedPixels(output);
}

// Pixels painted in one picture and not the other.
int Differing(const PixelSet &a, const PixelSet &b)
{
    int differing = 0;
    for (const Pixel &pixel : a) {
        differing += b.count(pixel) == 0 ? 1 : 0;
    }
    for (const Pixel &pixel : b) {
        differing += a.count(pixel) == 0 ? 1 : 0;
    }
    return differing;
}

// Two code points no font has (unassigned in the Greek block): the missing-glyph boxes.
const std::string missing = "\u0378\u0379";

TEST(CairoTextScripts, CjkDrawsGlyphsFromAFallbackFaceNotMissingGlyphBoxes)
{
    int boxesAdvance = 0;
    int cjkAdvance = 0;
    QJ_CairoOutput boxes = Drawn(missing, &boxesAdvance);
    QJ_CairoOutput cjk = Drawn("\u6f22\u5b57", &cjkAdvance);  // 漢字
    const PixelSet boxInk = PaintedPixels(boxes);
    const PixelSet cjkInk = PaintedPixels(cjk);
    ASSERT_GT(cjkInk.size(), 60U) << Picture(cjk);
    // Missing glyphs of two characters draw much alike; ideographs draw strokes of their own.
    EXPECT_GT(Differing(boxInk, cjkInk), static_cast<int>(cjkInk.size()) / 2) << Picture(boxes) << Picture(cjk);
    // Two full-width ideographs are about two ems wide, the cell height being a little more than an em.
    EXPECT_GE(cjkAdvance, 40);
    EXPECT_LE(cjkAdvance, 64);
}

TEST(CairoTextScripts, ArabicLettersJoinWhenShaped)
{
    // "salaam", and the same letters kept apart by zero-width non-joiners.
    const std::string joined = "\u0633\u0644\u0627\u0645";
    const std::string apart = "\u0633\u200c\u0644\u200c\u0627\u200c\u0645";
    int joinedAdvance = 0;
    int apartAdvance = 0;
    QJ_CairoOutput joinedPicture = Drawn(joined, &joinedAdvance);
    QJ_CairoOutput apartPicture = Drawn(apart, &apartAdvance);
    const PixelSet joinedInk = PaintedPixels(joinedPicture);
    const PixelSet apartInk = PaintedPixels(apartPicture);
    ASSERT_GT(joinedInk.size(), 40U) << Picture(joinedPicture);
    ASSERT_NE(joinedInk, InkOf(missing + missing)) << "Arabic drawn as missing glyphs";
    // Joined forms differ from isolated ones and take less room.
    EXPECT_GT(Differing(joinedInk, apartInk), static_cast<int>(joinedInk.size()) / 4)
        << Picture(joinedPicture) << Picture(apartPicture);
    EXPECT_LT(joinedAdvance, apartAdvance);
}

TEST(CairoTextScripts, DevanagariClustersAreShaped)
{
    // "namaste": the virama joins s and t into one conjunct, unlike the letters kept apart.
    const std::string word = "\u0928\u092e\u0938\u094d\u0924\u0947";
    const std::string apart = "\u0928 \u092e \u0938\u094d \u0924\u0947";
    QJ_CairoOutput wordPicture = Drawn(word);
    const PixelSet wordInk = PaintedPixels(wordPicture);
    ASSERT_GT(wordInk.size(), 60U) << Picture(wordPicture);
    EXPECT_GT(Differing(wordInk, InkOf(missing + missing + missing)), static_cast<int>(wordInk.size()) / 2);
    EXPECT_NE(wordInk, InkOf(apart));
}

TEST(CairoTextScripts, RightToLeftRunsReadRightToLeft)
{
    // Alef then a run of seen: in logical order the alef comes first, so it is drawn rightmost.
    const std::string alefFirst = "\u0627\u0633\u0633\u0633";
    const std::string alefLast = "\u0633\u0633\u0633\u0627";
    QJ_CairoOutput first = Drawn(alefFirst);
    QJ_CairoOutput last = Drawn(alefLast);
    const InkBox firstBox = InkBounds(first);
    const InkBox lastBox = InkBounds(last);
    // The alef is a tall stroke: the columns of the highest ink are at the right end when it comes
    // first, at the left end when it comes last.
    const auto highestColumns = [](QJ_CairoOutput &output, const InkBox &box) {
        int sum = 0;
        int count = 0;
        for (int x = box.left; x <= box.right; ++x) {
            if (output.PixelAt(x, box.top) != white || output.PixelAt(x, box.top + 1) != white) {
                sum += x;
                ++count;
            }
        }
        return count > 0 ? sum / count : -1;
    };
    const int firstTall = highestColumns(first, firstBox);
    const int lastTall = highestColumns(last, lastBox);
    ASSERT_GE(firstTall, 0) << Picture(first);
    ASSERT_GE(lastTall, 0) << Picture(last);
    EXPECT_GT(firstTall, (firstBox.left + firstBox.right) / 2) << Picture(first);
    EXPECT_LT(lastTall, (lastBox.left + lastBox.right) / 2) << Picture(last);
}

// The ink of a text lies in the cell its measured advance gives, in every script and both
// directions: the layout that measures is the one that draws.
TEST(CairoTextScripts, InkLiesWithinTheMeasuredCell)
{
    const std::string texts[] = {"Courier 123", "\u6f22\u5b57\u304b\u306a", "\u0633\u0644\u0627\u0645 abc",
                                 "\u0928\u092e\u0938\u094d\u0924\u0947", "\u03b1\u03b2\u03b3 \u0416"};
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        for (const int horizontal : {1, 0}) {
            SCOPED_TRACE(horizontal != 0 ? "horizontal" : "vertical");
            int advance = 0;
            QJ_CairoOutput output = Drawn(text, &advance, horizontal);
            const InkBox ink = InkBounds(output);
            ASSERT_FALSE(ink.empty) << Picture(output);
            ASSERT_GT(advance, 10);
            // Ink may reach a little beyond the advance (side bearings of the last glyph).
            const int slack = 4;
            if (horizontal != 0) {
                EXPECT_GE(ink.left, left - slack);
                EXPECT_LE(ink.right, left + advance + slack);
            } else {
                EXPECT_LE(ink.bottom, bottom + slack);
                EXPECT_GE(ink.top, bottom - advance - slack);
            }
        }
    }
}

}  // namespace
