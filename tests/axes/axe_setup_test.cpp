// The axis object: construction, setup and its refusals, label kinds, type, and copying.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "support/list_readers.h"

namespace {

using qj_test::IntsOf;
using qj_test::TextsOf;

// Everything SetAxe may change.
struct AxisState {
    int errorCode;
    int length;
    std::vector<int> marks;
    std::vector<int> submarks;
    std::vector<std::string> labels;
    // Compares member by member, so a single EXPECT_EQ on two states checks the code, the length
    // and the contents of all three lists.
    friend bool operator==(const AxisState &, const AxisState &) = default;
};

// Copies the lists' contents out, so a state taken earlier stays as it was when the axis changes,
// and two axes with separate but equal lists compare equal.
AxisState StateOf(const QJ_Axe &axis)
{
    return {axis.errorCode, axis.length, IntsOf(axis.marks), IntsOf(axis.submarks), TextsOf(axis.labels)};
}

TEST(AxeSetupTest, NewAxisHasLength100EmptyListsAndDefinedType)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axe axis(&gdi);
    EXPECT_EQ(axis.errorCode, 0);
    EXPECT_EQ(axis.gdi, &gdi);
    EXPECT_EQ(axis.initFlag, 1);
    EXPECT_EQ(axis.vertical, 0);
    EXPECT_EQ(axis.side, 0);
    EXPECT_EQ(axis.verticalText, 0);
    EXPECT_EQ(axis.GetLength(), 100);
    ASSERT_NE(axis.marks, nullptr);
    ASSERT_NE(axis.submarks, nullptr);
    ASSERT_NE(axis.labels, nullptr);
    EXPECT_EQ(axis.marks->itemCount, 0);
    EXPECT_EQ(axis.submarks->itemCount, 0);
    EXPECT_EQ(axis.labels->itemCount, 0);
    // marks and submarks hold ints, labels texts.
    EXPECT_EQ(axis.marks->Add(1), 0);
    EXPECT_EQ(axis.submarks->Add(1), 0);
    EXPECT_EQ(axis.labels->Add("1"), 0);
    // The label list refuses an int and returns -1 instead of a position, which tells a text list
    // from the int lists above.
    EXPECT_EQ(axis.labels->Add(1), -1);
}

