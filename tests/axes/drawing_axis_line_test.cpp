// The axis line and its tick strokes, and the complete call sequence of drawing one axis.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "support/case_names.h"

namespace {

using namespace axes_test;

// Checks the strokes an axis draws by recording the device calls and comparing the whole sequence
// with an expected one. A table drives ShowAxe alone, over both directions, several tick sizes and
// coordinates near the int limits; single tests then cover DrawAxe, which draws the same strokes
// and adds label colour, font, measuring and texts. In the recording tests the device is created
// first, then the drawing object, then the axis, because each is given a pointer to the one
// before. The other cases are an axis without a drawing object and drawing twice.
struct ShowAxeCase {
    std::string name;
    AxisSetup axis;
    loc origin;
    int axisColor;
    int penWidth;
    // Reach of a major tick on each side of the line; a minor tick reaches half of it, truncated
    // toward zero, so 5 gives 2 and -5 gives -2. The sign also sets the direction of the stroke:
    // on a vertical axis at x 100, size -5 runs from 105 to 95.
    int tickSize;
    // Order matters: pen, axis line, the same pen again, the major ticks, then the minor ticks.
    // The second pen call is expected even when there are no ticks.
    std::vector<QJ_Call> expected;
};

const std::vector<ShowAxeCase> &ShowAxeCases()
{
    // The second row traced: from y 250 a length of 200 ends the line at 50, mark 100 lies at y
    // 150 and minor mark 50 at y 200. Major ticks of 4 run from x 46 to 54, minor ones from 48 to
    // 52. In the first extreme row y INT_MIN + 5 plus the tick size INT_MAX is exactly 4, while x
    // INT_MAX - 5 plus the mark INT_MAX has to stop at INT_MAX.
    static const std::vector<ShowAxeCase> cases = {
        {"horizontal axis, major ticks every 60, minor every 30",
         {.vertical = 0,
          .length = 300,
          .marks = {0, 60, 120, 180, 240, 300},
          .submarks = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
         loc(50, 250),
         9,
         2,
         4,
         {PenCall(9, 0, 2),     MoveToCall(50, 250),  LineToCall(350, 250), PenCall(9, 0, 2),     MoveToCall(50, 254),
          LineToCall(50, 246),  MoveToCall(110, 254), LineToCall(110, 246), MoveToCall(170, 254), LineToCall(170, 246),
          MoveToCall(230, 254), LineToCall(230, 246), MoveToCall(290, 254), LineToCall(290, 246), MoveToCall(350, 254),
          LineToCall(350, 246), MoveToCall(50, 252),  LineToCall(50, 248),  MoveToCall(80, 252),  LineToCall(80, 248),
          MoveToCall(110, 252), LineToCall(110, 248), MoveToCall(140, 252), LineToCall(140, 248), MoveToCall(170, 252),
          LineToCall(170, 248), MoveToCall(200, 252), LineToCall(200, 248), MoveToCall(230, 252), LineToCall(230, 248),
          MoveToCall(260, 252), LineToCall(260, 248), MoveToCall(290, 252), LineToCall(290, 248), MoveToCall(320, 252),
          LineToCall(320, 248)}},
        {"vertical axis grows upwards, ticks run across it",
         {.vertical = 1, .length = 200, .marks = {100}, .submarks = {50}},
         loc(50, 250),
         0,
         1,
         4,
         {PenCall(0, 0, 1), MoveToCall(50, 250), LineToCall(50, 50), PenCall(0, 0, 1), MoveToCall(46, 150),
          LineToCall(54, 150), MoveToCall(48, 200), LineToCall(52, 200)}},
        {"odd tick size: minor ticks reach half of it, truncated",
         {.vertical = 0, .length = 40, .marks = {20}, .submarks = {10}},
         loc(0, 100),
         3,
         1,
         5,
         {PenCall(3, 0, 1), MoveToCall(0, 100), LineToCall(40, 100), PenCall(3, 0, 1), MoveToCall(20, 105),
          LineToCall(20, 95), MoveToCall(10, 102), LineToCall(10, 98)}},
        {"negative tick size: minor half truncated toward zero",
         {.vertical = 1, .length = 40, .marks = {20}, .submarks = {10}},
         loc(100, 100),
         3,
         1,
         -5,
         {PenCall(3, 0, 1), MoveToCall(100, 100), LineToCall(100, 60), PenCall(3, 0, 1), MoveToCall(105, 80),
          LineToCall(95, 80), MoveToCall(102, 90), LineToCall(98, 90)}},
        {"any nonzero vertical field draws a vertical axis",
         {.vertical = 2, .length = 30, .marks = {10}},
         loc(10, 40),
         1,
         3,
         2,
         {PenCall(1, 0, 3), MoveToCall(10, 40), LineToCall(10, 10), PenCall(1, 0, 3), MoveToCall(8, 30),
          LineToCall(12, 30)}},
        {"no marks and no minor ticks: the line only",
         {.vertical = 0, .length = 100},
         loc(5, 5),
         2,
         1,
         4,
         {PenCall(2, 0, 1), MoveToCall(5, 5), LineToCall(105, 5), PenCall(2, 0, 1)}},
        {"extreme coordinates are clamped to the int range",
         {.vertical = 0, .length = INT_MAX, .marks = {INT_MAX}, .submarks = {INT_MIN}},
         loc(INT_MAX - 5, INT_MIN + 5),
         0,
         1,
         INT_MAX,
         {PenCall(0, 0, 1), MoveToCall(INT_MAX - 5, INT_MIN + 5), LineToCall(INT_MAX, INT_MIN + 5), PenCall(0, 0, 1),
          MoveToCall(INT_MAX, 4), LineToCall(INT_MAX, INT_MIN), MoveToCall(-6, INT_MIN + 5 + INT_MAX / 2),
          LineToCall(-6, INT_MIN)}},
        {"extreme coordinates on a vertical axis",
         {.vertical = 1, .length = INT_MAX, .marks = {INT_MIN}},
         loc(INT_MAX - 1, INT_MIN + 1),
         0,
         1,
         INT_MIN,
         {PenCall(0, 0, 1), MoveToCall(INT_MAX - 1, INT_MIN + 1), LineToCall(INT_MAX - 1, INT_MIN), PenCall(0, 0, 1),
          MoveToCall(INT_MAX, 1), LineToCall(-2, 1)}},
    };
    return cases;
}

// A row prints as its name.
void PrintTo(const ShowAxeCase &row, std::ostream *out)
{
    *out << row.name;
}

class AxisLineTable : public testing::TestWithParam<ShowAxeCase> {};

TEST_P(AxisLineTable, LineAndTicksFollowTheAxisType)
{
    const ShowAxeCase &c = GetParam();
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, c.axis);
    axis->ShowAxe(c.origin, c.axisColor, c.penWidth, c.tickSize);
    EXPECT_TRUE(SameCalls(device.Calls(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, AxisLineTable, testing::ValuesIn(ShowAxeCases()), qj_test::RowName());

TEST(AxisLine, DrawAxeDrawsLineTicksThenLabelsInTheLabelColour)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = 0,
                                      .side = 0,
                                      .length = 100,
                                      .marks = {0, 50, 100},
                                      .submarks = {25, 75},
                                      .labels = {"0", "5", "10"}});
    // After the origin come axis colour 1, label colour 4, pen width 2, tick size 4 and no text
    // scaling. The tick size also serves as the label gap: the texts sit at y 250 + 14 / 2 + 4 =
    // 261.
    axis->DrawAxe(loc(50, 250), 1, 4, 2, 4, 0);

    // The strokes must all come before the pen and brush change to colour 4, or ticks would be
    // painted in the label colour.
    const std::vector<QJ_Call> expected = {
        PenCall(1, 0, 2),
        MoveToCall(50, 250),
        LineToCall(150, 250),
        PenCall(1, 0, 2),
        MoveToCall(50, 254),
        LineToCall(50, 246),
        MoveToCall(100, 254),
        LineToCall(100, 246),
        MoveToCall(150, 254),
        LineToCall(150, 246),
        MoveToCall(75, 252),
        LineToCall(75, 248),
        MoveToCall(125, 252),
        LineToCall(125, 248),
        PenCall(4, 0, 2),
        BrushCall(4, -1),
        FontCall(1),
        TextHeightCall(14),
        TextWidthCall(8, "o"),
        JustifyCall(1, 3),
        TextOutCall(50, 261, "0"),
        JustifyCall(1, 3),
        TextOutCall(100, 261, "5"),
        JustifyCall(1, 3),
        TextOutCall(150, 261, "10"),
    };
    EXPECT_TRUE(SameCalls(device.Calls(), expected));
}

TEST(AxisLine, AxisWithoutMarksDrawsLineAndMinorTicksAndWritesNoText)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = 1, .side = 0, .length = 60, .submarks = {0, 30}});
    // Tick size 6 gives minor ticks a reach of 3, so they run from x 17 to 23, at y 80 and 50.
    axis->DrawAxe(loc(20, 80), 7, 12, 1, 6, 0);

    // Colour, font and measuring calls are expected even without marks or labels; only
    // justification and text output drop out.
    const std::vector<QJ_Call> expected = {
        PenCall(7, 0, 1),   MoveToCall(20, 80), LineToCall(20, 20),    PenCall(7, 0, 1),  MoveToCall(17, 80),
        LineToCall(23, 80), MoveToCall(17, 50), LineToCall(23, 50),    PenCall(12, 0, 1), BrushCall(12, -1),
        FontCall(1),        TextHeightCall(14), TextWidthCall(8, "o"),
    };
    EXPECT_TRUE(SameCalls(device.Calls(), expected));
}

