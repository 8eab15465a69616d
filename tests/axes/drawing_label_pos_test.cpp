// The point of a mark along the axis, and replacing the label texts of an axis.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "drawing_test_support.h"

namespace {

using namespace axes_test;

// Checks how an axis turns a mark index into a point and how it takes over a new label list.
// GetLabelPos adds the mark to the origin's x, or subtracts it from y on a vertical axis, clamps
// the result to the int range and falls back to the origin when the index has no mark; it is
// expected to make no device calls. SetLabels receives a heap-allocated list that the axis then
// holds, so the tests do not delete the lists they hand over. Where labels are drawn afterwards,
// the recorded texts show which list is in use.
TEST(LabelPos, PointOfEveryMarkAndOriginOutsideTheMarks)
{
    struct Case {
        std::string name;
        int vertical;
        std::vector<int> marks;
        loc origin;
        int index;
        loc expected;
    };
    // On a vertical axis mark 120 from y 250 gives 130. Mark INT_MIN from y 10 would give 10 -
    // INT_MIN, which is above the range, so y becomes INT_MAX.
    const std::vector<Case> cases = {
        {"horizontal axis, first mark", 0, {0, 60, 120}, loc(50, 250), 0, loc(50, 250)},
        {"horizontal axis, last mark", 0, {0, 60, 120}, loc(50, 250), 2, loc(170, 250)},
        {"vertical axis runs upwards", 1, {0, 60, 120}, loc(50, 250), 1, loc(50, 190)},
        {"any nonzero vertical field runs upwards", 3, {0, 60, 120}, loc(50, 250), 2, loc(50, 130)},
        {"index equal to the count gives the origin", 0, {0, 60, 120}, loc(50, 250), 3, loc(50, 250)},
        {"negative index gives the origin", 1, {0, 60, 120}, loc(50, 250), -1, loc(50, 250)},
        {"largest index gives the origin", 0, {0, 60, 120}, loc(7, 8), INT_MAX, loc(7, 8)},
        {"no marks gives the origin", 1, {}, loc(7, 8), 0, loc(7, 8)},
        {"far mark on a horizontal axis is clamped", 0, {INT_MAX}, loc(INT_MAX - 1, 5), 0, loc(INT_MAX, 5)},
        {"far mark on a vertical axis is clamped", 1, {INT_MAX}, loc(5, INT_MIN + 1), 0, loc(5, INT_MIN)},
        {"negative mark on a vertical axis is clamped", 1, {INT_MIN}, loc(5, 10), 0, loc(5, INT_MAX)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_RecordingDevice device;
        QJ_GDI gdi(&device);
        const auto axis = MakeAxis(&gdi, {.vertical = c.vertical, .marks = c.marks});
        EXPECT_EQ(axis->GetLabelPos(c.origin, c.index), c.expected);
        EXPECT_TRUE(device.Calls().empty());
    }
}

TEST(LabelPos, MissingMarkListGivesTheOrigin)
{
    QJ_Axe axis(nullptr);
    axis.SetAxeType(0, 0, 0);
    delete axis.marks;
    axis.marks = nullptr;
    EXPECT_EQ(axis.GetLabelPos(loc(3, 4), 0), loc(3, 4));
}

// A string list of the given texts, allocated singly as SetLabels expects.
QJ_List *NewLabelList(const std::vector<std::string> &texts)
{
    auto *list = new QJ_List(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    FillTexts(*list, texts);
    return list;
}

TEST(AxisSetLabels, ReplacesComputedTextsAndKeepsTicks)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axe axis(&gdi);
    double min = 0.0;
    double max = 10.0;
    ASSERT_EQ(axis.SetAxe(100, min, max, 1, LABELS_NUMERIC), 0);
    axis.SetAxeType(0, 0, 0);
    const std::vector<int> marks = IntsOf(*axis.marks);
    const std::vector<int> submarks = IntsOf(*axis.submarks);
    // The replacement has six texts, so the computed axis must have six marks for each text to be
    // drawn; otherwise the test stops here.
    ASSERT_EQ(marks.size(), 6U);

    QJ_List *replacement = NewLabelList({"zero", "two", "four", "six", "eight", "ten"});
    axis.SetLabels(replacement);

    // Equal pointers show that the list itself is taken over, not a copy.
    EXPECT_EQ(axis.labels, replacement);
    EXPECT_EQ(IntsOf(*axis.marks), marks);
    EXPECT_EQ(IntsOf(*axis.submarks), submarks);
    axis.ShowLabels(loc(0, 0), 4, 0);
    std::vector<QJ_Call> expected;
    const std::vector<std::string> texts = {"zero", "two", "four", "six", "eight", "ten"};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // With the origin at (0, 0) and gap 4, y is 14 / 2 + 4 = 11 and x is the mark itself.
        expected.push_back(TextOutCall(marks[i], 11, texts[i]));
    }
    EXPECT_TRUE(SameCalls(device.CallsOf(QJ_CallKind::TextOut), expected));
}

TEST(AxisSetLabels, EachReplacementReleasesThePreviousList)
{
    QJ_Axe axis(nullptr);
    axis.SetLabels(NewLabelList({"a"}));
    // The texts compared below cannot show whether the first list was released; it takes a leak
    // checker to notice one left behind.
    axis.SetLabels(NewLabelList({"b", "c"}));
    EXPECT_EQ(TextsOf(*axis.labels), (std::vector<std::string>{"b", "c"}));
}

TEST(AxisSetLabels, TheListAlreadyHeldIsKept)
{
    QJ_Axe axis(nullptr);
    QJ_List *list = NewLabelList({"kept", "too"});
    axis.SetLabels(list);
    // Passing the held list again must not free it, or the axis would be left with a dangling
    // pointer.
    axis.SetLabels(list);
    ASSERT_EQ(axis.labels, list);
    EXPECT_EQ(TextsOf(*axis.labels), (std::vector<std::string>{"kept", "too"}));
}

TEST(AxisSetLabels, NullLeavesAnEmptyListOfTheAxisOwn)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const auto axis = MakeAxis(&gdi, {.vertical = 0, .length = 100, .marks = {0, 50}, .labels = {"a", "b"}});
    axis->SetLabels(nullptr);
    ASSERT_NE(axis->labels, nullptr);
    EXPECT_EQ(axis->labels->itemCount, 0);
    axis->ShowLabels(loc(0, 0), 4, 0);
    EXPECT_TRUE(device.CallsOf(QJ_CallKind::TextOut).empty());

    // The empty list must be usable: the new text pairs with mark 0, and mark 50 stays without
    // one.
    axis->labels->Add("again");
    axis->ShowLabels(loc(0, 0), 4, 0);
    EXPECT_TRUE(SameCalls(device.CallsOf(QJ_CallKind::TextOut), {TextOutCall(0, 11, "again")}));
}

TEST(AxisSetLabels, NullOnAnAxisWithoutListGivesItAnEmptyList)
{
    QJ_Axe axis(nullptr);
    // Removes the list the axis was built with, so that SetLabels starts from a null pointer.
    delete axis.labels;
    axis.labels = nullptr;
    axis.SetLabels(nullptr);
    ASSERT_NE(axis.labels, nullptr);
    EXPECT_EQ(axis.labels->itemCount, 0);
}

}  // namespace
