// Drawing an axis set: which axes are drawn, in which order and from which origins.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "qj_divo/axes/qj_axes.h"

namespace {

using namespace axes_test;

// Builds an axis of the given type and length without marks or labels: it draws its line only.
void BuildBareAxis(QJ_Axes &axes, int type, int length)
{
    double min = 0.0;
    double max = 1.0;
    // SetAxe needs variables for the bounds because it takes them by reference. A failure here
    // ends the helper, not the test that called it.
    ASSERT_EQ(axes.SetAxe(type, length, min, max, 0, 0, 2), 0);
}

// Device coordinates, with y falling along a vertical axis: a left axis 200 long from (50, 250)
// ends at (50, 50).
struct Line {
    loc from;
    loc to;
};

// A line is recorded as a move followed by a draw, so comparing the flat list checks the order of
// the axes as well as their positions.
std::vector<QJ_Call> LineCalls(const std::vector<Line> &lines)
{
    std::vector<QJ_Call> calls;
    for (const Line &line : lines) {
        calls.push_back(MoveToCall(line.from.x, line.from.y));
        calls.push_back(LineToCall(line.to.x, line.to.y));
    }
    return calls;
}

// Bare axes: bottom and top 300 long, left and right 200 long, origin (50, 250).
TEST(AxesSetDraw, MaskSelectsBuiltAxesDrawnInOrderFromTheirOrigins)
{
    // A bare axis is nothing but its line, so a top axis at the origin looks like the bottom one
    // and a right axis like the left one. The cases below reuse these two lines for that.
    const Line bottomAtOrigin{loc(50, 250), loc(350, 250)};
    const Line leftAtOrigin{loc(50, 250), loc(50, 50)};
    // The order in built is the order of construction; one case reverses it to show that drawing
    // does not depend on it. A length of 0 means that the built bottom or left axis supplies the
    // distance, or that there is no shift if that axis is missing.
    struct Case {
        std::string name;
        std::vector<int> built;
        int mask;
        int xLength;
        int yLength;
        std::vector<Line> expected;
    };
    // The right axis is moved by the x length and the top axis by the y length, against the
    // direction of y. With 120 and 80 the right axis starts at x 50 + 120 = 170 and the top one at
    // y 250 - 80 = 170, although bottom and left are 300 and 200 long. With -30 and -40 they start
    // at x 20 and y 290. An axis that is built but not selected still supplies its length: mask 8
    // with a bottom axis places the right one at x 350.
    const std::vector<Case> cases = {
        {"mask 0 draws nothing", {1, 2, 4, 8}, 0, 0, 0, {}},
        {"mask 15 draws bottom, left, top, right; top and right at the far ends of bottom and left",
         {8, 4, 2, 1},
         15,
         0,
         0,
         {bottomAtOrigin, leftAtOrigin, {loc(50, 50), loc(350, 50)}, {loc(350, 250), loc(350, 50)}}},
        {"all bits set draws all four",
         {1, 2, 4, 8},
         -1,
         0,
         0,
         {bottomAtOrigin, leftAtOrigin, {loc(50, 50), loc(350, 50)}, {loc(350, 250), loc(350, 50)}}},
        {"bits other than the four types draw nothing", {1, 2, 4, 8}, 16 | 32 | 64, 0, 0, {}},
        {"mask 8 without a bottom axis draws the right axis at the origin", {8}, 8, 0, 0, {leftAtOrigin}},
        {"mask 8 with a bottom axis draws the right axis at its end", {1, 8}, 8, 0, 0, {{loc(350, 250), loc(350, 50)}}},
        {"mask 4 with a left axis draws the top axis at its end", {2, 4}, 4, 0, 0, {{loc(50, 50), loc(350, 50)}}},
        {"mask 4 without a left axis draws the top axis at the origin", {4}, 4, 0, 0, {bottomAtOrigin}},
        {"selected axes that are not built are skipped", {4, 8}, 15, 0, 0, {bottomAtOrigin, leftAtOrigin}},
        {"given lengths place top and right",
         {1, 2, 4, 8},
         12,
         120,
         80,
         {{loc(50, 170), loc(350, 170)}, {loc(170, 250), loc(170, 50)}}},
        {"negative lengths place them before the origin",
         {4, 8},
         12,
         -30,
         -40,
         {{loc(50, 290), loc(350, 290)}, {loc(20, 250), loc(20, 50)}}},
        {"mask 5 draws bottom then top", {1, 2, 4, 8}, 5, 0, 0, {bottomAtOrigin, {loc(50, 50), loc(350, 50)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        QJ_Axes axes(&gdi);
        for (const int type : c.built) {
            BuildBareAxis(axes, type, type == AXIS_BOTTOM || type == AXIS_TOP ? 300 : 200);
        }
        axes.DrawAxes(loc(50, 250), c.mask, 0, 1, 1, 4, c.xLength, c.yLength, 0);
        // The comparison is limited to moves and lines, which carry the positions under test.
        EXPECT_TRUE(SameCalls(device.CallsOf({QJ_CallKind::MoveTo, QJ_CallKind::LineTo}), LineCalls(c.expected)));
        // If no axis is drawn, the device must receive no call at all, not merely no line.
        if (c.expected.empty()) {
            EXPECT_TRUE(SameCalls(device.Calls(), {}));
        }
    }
}

// Builds the expected recording from each axis drawn alone. The recordings match only if the set
// finishes one axis with its marks and texts before it starts the next.
TEST(AxesSetDraw, EachAxisIsDrawnCompletelyBeforeTheNext)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // The contexts used for the single axes below get the same divisor, as a different one could
    // change the text calls.
    gdi.textScaleDivisor = 2;
    QJ_Axes axes(&gdi);
    double xMin = 0.0;
    double xMax = 10.0;
    double yMin = -1.0;
    double yMax = 1.0;
    double topMin = 3.0;
    double topMax = 97.0;
    double rightMin = 0.0;
    double rightMax = 5.0;
    // Construction runs from right to bottom, the reverse of the drawing order.
    ASSERT_EQ(axes.SetAxe(AXIS_RIGHT, 200, rightMin, rightMax, 1, 0, LABELS_NUMERIC), 0);
    ASSERT_EQ(axes.SetAxe(AXIS_TOP, 300, topMin, topMax, 1, 1, LABELS_NUMERIC), 0);
    ASSERT_EQ(axes.SetAxe(AXIS_LEFT, 200, yMin, yMax, 2, 0, LABELS_NUMERIC), 0);
    ASSERT_EQ(axes.SetAxe(AXIS_BOTTOM, 300, xMin, xMax, 2, 0, LABELS_NUMERIC), 0);

    // The values 3, 4, 2 and 5 differ from one another, so arguments passed on in the wrong order
    // would change the recording. The mask and the two lengths are used by the set itself; DrawAxe
    // gets the rest.
    axes.DrawAxes(loc(50, 250), 15, 3, 4, 2, 5, 0, 0, 1);

    // What each axis draws on its own, at the origin it must get, one after the other.
    struct Part {
        QJ_Axe *axis;
        loc origin;
    };
    std::vector<QJ_Call> expected;
    // The top axis starts at y 250 - 200 = 50, the length of the left axis, and the right one at x
    // 50 + 300 = 350, the length of the bottom axis.
    for (const Part &part : {Part{axes.bottomAxis, loc(50, 250)}, Part{axes.leftAxis, loc(50, 250)},
                             Part{axes.topAxis, loc(50, 50)}, Part{axes.rightAxis, loc(350, 250)}}) {
        QJ_RecordingDevice alone;
        QJ_GDI aloneGdi(&alone);
        aloneGdi.textScaleDivisor = 2;
        // Redirecting a copy to the private context leaves the axis in the set attached to its
        // own.
        QJ_Axe copy(*part.axis);
        copy.gdi = &aloneGdi;
        copy.DrawAxe(part.origin, 3, 4, 2, 5, 1);
        // Makes sure that the axes really produce text, so that the order of lines and texts is
        // part of the comparison.
        ASSERT_FALSE(alone.CallsOf(QJ_CallKind::TextOut).empty());
        expected.insert(expected.end(), alone.Calls().begin(), alone.Calls().end());
    }
    EXPECT_TRUE(SameCalls(device.Calls(), expected));
}

// The top origin would be INT_MIN + 10 - INT_MAX and the right one INT_MAX - 10 + INT_MAX. Both
// leave the int range, where signed overflow is undefined, and must stop at INT_MIN and INT_MAX.
// The axes are 1 long so that their far ends still fit an int.
TEST(AxesSetDraw, ShiftedOriginsAreClampedToTheIntRange)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axes axes(&gdi);
    BuildBareAxis(axes, AXIS_TOP, 1);
    BuildBareAxis(axes, AXIS_RIGHT, 1);
    axes.DrawAxes(loc(INT_MAX - 10, INT_MIN + 10), 15, 0, 1, 1, 4, INT_MAX, INT_MAX, 0);
    const std::vector<QJ_Call> expected = LineCalls({{loc(INT_MAX - 10, INT_MIN), loc(INT_MAX - 9, INT_MIN)},
                                                     {loc(INT_MAX, INT_MIN + 10), loc(INT_MAX, INT_MIN + 9)}});
    EXPECT_TRUE(SameCalls(device.CallsOf({QJ_CallKind::MoveTo, QJ_CallKind::LineTo}), expected));
}

// Mask 15 also selects three axes that were never built; drawing must skip them without creating
// them or setting an error. The lists are copied beforehand so that a change made in place would
// be noticed.
TEST(AxesSetDraw, DrawingChangesNoAxis)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axes axes(&gdi);
    double min = 0.0;
    double max = 10.0;
    ASSERT_EQ(axes.SetAxe(AXIS_BOTTOM, 300, min, max, 2, 0, LABELS_NUMERIC), 0);
    QJ_Axe *const bottom = axes.bottomAxis;
    const std::vector<int> marks = IntsOf(*bottom->marks);
    const std::vector<std::string> labels = TextsOf(*bottom->labels);
    axes.DrawAxes(loc(10, 10), 15, 0, 1, 1, 4, 0, 0, 0);
    EXPECT_EQ(axes.bottomAxis, bottom);
    EXPECT_EQ(IntsOf(*bottom->marks), marks);
    EXPECT_EQ(TextsOf(*bottom->labels), labels);
    EXPECT_EQ(axes.leftAxis, nullptr);
    EXPECT_EQ(axes.errorCode, 0);
}

}  // namespace