TEST(AxeSetupTest, RejectedArgumentsSetErrorCodeAndChangeNothingElse)
{
    struct Case {
        const char *name;
        int length;
        double min;
        double max;
        int labelKind;
    };
    // The extreme ranges fail for different reasons. -DBL_MAX to DBL_MAX has a width that
    // overflows to infinity; DBL_MAX / 2 to DBL_MAX has a finite width, but rounding its maximum
    // up leaves the doubles; 5e-324 is the smallest positive double, so any finer interval becomes
    // zero. Label kind 2 is neither numeric nor date, and its rows show that the range and length
    // are checked for it too.
    const Case cases[] = {
        {"length 0", 0, 0, 10, LABELS_NUMERIC},
        {"length -5", -5, 0, 10, LABELS_NUMERIC},
        {"equal bounds", 100, 3, 3, LABELS_NUMERIC},
        {"reversed range", 100, 10, 0, LABELS_NUMERIC},
        {"NaN minimum", 100, NAN, 10, LABELS_NUMERIC},
        {"NaN maximum", 100, 0, NAN, LABELS_NUMERIC},
        {"infinite maximum", 100, 0, INFINITY, LABELS_NUMERIC},
        {"infinite minimum", 100, -INFINITY, 0, LABELS_NUMERIC},
        {"width beyond the doubles", 100, -DBL_MAX, DBL_MAX, LABELS_NUMERIC},
        {"widened maximum beyond the doubles", 100, DBL_MAX / 2, DBL_MAX, LABELS_NUMERIC},
        {"interval below the smallest double", 100, 0, 5e-324, LABELS_NUMERIC},
        {"equal bounds, date labels", 100, 730120, 730120, LABELS_DATE},
        {"NaN minimum, date labels", 100, NAN, 730120, LABELS_DATE},
        {"length 0, date labels", 0, 730120, 730485, LABELS_DATE},
        {"NaN maximum, no labels", 100, 0, NAN, 2},
        {"equal bounds, no labels", 100, 5, 5, 2},
        {"length -1, no labels", -1, 0, 10, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs on a new axis, whose lists are empty, and on one already set up, where a
        // refusal that cleared the lists or stored the length early would show.
        for (const bool afterASetup : {false, true}) {
            SCOPED_TRACE(afterASetup ? "after a setup" : "new axis");
            QJ_Axe axis(nullptr);
            if (afterASetup) {
                double lo = 0;
                double hi = 10;
                ASSERT_EQ(axis.SetAxe(200, lo, hi, 1, LABELS_NUMERIC), 0);
            }
            // The state before the call with only the error code replaced is the whole of what a
            // refusal may leave behind.
            AxisState expected = StateOf(axis);
            expected.errorCode = ERROR_BAD_RANGE;
            // SetAxe takes the bounds by reference and may widen them, so it gets copies and the
            // case keeps the originals to compare with.
            double min = c.min;
            double max = c.max;
            EXPECT_EQ(axis.SetAxe(c.length, min, max, 1, c.labelKind), -1);
            EXPECT_EQ(StateOf(axis), expected);
            EXPECT_EQ(axis.GetLength(), afterASetup ? 200 : 100);
            // NaN is unequal even to itself, so an unchanged NaN bound needs the isnan test beside
            // the plain comparison.
            EXPECT_TRUE(min == c.min || (std::isnan(min) && std::isnan(c.min)));
            EXPECT_TRUE(max == c.max || (std::isnan(max) && std::isnan(c.max)));
        }
    }
}

// A successful setup leaves an earlier error code standing, so the success of one call has to be
// read from its return value, not from errorCode.
TEST(AxeSetupTest, ErrorCodeIsNeverCleared)
{
    QJ_Axe axis(nullptr);
    double min = 3;
    double max = 3;
    EXPECT_EQ(axis.SetAxe(100, min, max, 1, LABELS_NUMERIC), -1);
    min = 0;
    max = 10;
    EXPECT_EQ(axis.SetAxe(100, min, max, 1, LABELS_NUMERIC), 0);
    EXPECT_EQ(axis.errorCode, ERROR_BAD_RANGE);
}

// A kind that is neither numeric nor date succeeds without computing anything: the bounds are not
// rounded and the lists stay empty.
TEST(AxeSetupTest, OtherLabelKindsStoreTheLengthOnly)
{
    for (const int labelKind : {2, -1, 7}) {
        SCOPED_TRACE(labelKind);
        QJ_Axe axis(nullptr);
        double min = 0.5;
        double max = 9.5;
        EXPECT_EQ(axis.SetAxe(250, min, max, 1, labelKind), 0);
        EXPECT_EQ(axis.GetLength(), 250);
        EXPECT_EQ(axis.errorCode, 0);
        EXPECT_EQ(min, 0.5);
        EXPECT_EQ(max, 9.5);
        EXPECT_EQ(axis.marks->itemCount, 0);
        EXPECT_EQ(axis.submarks->itemCount, 0);
        EXPECT_EQ(axis.labels->itemCount, 0);
    }
}

TEST(AxeSetupTest, NumericLabelsStoreTheLengthAndWidenTheRange)
{
    QJ_Axe axis(nullptr);
    double min = 3;
    double max = 97;
    EXPECT_EQ(axis.SetAxe(400, min, max, 1, LABELS_NUMERIC), 0);
    EXPECT_EQ(axis.GetLength(), 400);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
    // The range 3 to 97 widens to 0 to 100; eleven labels over it fit a step of 10, with both ends
    // labelled.
    EXPECT_EQ(axis.labels->itemCount, 11);
    EXPECT_EQ(axis.errorCode, 0);
}

// Date labels are computed by CalcDateLabels: SetAxe returns what it returns and leaves what it leaves.
TEST(AxeSetupTest, DateLabelsGiveTheResultOfTheCalendarLabels)
{
    struct Case {
        const char *name;
        double min;
        double max;
        int length;
    };
    // Day 730120 is 1 January 2000.
    const Case cases[] = {
        {"ten years", 730120, 730120 + 3652, 400},
        {"seven months", 730120, 730120 + 212, 300},
        {"twenty days", 730130, 730150, 200},
        {"under a day", 730130, 730130.5, 200},
    };
    // The four ranges end on 31 December 2009 (2000, 2004 and 2008 are leap years), on 31 July
    // 2000, on 31 January 2000 and half a day after their start, so they run from years down to
    // less than a day.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_Axe axis(nullptr);
        double min = c.min;
        double max = c.max;
        const int result = axis.SetAxe(c.length, min, max, 1, LABELS_DATE);

        QJ_Axe reference(nullptr);
        // CalcDateLabels takes no length argument and works from the axis's own, so the reference
        // needs it set by hand, as SetAxe would have stored it.
        reference.length = c.length;
        double referenceMin = c.min;
        double referenceMax = c.max;
        EXPECT_EQ(result, reference.CalcDateLabels(referenceMin, referenceMax));
        EXPECT_EQ(StateOf(axis), StateOf(reference));
        EXPECT_EQ(min, referenceMin);
        EXPECT_EQ(max, referenceMax);
        EXPECT_EQ(axis.GetLength(), c.length);
    }
}

