// Numeric axis labels: widened ranges, label texts, tick positions and minor ticks.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "qj_divo/axes/numeric_scale.h"
#include "qj_divo/axes/qj_axe.h"
#include "support/case_names.h"
#include "support/list_readers.h"

namespace {

using qj_test::IntsOf;
using qj_test::TextsOf;

// One table row: the first four values after the name go into QJ_Axe::CalcLabels, and the rest are
// what it must leave behind. The range appears on both sides because the call widens its two
// bounds in place.
struct LabelCase {
    const char *name;
    double min;
    double max;
    int length;
    int submarksPerMark;
    // Compared with ==, without a tolerance. Where rounding matters, a row therefore spells out
    // the same arithmetic, such as 7 * 0.05, instead of a rounded decimal.
    double widenedMin;
    double widenedMax;
    std::vector<std::string> labels;
    // Pixel offsets from the start of the axis with the fraction dropped: 7 gaps over 500 pixels
    // put mark 1 at 71.4, stored as 71, and mark 3 at 214.3, stored as 214.
    std::vector<int> marks;
    // Spread evenly over the whole length, not tied to the marks. In the thinned row the marks are
    // 0, 16 and 32, but the 2 minor ticks split the 40 pixels at 0 and 20. The end of the axis
    // gets none.
    std::vector<int> submarks;
};

// clang-format off
const LabelCase kLabelCases[] = {
    {"0 to 10", 0, 10, 100, 1, 0, 10,
     {"0", "2", "4", "6", "8", "10"}, {0, 20, 40, 60, 80, 100}, {0, 20, 40, 60, 80}},
    {"3 to 97 widened to 0 to 100", 3, 97, 400, 1, 0, 100,
     {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
     {0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400},
     {0, 40, 80, 120, 160, 200, 240, 280, 320, 360}},
    {"crowded ticks are thinned", 0, 10, 40, 1, 0, 10, {"0", "4", "8"}, {0, 16, 32}, {0, 20}},
    {"only the first tick fits", 0, 10, 10, 1, 0, 10, {"0"}, {0}, {}},
    {"no minor ticks asked", 0, 10, 100, 0, 0, 10,
     {"0", "2", "4", "6", "8", "10"}, {0, 20, 40, 60, 80, 100}, {}},
    {"negative minor ticks count as none", 0, 10, 100, -3, 0, 10,
     {"0", "2", "4", "6", "8", "10"}, {0, 20, 40, 60, 80, 100}, {}},
    // Repeated addition ends a little off zero; the value is snapped to a true zero.
    {"-1 to 0, values at or below zero", -1, 0, 300, 2, -1, 0,
     {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0"}, {0, 60, 120, 180, 240, 300},
     {0, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
    {"-250 to -20", -250, -20, 400, 1, -250, 0,
     {"-250", "-200", "-150", "-100", "-50", "0"}, {0, 80, 160, 240, 320, 400}, {0, 80, 160, 240, 320}},
    {"-1 to 1, values of both signs", -1, 1, 200, 1, -1, 1,
     {"-1", "-0.5", "0", "0.5", "1"}, {0, 50, 100, 150, 200}, {0, 50, 100, 150}},
    // (0.8 - -0.4) / 0.2 lies a little above 6, so a surplus tick at 1 is added; the tick at
    // zero, computed from its index, is exactly 0.
    {"-0.3 to 0.7, a rounding surplus tick", -0.3, 0.7, 500, 1, -2 * 0.2, 7 * 0.2 + -2 * 0.2,
     {"-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"}, {0, 71, 142, 214, 285, 357, 428, 500},
     {0, 71, 142, 214, 285, 357, 428}},
    // The quotient of the ceiling lies just below 6 and the one of the count just above 7: 8 ticks.
    {"0 to 0.3", 0, 0.3, 300, 1, 0, 7 * 0.05,
     {"0", "0.05", "0.1", "0.15", "0.2", "0.25", "0.3", "0.35"}, {0, 42, 85, 128, 171, 214, 257, 300},
     {0, 42, 85, 128, 171, 214, 257}},
    {"large values in exponent form", 0, 3e7, 300, 1, 0, 3e7,
     {"0", "1e+07", "2e+07", "3e+07"}, {0, 100, 200, 300}, {0, 100, 200}},
    {"the largest length does not overflow the positions", 0, 10, INT_MAX, 1, 0, 10,
     {"0", "2", "4", "6", "8", "10"},
     {0, 429496729, 858993458, 1288490188, 1717986917, INT_MAX},
     {0, 429496729, 858993458, 1288490188, 1717986917}},
};
// clang-format on

// A row prints as its name.
void PrintTo(const LabelCase &row, std::ostream *out)
{
    *out << row.name;
}

class NumericLabelsTable : public testing::TestWithParam<LabelCase> {};

TEST_P(NumericLabelsTable, LabelsMarksAndMinorTicks)
{
    const LabelCase &c = GetParam();
    QJ_Axe axis(nullptr);
    axis.length = c.length;
    // Copies, because CalcLabels writes the widened bounds back through its arguments and the row
    // is const.
    double min = c.min;
    double max = c.max;
    axis.CalcLabels(min, max, c.submarksPerMark);
    EXPECT_EQ(min, c.widenedMin);
    EXPECT_EQ(max, c.widenedMax);
    EXPECT_EQ(TextsOf(axis.labels), c.labels);
    EXPECT_EQ(IntsOf(axis.marks), c.marks);
    EXPECT_EQ(IntsOf(axis.submarks), c.submarks);
}

INSTANTIATE_TEST_SUITE_P(Rows, NumericLabelsTable, testing::ValuesIn(kLabelCases), qj_test::RowName());

// Labels pile up over runs while marks and submarks start afresh. After the second run 11 labels
// stand beside 5 marks, and label 0 belongs to the first range. Positions reach 100 because that
// is the length of a new axis.
TEST(NumericLabelsTest, SecondRunReplacesMarksButAppendsLabels)
{
    QJ_Axe axis(nullptr);
    double min = 0;
    double max = 10;
    axis.CalcLabels(min, max, 1);
    min = -1;
    max = 1;
    axis.CalcLabels(min, max, 1);
    EXPECT_EQ(IntsOf(axis.marks), (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(TextsOf(axis.labels),
              (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "-1", "-0.5", "0", "0.5", "1"}));
    EXPECT_EQ(IntsOf(axis.submarks), (std::vector<int>{0, 25, 50, 75}));
}

TEST(NumericLabelsTest, UnusableArgumentsChangeNothing)
{
    struct Case {
        const char *name;
        int length;
        double min;
        double max;
    };
    // The last row's upper bound, 5e-324, is the smallest positive double, so a tick interval that
    // is a small fraction of it rounds to zero.
    const Case cases[] = {
        {"length 0", 0, 0, 10},
        {"equal bounds", 100, 3, 3},
        {"reversed range", 100, 10, 0},
        {"NaN bound", 100, NAN, 10},
        {"infinite bound", 100, 0, INFINITY},
        {"interval below the smallest double", 100, 0, 5e-324},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_Axe axis(nullptr);
        axis.length = c.length;
        // The stray mark shows that the arguments are judged before the list is emptied; clearing
        // first would lose the 5.
        axis.marks->Add(5);
        double min = c.min;
        double max = c.max;
        axis.CalcLabels(min, max, 1);
        EXPECT_EQ(IntsOf(axis.marks), std::vector<int>{5});
        EXPECT_EQ(axis.labels->itemCount, 0);
        EXPECT_EQ(axis.submarks->itemCount, 0);
    }
}

TEST(NumericLabelsTest, MissingLabelListIsCreated)
{
    QJ_Axe axis(nullptr);
    // Freed by hand because the next line drops the axis' pointer to it. That pointer must then be
    // null, or CalcLabels would write to a destroyed list.
    delete axis.labels;
    axis.labels = nullptr;
    double min = 0;
    double max = 10;
    axis.CalcLabels(min, max, 1);
    ASSERT_NE(axis.labels, nullptr);
    EXPECT_EQ(TextsOf(axis.labels), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
}

// Tick i lies at length * i / count with the fraction dropped: 10 pixels and 4 ticks give 0, 2.5,
// 5 and 7.5, stored as 0, 2, 5 and 7. With more ticks than pixels, neighbours share a position.
TEST(NumericLabelsTest, FillSubmarkListSpreadsARunningSum)
{
    struct Case {
        int length;
        int count;
        std::vector<int> submarks;
    };
    const Case cases[] = {
        {100, 3, {0, 33, 66}},
        {100, 0, {}},
        {100, -2, {}},
        {100, 1, {0}},
        {300, 7, {0, 42, 85, 128, 171, 214, 257}},
        {10, 4, {0, 2, 5, 7}},
        {5, 10, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << ", count " << c.count);
        QJ_Axe axis(nullptr);
        axis.length = c.length;
        // A leftover entry that must vanish even for counts of 0 and below, where the expected
        // list is empty.
        axis.submarks->Add(99);
        axis.FillSubmarkList(c.count);
        EXPECT_EQ(IntsOf(axis.submarks), c.submarks);
    }
}

// The count is (markCount - 1) * submarksPerMark, held between 0 and INT_MAX. 2 * (INT_MAX / 2) is
// 2147483646 and still fits, while 12 * INT_MAX is cut to INT_MAX. An axis without marks gives 0,
// not -5.
TEST(NumericLabelsTest, SubmarkCountSaturatesInsteadOfOverflowing)
{
    struct Case {
        int markCount;
        int submarksPerMark;
        int count;
    };
    const Case cases[] = {
        {6, 1, 5},
        {6, 2, 10},
        {1, 5, 0},
        {0, 5, 0},
        {6, 0, 0},
        {6, -3, 0},
        {13, INT_MAX, INT_MAX},
        {13, INT_MIN, 0},
        {INT_MAX, 2, INT_MAX},
        {3, INT_MAX / 2, INT_MAX - 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.markCount << " marks, " << c.submarksPerMark << " per mark");
        EXPECT_EQ(QJ_SubmarkCount(c.markCount, c.submarksPerMark), c.count);
    }
}

}  // namespace
