// Where the label texts go: anchor shift, justification and font for every text direction, axis
// direction and label side, the scaled width of "o", and which texts are written.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_test_support.h"

namespace {

using namespace axes_test;

// Marks 0 and 40 at origin (200, 300), gap 4, text height 14 (half 7), width of "o" 8.
struct PlacementCase {
    // Also serves as the gtest case name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // For vertical text the metrics of the shift change places: the width of "o" above or below a
    // horizontal axis, half the text height beside a vertical one.
    int verticalText;
    int vertical;
    int side;
    int fontHorizontal;
    // This and the next field are the two arguments of the justify call expected before each text.
    int along;
    int across;
    // Expected anchors of the marks 0 and 40. For horizontal text below a horizontal axis y is 300
    // + 7 + 4 = 311 and x is 200 and 240; left of a vertical axis x is 200 - 8 - 4 = 188 and y is
    // 300 and 260.
    loc first;
    loc second;
};

void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.name;
}

class LabelPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(LabelPlacement, AnchorAndJustificationFollowTheTable)
{
    const PlacementCase &c = GetParam();
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = c.vertical,
                                      .side = c.side,
                                      .verticalText = c.verticalText,
                                      .length = 100,
                                      .marks = {0, 40},
                                      .labels = {"a", "bc"}});
    axis->ShowLabels(loc(200, 300), 4, 0);

    // The font and both measurements come once, ahead of the texts; the justification is repeated
    // for each text.
    const std::vector<QJ_Call> expected = {
        FontCall(c.fontHorizontal),
        TextHeightCall(14),
        TextWidthCall(8, "o"),
        JustifyCall(c.along, c.across),
        TextOutCall(c.first.x, c.first.y, "a"),
        JustifyCall(c.along, c.across),
        TextOutCall(c.second.x, c.second.y, "bc"),
    };
    EXPECT_TRUE(SameCalls(device.Calls(), expected));
}

// In the row with vertical 2 the shift is that of a horizontal axis, 300 + 7 + 4 = 311, but the
// marks still run upwards, so the second text sits at 311 - 40 = 271 with x still 200.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, LabelPlacement,
    ::testing::Values(
        PlacementCase{"HorizontalTextBelowHorizontalAxis", 0, 0, 0, 1, 1, 3, loc(200, 311), loc(240, 311)},
        PlacementCase{"HorizontalTextAboveHorizontalAxis", 0, 0, 1, 1, 1, 5, loc(200, 289), loc(240, 289)},
        PlacementCase{"HorizontalTextLeftOfVerticalAxis", 0, 1, 0, 1, 2, 4, loc(188, 300), loc(188, 260)},
        PlacementCase{"HorizontalTextRightOfVerticalAxis", 0, 1, 1, 1, 0, 4, loc(212, 300), loc(212, 260)},
        PlacementCase{"VerticalTextBelowHorizontalAxis", 1, 0, 0, 0, 2, 4, loc(200, 312), loc(240, 312)},
        PlacementCase{"VerticalTextAboveHorizontalAxis", 1, 0, 1, 0, 0, 4, loc(200, 288), loc(240, 288)},
        PlacementCase{"VerticalTextLeftOfVerticalAxis", 1, 1, 0, 0, 1, 5, loc(189, 300), loc(189, 260)},
        PlacementCase{"VerticalTextRightOfVerticalAxis", 1, 1, 1, 0, 1, 3, loc(211, 300), loc(211, 260)},
        // Field values other than 0 and 1: the far side of a horizontal axis needs side 1, that of
        // a vertical axis any nonzero side; only vertical 1 places labels as on a vertical axis,
        // while the marks still run upwards; any nonzero verticalText asks for the vertical font.
        PlacementCase{"Side2OnHorizontalAxisStaysBelow", 0, 0, 2, 1, 1, 3, loc(200, 311), loc(240, 311)},
        PlacementCase{"Side2OnVerticalAxisGoesRight", 0, 1, 2, 1, 0, 4, loc(212, 300), loc(212, 260)},
        PlacementCase{"Vertical2PlacesAsHorizontalAxis", 0, 2, 0, 1, 1, 3, loc(200, 311), loc(200, 271)},
        PlacementCase{"VerticalText2UsesVerticalFontRow", 2, 0, 0, 0, 2, 4, loc(200, 312), loc(240, 312)}),
    [](const ::testing::TestParamInfo<PlacementCase> &caseInfo) { return caseInfo.param.name; });