// The date axis chooses its own minor ticks: whatever submarksPerMark says, the axis comes out as
// with 1, in each of the year, month and day modes.
TEST(AxeSetupTest, DateLabelsIgnoreSubmarksPerMark)
{
    // Day 730120 is 1 January 2000.
    const double ranges[][2] = {{730120, 730120 + 3652}, {730120, 730120 + 212}, {730130, 730150}};
    for (const auto &range : ranges) {
        QJ_Axe reference(nullptr);
        double referenceMin = range[0];
        double referenceMax = range[1];
        const int referenceResult = reference.SetAxe(300, referenceMin, referenceMax, 1, LABELS_DATE);
        // Without minor ticks in the reference the comparisons below would hold trivially, so each
        // range must produce some.
        ASSERT_FALSE(IntsOf(reference.submarks).empty());
        // Zero, negative and extreme counts are included: none of them may be refused, or change
        // the ticks, for date labels.
        for (const int submarksPerMark : {INT_MIN, -1, 0, 2, 5, 1000, INT_MAX}) {
            SCOPED_TRACE(::testing::Message() << range[0] << " to " << range[1] << ", " << submarksPerMark);
            QJ_Axe axis(nullptr);
            double min = range[0];
            double max = range[1];
            EXPECT_EQ(axis.SetAxe(300, min, max, submarksPerMark, LABELS_DATE), referenceResult);
            EXPECT_EQ(StateOf(axis), StateOf(reference));
            EXPECT_EQ(min, referenceMin);
            EXPECT_EQ(max, referenceMax);
        }
    }
}

TEST(AxeSetupTest, SetAxeTypeStoresItsArgumentsUnchanged)
{
    QJ_Axe axis(nullptr);
    axis.SetAxeType(1, 1, 1);
    EXPECT_EQ(axis.vertical, 1);
    EXPECT_EQ(axis.side, 1);
    EXPECT_EQ(axis.verticalText, 1);
    // The 7 comes back as 7: the arguments are kept as given, not reduced to 0 or 1.
    axis.SetAxeType(0, 1, 7);
    EXPECT_EQ(axis.vertical, 0);
    EXPECT_EQ(axis.side, 1);
    EXPECT_EQ(axis.verticalText, 7);
}

// Returns an axis whose lists are easy to predict: 0 to 10 over a length of 100 is labelled every
// 2, so the marks lie 20 apart, from 0 to 100, and there are six labels. The copy tests below rely
// on these numbers.
QJ_Axe SetUpAxis(QJ_GDI *gdi)
{
    QJ_Axe axis(gdi);
    double min = 0;
    double max = 10;
    axis.SetAxe(100, min, max, 1, LABELS_NUMERIC);
    axis.SetAxeType(1, 0, 1);
    return axis;
}

TEST(AxeSetupTest, CopiesHoldListsOfTheirOwn)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    QJ_Axe original = SetUpAxis(&gdi);
    // Set by hand because the setup succeeded and left 0, which a copy that skipped the code would
    // match by chance.
    original.errorCode = ERROR_BAD_RANGE;

    QJ_Axe copy(original);
    EXPECT_EQ(StateOf(copy), StateOf(original));
    EXPECT_EQ(copy.gdi, &gdi);
    EXPECT_EQ(copy.vertical, 1);
    EXPECT_EQ(copy.verticalText, 1);
    EXPECT_EQ(copy.initFlag, 1);
    EXPECT_NE(copy.marks, original.marks);
    EXPECT_NE(copy.submarks, original.submarks);
    EXPECT_NE(copy.labels, original.labels);

    // One list of the copy is emptied and another extended; the original's must still hold what
    // the setup gave them.
    copy.labels->CleanList();
    copy.marks->Add(7);
    EXPECT_EQ(TextsOf(original.labels), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
    EXPECT_EQ(IntsOf(original.marks), (std::vector<int>{0, 20, 40, 60, 80, 100}));
}

TEST(AxeSetupTest, AssignmentReplacesTheListsWithCopies)
{
    QJ_Axe source = SetUpAxis(nullptr);
    QJ_Axe target(nullptr);
    double min = -1;
    double max = 1;
    // Gives the target another length, range and submark count first, so that anything the
    // assignment failed to replace would differ from the source.
    target.SetAxe(300, min, max, 2, LABELS_NUMERIC);

    target = source;
    EXPECT_EQ(StateOf(target), StateOf(source));
    EXPECT_EQ(target.vertical, 1);
    EXPECT_NE(target.labels, source.labels);
    // Emptying the source's list after the assignment shows that the target does not share it.
    // With one submark per mark, the five submarks start at the same positions as the first five
    // marks.
    source.submarks->CleanList();
    EXPECT_EQ(IntsOf(target.submarks), (std::vector<int>{0, 20, 40, 60, 80}));

    // Self-assignment, made through a reference. An assignment that freed its own lists before
    // copying would have nothing left to copy, so the labels must survive it.
    QJ_Axe &alias = target;
    target = alias;
    EXPECT_EQ(TextsOf(target.labels), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
}

TEST(AxeSetupTest, CopyOfAnAxisWithoutALabelListHasNone)
{
    QJ_Axe original = SetUpAxis(nullptr);
    delete original.labels;
    // The pointer is cleared after the delete, so that neither the copy nor the axis's destructor
    // reaches the freed list.
    original.labels = nullptr;
    const QJ_Axe copy(original);
    EXPECT_EQ(copy.labels, nullptr);
    // A missing label list does not keep the other lists from being copied.
    EXPECT_EQ(IntsOf(copy.marks), IntsOf(original.marks));
}

}  // namespace
