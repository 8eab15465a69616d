// Fonts and text: the font request, measuring, and how much of a text is read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qj_divo/drawing/qj_gdi.h"
#include "support/same_calls.h"

using qj_test::SameCalls;

namespace {

using Kind = QJ_CallKind;

// Checks what the drawing object does to font and text arguments before it hands them to the
// device. Missing or unusable font values are replaced by defaults, and long face names are cut.
// Text is read up to a zero byte, the given length or QJ_TEXT_MAX_LENGTH, whichever comes first,
// and some cases use buffers with no terminating zero to exercise those limits. Null or empty text
// draws nothing.
TEST(GdiText, FontRequests)
{
    struct FontCase {
        const char *name;
        const char *face;
        int height, width, weight, horizontal;
        QJ_Call expected;
    };
    // A null face becomes Courier New, a height of zero or less becomes 14 and a weight of 0
    // becomes 400. Any nonzero horizontal is recorded as 1. The width, 12 in one row, does not
    // appear in the recorded call. The long name has 36 characters and is cut to 31, the 26
    // letters and 01234.
    const FontCase cases[] = {
        {"horizontal", "Courier New", 14, 0, 400, 1, {Kind::Font, {14, 400, 1}, "Courier New"}},
        {"vertical", "Courier New", 14, 0, 400, 0, {Kind::Font, {14, 400, 0}, "Courier New"}},
        {"bold and tall", "Sans", 30, 12, 700, 1, {Kind::Font, {30, 700, 1}, "Sans"}},
        {"any nonzero is horizontal", "Sans", 10, 0, 400, -4, {Kind::Font, {10, 400, 1}, "Sans"}},
        {"null face", nullptr, 14, 0, 400, 1, {Kind::Font, {14, 400, 1}, "Courier New"}},
        {"no height", "Serif", 0, 0, 400, 1, {Kind::Font, {14, 400, 1}, "Serif"}},
        {"negative height", "Serif", -20, 0, 400, 1, {Kind::Font, {14, 400, 1}, "Serif"}},
        {"no weight", "Serif", 12, 0, 0, 1, {Kind::Font, {12, 400, 1}, "Serif"}},
        {"long face",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
         12,
         0,
         400,
         1,
         {Kind::Font, {12, 400, 1}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"}},
    };
    for (const FontCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.CreateFontA(c.face, c.height, c.width, c.weight, c.horizontal);
        EXPECT_TRUE(SameCalls(device.Calls(), {c.expected}));
        EXPECT_EQ(gdi.font.horizontal, c.expected.ints[2]);
    }
}

TEST(GdiText, UnterminatedFaceIsReadOnlyWithinTheFontCapacity)
{
    // Filled to the last byte with no terminating zero. Looking for the zero one byte further
    // would read past the end of the array.
    char face[QJ_Font::faceCapacity - 1];
    std::memset(face, 'F', sizeof face);
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.CreateFontA(face, 14, 0, 400, 1);
    EXPECT_EQ(device.Calls().at(0).text, std::string(sizeof face, 'F'));
}

TEST(GdiText, MeasuresWithTheDevice)
{
    // This device reports a height of 17 and 6 for each character, so "2024" measures 4 * 6 = 24.
    // Values other than the default 14 and 8 show that the answers come from the device.
    QJ_RecordingDevice device(17, 6);
    QJ_GDI gdi(&device);
    EXPECT_EQ(gdi.GetTextHeight(), 17);
    EXPECT_EQ(gdi.GetTextWidth("o"), 6);
    EXPECT_EQ(gdi.GetTextWidth("2024"), 24);
    EXPECT_EQ(gdi.GetTextWidth(""), 0);
    // Measuring an empty text still reaches the device and is recorded with width 0, unlike a null
    // text.
    EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::TextHeight, {17}},
                                           {Kind::TextWidth, {6}, "o"},
                                           {Kind::TextWidth, {24}, "2024"},
                                           {Kind::TextWidth, {0}, ""}}));
}