// The device reports text height 15 and width 6 instead of the 14 and 8 used elsewhere, so fixed
// metrics would fail. The bottom axis gives 100 + 7 + 4 = 111, with half of 15 cut to 7; the left
// axis gives 30 - 6 - 4 = 20.
TEST(LabelPlacementMetrics, HalfHeightTruncatesAndWidthComesFromTheDevice)
{
    struct Case {
        std::string name;
        int vertical;
        loc expected;
    };
    const std::vector<Case> cases = {
        {"bottom axis moves by half of 15, truncated, plus the gap", 0, loc(30, 111)},
        {"left axis moves by the width of o (6) plus the gap", 1, loc(20, 100)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device(15, 6);
        QJ_GDI gdi(&device);
        const auto axis = MakeAxis(&gdi, {.vertical = c.vertical, .length = 50, .marks = {0}, .labels = {"x"}});
        axis->ShowLabels(loc(30, 100), 4, 0);
        const std::vector<QJ_Call> texts =
            device.CallsOf({QJ_CallKind::TextHeight, QJ_CallKind::TextWidth, QJ_CallKind::TextOut});
        const std::vector<QJ_Call> expected = {TextHeightCall(15), TextWidthCall(6, "o"),
                                               TextOutCall(c.expected.x, c.expected.y, "x")};
        EXPECT_TRUE(SameCalls(texts, expected));
    }
}

// textScaled divides the measured width of "o" by the drawing object's divisor; only the rows of
// the table that move by that width show it.
TEST(LabelPlacementScaled, WidthOfOIsDividedOnlyWhenScaled)
{
    struct Case {
        std::string name;
        int textScaled;
        int divisor;
        int verticalText;
        int vertical;
        loc expected;
    };
    // The left-axis rows give x = 100 - width - 4: 8 / 2 leads to 92, 8 / 3 to 94, and divisor 0
    // keeps 8 and leads to 88. Divisor -1 turns the width into -8, which moves the text to the
    // other side of the axis, at 104. The last two rows shift y instead: 200 + 4 + 4 = 208 by the
    // halved width, 200 + 7 + 4 = 211 by half the height.
    const std::vector<Case> cases = {
        {"unscaled keeps the measured width", 0, 2, 0, 1, loc(88, 200)},
        {"scaled by 2 halves it", 1, 2, 0, 1, loc(92, 200)},
        {"scaled by 3 truncates 8 / 3 to 2", 1, 3, 0, 1, loc(94, 200)},
        {"any nonzero textScaled scales", 5, 4, 0, 1, loc(94, 200)},
        {"a divisor of 0 leaves the width unchanged", 1, 0, 0, 1, loc(88, 200)},
        {"a divisor of -1 negates the width", 1, -1, 0, 1, loc(104, 200)},
        {"vertical text below a horizontal axis moves by the scaled width", 1, 2, 1, 0, loc(100, 208)},
        {"horizontal text below a horizontal axis ignores the width", 1, 2, 0, 0, loc(100, 211)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        // The divisor is a field of the drawing object; the flag passed to ShowLabels only decides
        // whether it is applied.
        gdi.textScaleDivisor = c.divisor;
        const auto axis = MakeAxis(
            &gdi,
            {.vertical = c.vertical, .verticalText = c.verticalText, .length = 50, .marks = {0}, .labels = {"7"}});
        axis->ShowLabels(loc(100, 200), 4, c.textScaled);
        const std::vector<QJ_Call> texts = device.CallsOf({QJ_CallKind::TextWidth, QJ_CallKind::TextOut});
        // The recorded width stays 8 in every row, because scaling is applied after the device has
        // measured.
        const std::vector<QJ_Call> expected = {TextWidthCall(8, "o"), TextOutCall(c.expected.x, c.expected.y, "7")};
        EXPECT_TRUE(SameCalls(texts, expected));
    }
}

// Which texts are written, for label lists that do not match the marks and for marks beyond the
// end of the axis. Bottom axis at (0, 0), length 100, gap 4: texts at (mark, 11).
TEST(LabelTexts, OnlyTextsThatExistAndMarksWithinTheAxisAreWritten)
{
    struct Case {
        std::string name;
        std::vector<int> marks;
        std::vector<std::string> labels;
        std::vector<QJ_Call> expected;
    };
    // Marks and texts pair up by index, so the shorter list sets the limit. Mark 100 equals the
    // length and is still labelled, while 101 ends the output: the later mark 50 gets no text
    // although it lies on the axis.
    const std::vector<Case> cases = {
        {"one text per mark",
         {0, 50, 100},
         {"0", "5", "10"},
         {TextOutCall(0, 11, "0"), TextOutCall(50, 11, "5"), TextOutCall(100, 11, "10")}},
        {"fewer texts than marks", {0, 50, 100}, {"0"}, {TextOutCall(0, 11, "0")}},
        {"no texts at all", {0, 50, 100}, {}, {}},
        {"more texts than marks", {0, 50}, {"a", "b", "c"}, {TextOutCall(0, 11, "a"), TextOutCall(50, 11, "b")}},
        {"a mark at the axis end is labelled", {100}, {"end"}, {TextOutCall(100, 11, "end")}},
        {"drawing stops at the first mark beyond the end", {0, 101, 50}, {"a", "b", "c"}, {TextOutCall(0, 11, "a")}},
        {"empty texts are handed on; the device draws nothing for them",
         {0, 50},
         {"", "x"},
         {TextOutCall(50, 11, "x")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        const auto axis = MakeAxis(&gdi, {.vertical = 0, .length = 100, .marks = c.marks, .labels = c.labels});
        axis->ShowLabels(loc(0, 0), 4, 0);
        EXPECT_TRUE(SameCalls(device.CallsOf(QJ_CallKind::TextOut), c.expected));
    }
}

TEST(LabelTexts, EveryWrittenTextIsPrecededByItsJustification)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // Mark 120 exceeds the length 100, so it must yield neither a text nor a stray justification.
    // The other two sit at x 100 - 8 - 2 = 90.
    const auto axis = MakeAxis(&gdi, {.vertical = 1, .length = 100, .marks = {0, 50, 120}, .labels = {"a", "b", "c"}});
    axis->ShowLabels(loc(100, 100), 2, 0);
    const std::vector<QJ_Call> expected = {JustifyCall(2, 4), TextOutCall(90, 100, "a"), JustifyCall(2, 4),
                                           TextOutCall(90, 50, "b")};
    EXPECT_TRUE(SameCalls(device.CallsOf({QJ_CallKind::TextJustify, QJ_CallKind::TextOut}), expected));
}

TEST(LabelTexts, MissingLabelListWritesNoTextButStillMeasures)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    auto axis = MakeAxis(&gdi, {.vertical = 0, .length = 100, .marks = {0, 50}, .labels = {"a", "b"}});
    // The list is deleted before the pointer is cleared, otherwise it would leak.
    delete axis->labels;
    axis->labels = nullptr;
    axis->ShowLabels(loc(0, 0), 4, 0);
    const std::vector<QJ_Call> expected = {FontCall(1), TextHeightCall(14), TextWidthCall(8, "o")};
    EXPECT_TRUE(SameCalls(device.Calls(), expected));
}

TEST(LabelTexts, MissingTextIsSkippedAndTheNextOneWritten)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = 0, .length = 100, .marks = {0, 50}, .labels = {"a", "b"}});
    // The pointer is kept and put back after drawing, so that the list has its string again before
    // the axis is destroyed.
    char *const held = axis->labels->stringItems[0];
    axis->labels->stringItems[0] = nullptr;
    axis->ShowLabels(loc(0, 0), 4, 0);
    axis->labels->stringItems[0] = held;
    // Unlike a mark beyond the end, a null text skips only its own mark, justification included;
    // the next mark keeps its own text.
    const std::vector<QJ_Call> expected = {JustifyCall(1, 3), TextOutCall(50, 11, "b")};
    EXPECT_TRUE(SameCalls(device.CallsOf({QJ_CallKind::TextJustify, QJ_CallKind::TextOut}), expected));
}

