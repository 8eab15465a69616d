// Building, replacing, owning and copying the axes of an axis set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "qj_divo/axes/qj_axes.h"

namespace {

using namespace axes_test;

// Returns a pointer to the member instead of the axis, so one table can read any slot of any set
// with axes.*SlotOf(type). The default branch serves AXIS_RIGHT but would also take an unknown
// number, so callers pass one of the four types.
QJ_Axe *QJ_Axes::*SlotOf(int type)
{
    switch (type) {
        case AXIS_BOTTOM:
            return &QJ_Axes::bottomAxis;
        case AXIS_LEFT:
            return &QJ_Axes::leftAxis;
        case AXIS_TOP:
            return &QJ_Axes::topAxis;
        default:
            return &QJ_Axes::rightAxis;
    }
}

// The set stores the address of the context it is given and starts with four null slots. Later
// tests read a null slot as "no axis of this type".
TEST(AxesSetBuild, NewSetHasNoAxes)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const QJ_Axes axes(&gdi);
    EXPECT_EQ(axes.errorCode, 0);
    EXPECT_EQ(axes.gdi, &gdi);
    EXPECT_EQ(axes.bottomAxis, nullptr);
    EXPECT_EQ(axes.leftAxis, nullptr);
    EXPECT_EQ(axes.topAxis, nullptr);
    EXPECT_EQ(axes.rightAxis, nullptr);
}

// The orientation follows from the type: left and right are vertical, and top and right lie on
// side 1. The text direction is the caller's choice, so the table gives one horizontal and one
// vertical axis each of its two values.
TEST(AxesSetBuild, EachTypeFillsItsSlotWithItsOrientationAndSide)
{
    struct Case {
        int type;
        int vertical;
        int side;
        int verticalText;
    };
    const std::vector<Case> cases = {
        {AXIS_BOTTOM, 0, 0, 0},
        {AXIS_LEFT, 1, 0, 1},
        {AXIS_TOP, 0, 1, 1},
        {AXIS_RIGHT, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        QJ_Axes axes(&gdi);
        // SetAxe takes both bounds by reference and writes the widened range back, so each case
        // needs fresh variables. Here 3 to 97 becomes 0 to 100, and the 11 marks fit a step of 10
        // (0, 10, ... 100).
        double min = 3.0;
        double max = 97.0;
        EXPECT_EQ(axes.SetAxe(c.type, 400, min, max, 1, c.verticalText, LABELS_NUMERIC), 0);
        const QJ_Axe *axis = axes.*SlotOf(c.type);
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->gdi, &gdi);
        EXPECT_EQ(axis->vertical, c.vertical);
        EXPECT_EQ(axis->side, c.side);
        EXPECT_EQ(axis->verticalText, c.verticalText);
        EXPECT_EQ(axis->length, 400);
        EXPECT_EQ(axis->marks->itemCount, 11);
        EXPECT_EQ(min, 0.0);
        EXPECT_EQ(max, 100.0);
        // Filling one slot must leave the other three null; a wrong branch in the type selection
        // would show up here.
        for (const int other : {AXIS_BOTTOM, AXIS_LEFT, AXIS_TOP, AXIS_RIGHT}) {
            if (other != c.type) {
                EXPECT_EQ(axes.*SlotOf(other), nullptr) << "slot of type " << other;
            }
        }
        // Setting up an axis computes positions and texts but sends nothing to the device; output
        // starts with DrawAxes.
        EXPECT_TRUE(device.Calls().empty());
    }
}