TEST(AxisLine, AxisWithoutDrawingObjectDrawsNothing)
{
    QJ_Axe axis(nullptr);
    axis.SetAxeType(0, 0, 0);
    // A mark with a matching text gives both strokes and labels something to draw, so the test
    // does not pass merely because the lists are empty.
    axis.marks->Add(0);
    axis.labels->Add("0");
    axis.DrawAxe(loc(0, 0), 0, 0, 1, 4, 0);
    axis.ShowAxe(loc(0, 0), 0, 1, 4);
    axis.ShowLabels(loc(0, 0), 4, 1);
    // With no device to record anything, the test can only check that the calls return and that
    // the lists keep their entries.
    EXPECT_EQ(axis.marks->itemCount, 1);
    EXPECT_EQ(axis.labels->itemCount, 1);
}

TEST(AxisLine, DrawingLeavesTheAxisUnchanged)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = 1,
                                      .side = 1,
                                      .verticalText = 1,
                                      .length = 80,
                                      .marks = {0, 40, 80},
                                      .submarks = {20, 60},
                                      .labels = {"a", "b", "c"}});
    // The same arguments are used twice on one device, so the recording holds two runs back to
    // back; state changed by the first run could show up as a difference in the second.
    axis->DrawAxe(loc(10, 90), 0, 1, 1, 3, 1);
    axis->DrawAxe(loc(10, 90), 0, 1, 1, 3, 1);

    EXPECT_EQ(axis->length, 80);
    EXPECT_EQ(axis->vertical, 1);
    EXPECT_EQ(axis->side, 1);
    EXPECT_EQ(axis->verticalText, 1);
    EXPECT_EQ(IntsOf(*axis->marks), (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(IntsOf(*axis->submarks), (std::vector<int>{20, 60}));
    EXPECT_EQ(TextsOf(*axis->labels), (std::vector<std::string>{"a", "b", "c"}));
    const std::vector<QJ_Call> &calls = device.Calls();
    // An odd count would mean that the two runs differ in length, and the split in the middle
    // would not fall between them.
    ASSERT_EQ(calls.size() % 2, 0U);
    const std::vector<QJ_Call> first(calls.begin(), calls.begin() + static_cast<long>(calls.size() / 2));
    const std::vector<QJ_Call> second(calls.begin() + static_cast<long>(calls.size() / 2), calls.end());
    EXPECT_TRUE(SameCalls(second, first));
}

}  // namespace