TEST(LabelTexts, MissingMarkListWritesNoText)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    auto axis = MakeAxis(&gdi, {.vertical = 0, .length = 100, .marks = {0}, .labels = {"a"}});
    delete axis->marks;
    axis->marks = nullptr;
    // DrawAxe is used rather than ShowLabels, so that tick drawing and labelling both meet the
    // missing mark list.
    axis->DrawAxe(loc(0, 0), 0, 0, 1, 4, 0);
    EXPECT_TRUE(device.CallsOf(QJ_CallKind::TextOut).empty());
    // One MoveTo and one LineTo remain: the axis line without ticks.
    EXPECT_EQ(device.CallsOf({QJ_CallKind::MoveTo, QJ_CallKind::LineTo}).size(), 2U);
}

TEST(LabelTexts, ExtremeGapIsClampedToTheIntRange)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = 1, .side = 0, .length = 100, .marks = {0}, .labels = {"a"}});
    // INT_MIN + 3 - 8 - INT_MAX lies below the int range, so x must stop at INT_MIN instead of
    // wrapping round.
    axis->ShowLabels(loc(INT_MIN + 3, 0), INT_MAX, 0);
    EXPECT_TRUE(SameCalls(device.CallsOf(QJ_CallKind::TextOut), {TextOutCall(INT_MIN, 0, "a")}));
}

}  // namespace
