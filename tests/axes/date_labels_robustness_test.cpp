// Date axis: ranges that are refused (negative, reversed, not numbers, outside the calendar) leave the
// axis as it was; the ends of the calendar themselves are accepted; the lists of a reused axis or of
// one that lost them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "date_test_support.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Keeps the original bounds, so they can be compared with the variables that CalcDateLabels
// receives by reference.
struct RejectedRange {
    const char *name;
    double min;
    double max;
};

// Same value, NaN included.
bool SameBound(double a, double b)
{
    // NaN is not equal to itself, so that case needs its own test. Zero and minus zero count as
    // equal here.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// A valid range starts at day 1, is not reversed and ends before the day after the calendar. NaN
// fails every ordered comparison, so a check written as "refuse if below or above" would let it
// through. The bounds beyond the int range must be refused while they are still doubles, because
// converting them to int is undefined.
TEST(DateAxisRejects, RangesOutsideTheCalendarLeaveTheAxisUntouched)
{
    const double june = DayNumber(1999, 6, 28);
    const RejectedRange ranges[] = {
        {"negative min", -1.0, june},
        {"negative max", DayNumber(1999, 6, 3), -1.0},
        {"minus zero, day 0", -0.0, june},
        {"day 0", 0.0, june},
        {"within day 0", 0.5, june},
        {"reversed", june, DayNumber(1999, 6, 3)},
        {"NaN min", kNaN, june},
        {"NaN max", DayNumber(1999, 6, 3), kNaN},
        {"both NaN", kNaN, kNaN},
        {"minus infinity", -kInfinity, june},
        {"plus infinity", DayNumber(1999, 6, 3), kInfinity},
        {"both infinite", kInfinity, kInfinity},
        {"first day after the calendar", DayNumber(1999, 6, 3), QJ_LAST_DAY + 1.0},
        {"beyond the int range", DayNumber(1999, 6, 3), 2147483648.0},
        {"far beyond the int range", DayNumber(1999, 6, 3), 1e10},
        {"huge both", 1e300, std::numeric_limits<double>::max()},
        {"below the int range", -2147483649.0, june},
    };
    for (const RejectedRange &range : ranges) {
        SCOPED_TRACE(range.name);
        QJ_Axe axe(nullptr);
        axe.length = 300;
        // One entry in each list shows that a refusal neither clears the lists nor adds to them.
        axe.marks->Add(7);
        axe.submarks->Add(3);
        axe.labels->Add("earlier");
        double min = range.min;
        double max = range.max;
        EXPECT_EQ(axe.CalcDateLabels(min, max), -1);
        EXPECT_EQ(axe.errorCode, ERROR_BAD_RANGE);
        EXPECT_TRUE(SameBound(min, range.min));
        EXPECT_TRUE(SameBound(max, range.max));
        EXPECT_EQ(IntsOf(axe.marks), std::vector<int>{7});
        EXPECT_EQ(IntsOf(axe.submarks), std::vector<int>{3});
        EXPECT_EQ(TextsOf(axe.labels), std::vector<std::string>{"earlier"});
    }
}

// Both ends of the calendar are accepted, including a time on the last day: the 0.9 is dropped
// when the range is widened to whole years.
TEST(DateAxisRejects, WholeCalendarIsAcceptedAndLabelledEveryThousandYears)
{
    QJ_Axe axe(nullptr);
    axe.length = 1000;
    double min = QJ_FIRST_DAY;
    double max = QJ_LAST_DAY + 0.9;
    EXPECT_EQ(axe.CalcDateLabels(min, max), DATE_LABELS_YEARS);
    EXPECT_EQ(min, DayNumber(1, 1, 1));
    EXPECT_EQ(max, DayNumber(9999, 12, 31));
    EXPECT_EQ(TextsOf(axe.labels), (std::vector<std::string>{"1000", "2000", "3000", "4000", "5000", "6000", "7000",
                                                             "8000", "9000", "10000"}));
    // Year 1000 begins 999 years after the start, and 999 * 1000 / 9999 is 99.9, cut to 99. The
    // label 10000 stands for the end of year 9999 and falls exactly on 1000.
    EXPECT_EQ(IntsOf(axe.marks), (std::vector<int>{99, 199, 299, 399, 499, 599, 699, 799, 899, 1000}));
    // Twelve monthly ticks in each of the 9999 years, all on the axis.
    ASSERT_EQ(axe.submarks->itemCount, 12 * 9999);
    // Of the 119988 ticks just the two ends are compared. The fatal count check above makes both
    // indexes valid. The last tick is one month before the end, at 999.99, which is cut to 999.
    EXPECT_EQ(axe.submarks->intItems[0], 0);
    EXPECT_EQ(axe.submarks->intItems[12 * 9999 - 1], 999);
    EXPECT_EQ(axe.errorCode, 0);
}

// Marks and labels of an earlier computation stay (they are never cleared); the day ticks of a later
// month range still start at that range's own month marks.
TEST(DateAxisLists, DayTicksOfASecondComputationUseItsOwnMonthMarks)
{
    // A new axis with the month range alone provides the expected month marks, labels and ticks
    // for the reused one.
    QJ_Axe fresh(nullptr);
    fresh.length = 300;
    double freshMin = DayNumber(1999, 2, 10);
    double freshMax = DayNumber(1999, 7, 20);
    ASSERT_EQ(fresh.CalcDateLabels(freshMin, freshMax), DATE_LABELS_MONTHS);

    QJ_Axe reused(nullptr);
    reused.length = 300;
    double dayMin = DayNumber(1999, 6, 3);
    double dayMax = DayNumber(1999, 6, 28);
    // Leaves 13 day marks in the list, so the month marks of the next computation begin at index
    // 13. Ticks placed from the start of the list would begin at the first day mark, 12, instead
    // of 0.
    ASSERT_EQ(reused.CalcDateLabels(dayMin, dayMax), DATE_LABELS_DAYS);
    const std::vector<int> dayMarks = IntsOf(reused.marks);
    const std::vector<std::string> dayLabels = TextsOf(reused.labels);
    double min = DayNumber(1999, 2, 10);
    double max = DayNumber(1999, 7, 20);
    ASSERT_EQ(reused.CalcDateLabels(min, max), DATE_LABELS_MONTHS);

    // Marks and labels are expected as the earlier entries followed by the new ones, in step with
    // each other.
    std::vector<int> marks = dayMarks;
    const std::vector<int> monthMarks = IntsOf(fresh.marks);
    marks.insert(marks.end(), monthMarks.begin(), monthMarks.end());
    std::vector<std::string> labels = dayLabels;
    const std::vector<std::string> monthLabels = TextsOf(fresh.labels);
    labels.insert(labels.end(), monthLabels.begin(), monthLabels.end());
    EXPECT_EQ(IntsOf(reused.marks), marks);
    EXPECT_EQ(TextsOf(reused.labels), labels);
    // Minor ticks behave differently from marks: the list holds those of the second computation
    // alone.
    EXPECT_EQ(IntsOf(reused.submarks), IntsOf(fresh.submarks));
}

TEST(DateAxisLists, MissingListsAreCreated)
{
    QJ_Axe axe(nullptr);
    axe.length = 300;
    delete axe.marks;
    delete axe.submarks;
    delete axe.labels;
    // The pointers must be null after the deletes, since a dangling one could not be told from an
    // existing list and would be used or deleted again.
    axe.marks = nullptr;
    axe.submarks = nullptr;
    axe.labels = nullptr;
    double min = DayNumber(1999, 6, 3);
    double max = DayNumber(1999, 6, 28);
    EXPECT_EQ(axe.CalcDateLabels(min, max), DATE_LABELS_DAYS);
    ASSERT_NE(axe.marks, nullptr);
    ASSERT_NE(axe.submarks, nullptr);
    ASSERT_NE(axe.labels, nullptr);
    // The new lists are filled as usual: 13 labels and marks for the even days from 4 to 28 June,
    // and 25 minor ticks for 26 days.
    EXPECT_EQ(axe.labels->itemCount, 13);
    EXPECT_EQ(axe.marks->itemCount, 13);
    EXPECT_EQ(axe.submarks->itemCount, 25);
}

}  // namespace