// The type is matched as a whole value, not bit by bit: 3 has the bits of bottom (1) and left (2),
// and -1 has all bits set, yet neither selects a slot. The setup still runs for such a type, which
// is why length 0 gives -1 while length 100 gives 0.
TEST(AxesSetBuild, UnknownTypeReturnsTheSetupResultAndChangesNoSlot)
{
    QJ_Axes axes(nullptr);
    double min = 0.0;
    double max = 10.0;
    ASSERT_EQ(axes.SetAxe(AXIS_BOTTOM, 100, min, max, 1, 0, LABELS_NUMERIC), 0);
    ASSERT_EQ(axes.SetAxe(AXIS_RIGHT, 100, min, max, 1, 0, LABELS_NUMERIC), 0);
    // The addresses are kept so that the loop can tell an untouched axis from one rebuilt with
    // equal content.
    QJ_Axe *const bottom = axes.bottomAxis;
    QJ_Axe *const right = axes.rightAxis;

    struct Case {
        int type;
        int length;
        int expected;
    };
    for (const Case &c : std::vector<Case>{{3, 100, 0}, {0, 100, 0}, {16, 100, 0}, {-1, 100, 0}, {3, 0, -1}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", length " + std::to_string(c.length));
        double lo = 0.0;
        double hi = 10.0;
        EXPECT_EQ(axes.SetAxe(c.type, c.length, lo, hi, 1, 0, LABELS_NUMERIC), c.expected);
        EXPECT_EQ(axes.bottomAxis, bottom);
        EXPECT_EQ(axes.leftAxis, nullptr);
        EXPECT_EQ(axes.topAxis, nullptr);
        EXPECT_EQ(axes.rightAxis, right);
        // Even the failing setup with length 0 is reported through the return value alone; the
        // set's own code stays 0.
        EXPECT_EQ(axes.errorCode, 0);
    }
    // Reading through the saved pointer shows that the first axis kept its content: length 100 and
    // the 6 marks of 0 to 10, which fit a step of 2.
    EXPECT_EQ(bottom->length, 100);
    EXPECT_EQ(bottom->marks->itemCount, 6);
}

// The result is judged by content and not by address, because the allocator may place the new axis
// where the old one was. With 11 marks for the second range, nothing of the first axis's marks has
// been carried over.
TEST(AxesSetBuild, SecondAxisOfATypeReplacesTheFirst)
{
    QJ_Axes axes(nullptr);
    double min = 0.0;
    double max = 10.0;
    ASSERT_EQ(axes.SetAxe(AXIS_BOTTOM, 100, min, max, 1, 0, LABELS_NUMERIC), 0);
    double lo = 3.0;
    double hi = 97.0;
    ASSERT_EQ(axes.SetAxe(AXIS_BOTTOM, 400, lo, hi, 2, 1, LABELS_NUMERIC), 0);

    ASSERT_NE(axes.bottomAxis, nullptr);
    EXPECT_EQ(axes.bottomAxis->length, 400);
    EXPECT_EQ(axes.bottomAxis->verticalText, 1);
    EXPECT_EQ(axes.bottomAxis->marks->itemCount, 11);
    EXPECT_EQ(axes.bottomAxis->labels->itemCount, 11);
    EXPECT_EQ(axes.leftAxis, nullptr);
}

// A failed setup does not bring the previous axis back. The slot then holds a non-null axis with
// empty lists, so callers must look at the return value or the axis's errorCode and not at the
// pointer.
TEST(AxesSetBuild, RejectedLengthStillReplacesTheAxisByABareOne)
{
    QJ_Axes axes(nullptr);
    double min = 0.0;
    double max = 10.0;
    ASSERT_EQ(axes.SetAxe(AXIS_LEFT, 200, min, max, 1, 0, LABELS_NUMERIC), 0);
    ASSERT_GT(axes.leftAxis->marks->itemCount, 0);

    double lo = 0.0;
    double hi = 10.0;
    EXPECT_EQ(axes.SetAxe(AXIS_LEFT, 0, lo, hi, 1, 0, LABELS_NUMERIC), -1);
    ASSERT_NE(axes.leftAxis, nullptr);
    EXPECT_EQ(axes.leftAxis->errorCode, ERROR_BAD_RANGE);
    // The length is neither the refused 0 nor the 200 of the replaced axis, but the 100 that an
    // axis has before a successful setup.
    EXPECT_EQ(axes.leftAxis->length, 100);
    EXPECT_EQ(axes.leftAxis->marks->itemCount, 0);
    EXPECT_EQ(axes.leftAxis->submarks->itemCount, 0);
    EXPECT_EQ(axes.leftAxis->labels->itemCount, 0);
    // Orientation and side are set even though the setup failed.
    EXPECT_EQ(axes.leftAxis->vertical, 1);
    EXPECT_EQ(axes.leftAxis->side, 0);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 10.0);
    // The error is recorded on the axis, not on the set.
    EXPECT_EQ(axes.errorCode, 0);
}