TEST(GdiText, NullTextIsNeitherMeasuredNorDrawn)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    EXPECT_EQ(gdi.GetTextWidth(nullptr), 0);
    gdi.TextOutA(1, 2, nullptr, -1, 0, 0);
    // A positive length must not lead to a read through the null pointer.
    gdi.TextOutA(1, 2, nullptr, 10, 0, 0);
    EXPECT_TRUE(device.Calls().empty());
}

TEST(GdiText, HowMuchOfATextIsDrawn)
{
    // Has no zero after the 'd', so only the length of 5 passed with it bounds the array. The zero
    // in the middle ends the text sooner, after "ab".
    static const char withZero[] = {'a', 'b', '\0', 'c', 'd'};
    struct TextCase {
        const char *name;
        const char *text;
        int length;
        std::vector<QJ_Call> expected;
    };
    // A negative length means up to the zero byte, and other lengths are upper limits: 3 gives
    // "lab", while 50 on "ab" still stops at the zero. The two rows that come out empty expect no
    // TextOut call at all.
    const TextCase cases[] = {
        {"up to the zero", "label", -1, {{Kind::TextOut, {3, 4}, "label"}}},
        {"any negative length", "label", -9, {{Kind::TextOut, {3, 4}, "label"}}},
        {"the given length", "label", 3, {{Kind::TextOut, {3, 4}, "lab"}}},
        {"a length past the zero stops there", "ab", 50, {{Kind::TextOut, {3, 4}, "ab"}}},
        {"an inner zero ends the text", withZero, 5, {{Kind::TextOut, {3, 4}, "ab"}}},
        {"empty", "", -1, {}},
        {"length zero", "label", 0, {}},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        gdi.TextOutA(3, 4, c.text, c.length, 0, 0);
        EXPECT_TRUE(SameCalls(device.Calls(), c.expected));
    }
}

TEST(GdiText, NeverReadsMoreThanTheLongestText)
{
    // An unterminated buffer just past the limit: only QJ_TEXT_MAX_LENGTH bytes may be read.
    std::vector<char> unterminated(QJ_TEXT_MAX_LENGTH, 'x');
    // With a width of 1 per character, the measured width equals the number of bytes read.
    QJ_RecordingDevice device(14, 1);
    QJ_GDI gdi(&device);
    gdi.TextOutA(0, 0, unterminated.data(), -1, 0, 0);
    EXPECT_EQ(gdi.GetTextWidth(unterminated.data()), static_cast<int>(QJ_TEXT_MAX_LENGTH));

    // Here the explicit length is 100 over the limit, so the limit has to win over the caller's
    // length too.
    const std::string longer(QJ_TEXT_MAX_LENGTH + 100, 'y');
    gdi.TextOutA(0, 0, longer.c_str(), static_cast<int>(longer.size()), 0, 0);

    // Leaves out the TextWidth call made in between, so that just the two drawn texts remain.
    const std::vector<QJ_Call> texts = device.CallsOf(Kind::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, std::string(QJ_TEXT_MAX_LENGTH, 'x'));
    EXPECT_EQ(texts[1].text, std::string(QJ_TEXT_MAX_LENGTH, 'y'));
}

TEST(GdiText, TextSitsWhereItIsJustified)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.SetPen16(9, QJ_PEN_SOLID, 1);
    gdi.CreateFontA("Courier New", 14, 0, 400, 0);
    gdi.SetTextJustify(QJ_TEXT_END, QJ_TEXT_BOTTOM);
    // The justification is a separate device call, and the point is passed on as given: (100, 200)
    // is not shifted by the size of the text.
    gdi.TextOutA(100, 200, "axis", -1, 1, 0);
    EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::Pen, {0xFF0000, 0, 1}},
                                           {Kind::Font, {14, 400, 0}, "Courier New"},
                                           {Kind::TextJustify, {2, 5}},
                                           {Kind::TextOut, {100, 200}, "axis"}}));
    // The device still holds the vertical font after the text is drawn, so drawing has not
    // switched the direction back.
    EXPECT_EQ(device.CurrentFont().horizontal, 0);
    EXPECT_EQ(device.CurrentPen().color, 0xFF0000UL);
}

}  // namespace
