// Date axis: the reference ranges, each with its result, widened range, labels, marks and minor ticks.
#include <gtest/gtest.h>

#include "date_test_support.h"

namespace {

// Each entry gives the name, the axis length, the two bounds, the expected result, the widened
// bounds, then labels, marks and minor ticks. Labels and marks correspond by index.
std::vector<DateAxisCase> ReferenceRanges()
{
    // Year positions divide the length by the number of years: 450 over nine years is 50 each, so
    // 1996 sits at 50 and 2004, the year after the range, at the very end. Month and day positions
    // divide by last day minus first day and drop the fraction: 1 March 1999 is 28 days after 1
    // February, and 28 * 300 / 180 gives 46. In the half-year case the minor ticks restart at each
    // month mark, so 46 is followed by 54.
    return {
        {"YearsOverNineYears",
         450,
         DayNumber(1995, 3, 15),
         DayNumber(2003, 9, 20),
         DATE_LABELS_YEARS,
         DayNumber(1995, 1, 1),
         DayNumber(2003, 12, 31),
         {"1996", "1998", "2000", "2002", "2004"},
         {50, 150, 250, 350, 450},
         {0,   8,   16,  25,  33,  41,  50,  58,  66,  75,  83,  91,  100, 108, 116, 125, 133, 141,
          150, 158, 166, 175, 183, 191, 200, 208, 216, 225, 233, 241, 250, 258, 266, 275, 283, 291,
          300, 308, 316, 325, 333, 341, 350, 358, 366, 375, 383, 391, 400, 408, 416, 425, 433, 441}},
        {"MonthsOverHalfAYear",
         300,
         DayNumber(1999, 2, 10),
         DayNumber(1999, 7, 20),
         DATE_LABELS_MONTHS,
         DayNumber(1999, 2, 1),
         DayNumber(1999, 7, 31),
         {"Feb", "Mar", "Apr", "May", "Jun", "Jul"},
         {0, 46, 98, 148, 200, 250},
         {0,   8,   16,  25,  33,  41,  46,  54,  62,  71,  79,  87,  96,  98,  106, 114, 123, 131, 139, 148,
          156, 164, 172, 181, 189, 197, 200, 208, 216, 224, 233, 241, 250, 258, 266, 275, 283, 291, 300}},
        {"MonthsWithSixMonthStep",
         200,
         DayNumber(1999, 3, 10),
         DayNumber(2000, 11, 20),
         DATE_LABELS_MONTHS,
         DayNumber(1999, 3, 1),
         DayNumber(2000, 11, 30),
         {"Aug", "Feb", "Aug"},
         {47, 105, 162},
         {0, 9, 19, 28, 38, 47, 57, 66, 76, 85, 95, 105, 114, 124, 133, 143, 152, 162, 171, 181, 190}},
        {"DaysOverTwoMonths",
         400,
         DayNumber(1999, 12, 10),
         DayNumber(2000, 1, 20),
         DATE_LABELS_DAYS,
         DayNumber(1999, 12, 10),
         DayNumber(2000, 1, 20),
         {"10", "20", "30", "10-Jan", "20"},
         {0, 97, 195, 302, 400},
         {0,   9,   19,  29,  39,  48,  58,  68,  78,  87,  97,  107, 117, 126, 136, 146, 156, 165, 175, 185, 195,
          204, 214, 224, 234, 243, 253, 263, 273, 282, 292, 302, 312, 321, 331, 341, 351, 360, 370, 380, 390}},
        {"DaysWithinOneMonth",
         300,
         DayNumber(1999, 6, 3),
         DayNumber(1999, 6, 28),
         DATE_LABELS_DAYS,
         DayNumber(1999, 6, 3),
         DayNumber(1999, 6, 28),
         {"04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28"},
         {12, 36, 60, 84, 108, 132, 156, 180, 204, 228, 252, 276, 300},
         {0,   12,  24,  36,  48,  60,  72,  84,  96,  108, 120, 132, 144,
          156, 168, 180, 192, 204, 216, 228, 240, 252, 264, 276, 288}},
        {"WithinOneDay",
         300,
         DayNumber(1999, 6, 3),
         DayNumber(1999, 6, 3) + 0.5,
         DATE_LABELS_NONE,
         DayNumber(1999, 6, 3),
         DayNumber(1999, 6, 3) + 0.5,
         {},
         {},
         {}},
    };
}

// Adds nothing to the base class; it gives the parameterized test its suite name and parameter
// type.
class DateAxisReference : public testing::TestWithParam<DateAxisCase> {};

TEST_P(DateAxisReference, LabelsMarksAndTicks)
{
    ExpectDateAxis(GetParam());
}

// The prefix becomes part of the suite name, which keeps these tests apart from the plain ones
// below. The case names end up in the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ranges, DateAxisReference, testing::ValuesIn(ReferenceRanges()), DateAxisCaseName);

// The bounds are passed by reference, so a refused range must leave the caller's values alone. The
// lists stay empty because the check comes before any label is made.
TEST(DateAxisReference, NegativeBoundIsRejectedAndChangesNothing)
{
    QJ_Axe axe(nullptr);
    axe.length = 300;
    double min = -1.0;
    double max = DayNumber(1999, 6, 28);
    EXPECT_EQ(axe.CalcDateLabels(min, max), -1);
    EXPECT_EQ(axe.errorCode, ERROR_BAD_RANGE);
    EXPECT_EQ(min, -1.0);
    EXPECT_EQ(max, DayNumber(1999, 6, 28));
    EXPECT_EQ(axe.labels->itemCount, 0);
    EXPECT_EQ(axe.marks->itemCount, 0);
    EXPECT_EQ(axe.submarks->itemCount, 0);
}

// Runs the first reference range through SetAxe, which must store the length before the positions
// are computed from it, hand back the kind of labels instead of 0, and pass the widened bounds on
// to the caller.
TEST(DateAxisReference, SetAxeWithDateLabelsReturnsTheLabelKindAndWidensTheRange)
{
    QJ_Axe axe(nullptr);
    double min = DayNumber(1995, 3, 15);
    double max = DayNumber(2003, 9, 20);
    EXPECT_EQ(axe.SetAxe(450, min, max, 0, LABELS_DATE), DATE_LABELS_YEARS);
    EXPECT_EQ(axe.GetLength(), 450);
    EXPECT_EQ(min, DayNumber(1995, 1, 1));
    EXPECT_EQ(max, DayNumber(2003, 12, 31));
    EXPECT_EQ(TextsOf(axe.labels), (std::vector<std::string>{"1996", "1998", "2000", "2002", "2004"}));
}

}  // namespace