// With date labels the return value is the kind of labels chosen, so a caller cannot treat 0 as
// the one sign of success; -1 still means a refused range. The bounds are day numbers, and half a
// day is too short for any label.
TEST(AxesSetBuild, DateLabelsPassTheirResultThrough)
{
    QJ_Axes axes(nullptr);
    double min = 1000.0;
    double max = 1000.5;
    EXPECT_EQ(axes.SetAxe(AXIS_TOP, 300, min, max, 1, 0, LABELS_DATE), DATE_LABELS_NONE);
    ASSERT_NE(axes.topAxis, nullptr);
    EXPECT_EQ(axes.topAxis->marks->itemCount, 0);

    // The second call also replaces the top axis, so the error code read below belongs to the new
    // one.
    double negative = -1.0;
    double end = 10.0;
    EXPECT_EQ(axes.SetAxe(AXIS_TOP, 300, negative, end, 1, 0, LABELS_DATE), -1);
    EXPECT_EQ(axes.topAxis->errorCode, ERROR_BAD_RANGE);
}

// Everything an axis holds, for comparing an axis with its copy.
struct AxisContent {
    int errorCode;
    QJ_GDI *gdi;
    int vertical;
    int side;
    int verticalText;
    int length;
    std::vector<int> marks;
    std::vector<int> submarks;
    std::vector<std::string> labels;
    // The defaulted comparison goes member by member. The context is compared by address, so a
    // copied axis must point to the same QJ_GDI as its source.
    friend bool operator==(const AxisContent &, const AxisContent &) = default;
};

// The lists are copied into vectors and strings, so the result stays valid after the axis is
// changed or destroyed. The values must follow the member order of AxisContent, and the three
// lists must not be null.
AxisContent ContentOf(const QJ_Axe &axis)
{
    return {axis.errorCode,       axis.gdi,    axis.vertical,       axis.side,
            axis.verticalText,    axis.length, IntsOf(*axis.marks), IntsOf(*axis.submarks),
            TextsOf(*axis.labels)};
}

// A set with a bottom and a left axis, no top and no right.
void BuildBottomAndLeft(QJ_Axes &axes)
{
    double xMin = 0.0;
    double xMax = 10.0;
    double yMin = -1.0;
    double yMax = 1.0;
    // A failing ASSERT leaves this helper but not the calling test. The two axes differ in length,
    // range and text direction, so a mix-up between the slots changes the compared content.
    ASSERT_EQ(axes.SetAxe(AXIS_BOTTOM, 300, xMin, xMax, 2, 0, LABELS_NUMERIC), 0);
    ASSERT_EQ(axes.SetAxe(AXIS_LEFT, 200, yMin, yMax, 1, 1, LABELS_NUMERIC), 0);
}

// Checks a deep copy: equal content at different addresses, with the context shared.
void ExpectSameAxesOwnedSeparately(const QJ_Axes &copy, const QJ_Axes &original)
{
    EXPECT_EQ(copy.errorCode, original.errorCode);
    EXPECT_EQ(copy.gdi, original.gdi);
    QJ_Axe *QJ_Axes::*const slots[] = {&QJ_Axes::bottomAxis, &QJ_Axes::leftAxis, &QJ_Axes::topAxis,
                                       &QJ_Axes::rightAxis};
    for (QJ_Axe *QJ_Axes::*slot : slots) {
        const QJ_Axe *copied = copy.*slot;
        const QJ_Axe *source = original.*slot;
        // Both slots must be null or both set. This has to be fatal, because the lines below
        // dereference both pointers once the source is known to be set.
        ASSERT_EQ(copied == nullptr, source == nullptr);
        if (source == nullptr) {
            continue;
        }
        EXPECT_NE(copied, source);
        EXPECT_NE(copied->marks, source->marks);
        EXPECT_NE(copied->labels, source->labels);
        EXPECT_TRUE(ContentOf(*copied) == ContentOf(*source));
    }
}

TEST(AxesSetCopy, CopyConstructionOwnsCopiesOfTheAxes)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    auto original = std::make_unique<QJ_Axes>(&gdi);
    BuildBottomAndLeft(*original);
    // The code is set by hand because a failing SetAxe leaves it at 0, and the copy would then
    // have nothing to carry over.
    original->errorCode = ERROR_BAD_RANGE;

    const QJ_Axes copy(*original);
    ExpectSameAxesOwnedSeparately(copy, *original);
    const AxisContent bottom = ContentOf(*original->bottomAxis);

    // The snapshot was taken first. Changing the source would show through a shared list, and
    // destroying it would leave a shared axis dangling, so the copy must pass after both.
    original->bottomAxis->SetLabels(nullptr);
    original.reset();
    EXPECT_TRUE(ContentOf(*copy.bottomAxis) == bottom);
}

// The target starts with top and left and the source has bottom and left, so one assignment must
// add an axis, replace one and remove one. The context changes too, from null to the source's.
TEST(AxesSetCopy, AssignmentReplacesTheAxesHeldBefore)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axes source(&gdi);
    BuildBottomAndLeft(source);

    QJ_Axes target(nullptr);
    double min = 0.0;
    double max = 5.0;
    ASSERT_EQ(target.SetAxe(AXIS_TOP, 50, min, max, 1, 0, LABELS_NUMERIC), 0);
    ASSERT_EQ(target.SetAxe(AXIS_LEFT, 50, min, max, 1, 0, LABELS_NUMERIC), 0);
    target = source;

    ExpectSameAxesOwnedSeparately(target, source);
    EXPECT_EQ(target.topAxis, nullptr);
}

TEST(AxesSetCopy, AssignmentOfAnEmptySetRemovesEveryAxis)
{
    QJ_Axes target(nullptr);
    BuildBottomAndLeft(target);
    const QJ_Axes empty(nullptr);
    target = empty;
    EXPECT_EQ(target.bottomAxis, nullptr);
    EXPECT_EQ(target.leftAxis, nullptr);
    EXPECT_EQ(target.topAxis, nullptr);
    EXPECT_EQ(target.rightAxis, nullptr);
}

// An assignment that deleted its axes before copying would read destroyed objects here. The
// unchanged address shows that the axis was kept, not copied and replaced.
TEST(AxesSetCopy, SelfAssignmentKeepsTheAxes)
{
    QJ_Axes axes(nullptr);
    BuildBottomAndLeft(axes);
    QJ_Axe *const bottom = axes.bottomAxis;
    const AxisContent before = ContentOf(*bottom);
    // Assigning through a reference is still self-assignment, but avoids the warning compilers
    // give for axes = axes.
    QJ_Axes &alias = axes;
    axes = alias;
    EXPECT_EQ(axes.bottomAxis, bottom);
    EXPECT_TRUE(ContentOf(*axes.bottomAxis) == before);
}

TEST(AxesSetCopy, CopyDrawsWhatTheOriginalDraws)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axes original(&gdi);
    BuildBottomAndLeft(original);
    original.DrawAxes(loc(50, 250), 15, 0, 1, 1, 4, 0, 0, 0);
    // The calls are copied before Clear because the copy draws through the same context into the
    // same device.
    const std::vector<QJ_Call> drawnByOriginal = device.Calls();
    device.Clear();

    QJ_Axes copy(original);
    copy.DrawAxes(loc(50, 250), 15, 0, 1, 1, 4, 0, 0, 0);
    // Without this check, two empty recordings would compare equal and the test would prove
    // nothing.
    ASSERT_FALSE(drawnByOriginal.empty());
    EXPECT_TRUE(SameCalls(device.Calls(), drawnByOriginal));
}

}  // namespace
