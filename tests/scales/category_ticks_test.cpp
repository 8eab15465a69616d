// Category axes: a label centred on each category, turned or thinned when they crowd, never
// overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qj_divo/scales/qj_scale.h"
#include "scale_test_support.h"

namespace {

using scale_test::ExpectLabelsFit;

// Numbers start at 0, so a name ends in the index of its category; the row test rebuilds the
// expected label from a tick's value this way.
std::vector<std::string> Names(int count, const std::string &stem)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// The data bounds keep their defaults, since the names alone describe the axis. Labels are
// measured with ProportionalMeasure, and the fit check must use the same measure.
QJ_ScaleResult Categories(std::vector<std::string> names, int lengthPx,
                          QJ_AxisOrientation orientation = QJ_AxisOrientation::Horizontal)
{
    QJ_ScaleRequest request;
    request.kind = QJ_ScaleKind::Category;
    request.lengthPx = lengthPx;
    request.orientation = orientation;
    request.categories = std::move(names);
    return QJ_ChooseTicks(request, scale_test::ProportionalMeasure());
}

struct CategoryCase {
    const char *name;
    int count;
    const char *stem;
    int lengthPx;
    QJ_AxisOrientation orientation;
    bool turned;   // expected
    bool thinned;  // expected: not every category labelled
};

class CategoryRows : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryRows, LabelsAreCentredOnTheirCategoriesAndNeverOverlap)
{
    const CategoryCase &c = GetParam();
    const QJ_ScaleResult result = Categories(Names(c.count, c.stem), c.lengthPx, c.orientation);
    ASSERT_TRUE(result.ok) << result.error;
    const QJ_AxisTicks &ticks = result.ticks;
    // The view reaches half a slot beyond the first and last category: four categories give -0.5
    // to 3.5. Halves are exact in a double, so plain equality holds.
    EXPECT_EQ(ticks.viewMin, -0.5);
    EXPECT_EQ(ticks.viewMax, c.count - 0.5);
    EXPECT_EQ(ticks.labelsTurned, c.turned);
    ASSERT_FALSE(ticks.major.empty());
    EXPECT_EQ(ticks.major.size() < static_cast<std::size_t>(c.count), c.thinned);
    ExpectLabelsFit(QJ_ScaleKind::Category, ticks, c.lengthPx, c.orientation, scale_test::ProportionalMeasure());
    // Each label names its own category, at the centre of that category's slot; thinned rows skip
    // a fixed number of categories.
    for (const QJ_Tick &tick : ticks.major) {
        // The cast drops any fraction; the comparison after it then fails unless the tick sits on
        // a whole category index.
        const auto index = static_cast<int>(tick.value);
        EXPECT_EQ(tick.value, index);
        EXPECT_EQ(tick.label, c.stem + std::to_string(index));
        // With 4 categories on 400 pixels, category 1 has its centre at 1.5 * 400 / 4 = 150.
        EXPECT_DOUBLE_EQ(scale_test::PixelOf(QJ_ScaleKind::Category, ticks, tick.value, c.lengthPx),
                         (index + 0.5) * c.lengthPx / c.count);
    }
    // Starts at 2 because comparing gaps takes three ticks; with fewer the loop does not run and
    // major[1] is not read.
    for (std::size_t i = 2; i < ticks.major.size(); ++i) {
        EXPECT_EQ(ticks.major[i].value - ticks.major[i - 1].value, ticks.major[1].value - ticks.major[0].value);
    }
}

// The slot width decides the outcome: 100 items on 400 pixels leave 4 pixels each, too few even
// for turned labels, while the vertical axis has to thin its rows without turning.
const CategoryCase kCases[] = {
    {"four_short", 4, "Q", 400, QJ_AxisOrientation::Horizontal, false, false},
    {"twelve_long_turned", 12, "Department of Revenue ", 600, QJ_AxisOrientation::Horizontal, true, false},
    {"hundred_thinned_turned", 100, "Item", 400, QJ_AxisOrientation::Horizontal, true, true},
    {"vertical_never_turned", 60, "Row", 300, QJ_AxisOrientation::Vertical, false, true},
    {"one_category", 1, "Only", 50, QJ_AxisOrientation::Horizontal, false, false},
    {"many_more_than_pixels", 20000, "Id", 400, QJ_AxisOrientation::Horizontal, true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, CategoryRows, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CategoryCase> &c) { return std::string(c.param.name); });

TEST(CategoryTicks, UnlabelledCategoriesKeepMinorTicksWhereThereIsRoom)
{
    const QJ_ScaleResult result = Categories(Names(100, "Item"), 800);
    ASSERT_TRUE(result.ok);
    // At 8 pixels per category each one has either a label or a minor tick, so the counts add up
    // to 100. With 50 categories to a pixel the minor ticks are dropped altogether.
    EXPECT_EQ(result.ticks.major.size() + result.ticks.minor.size(), 100u);
    const QJ_ScaleResult crowded = Categories(Names(20000, "Id"), 400);
    ASSERT_TRUE(crowded.ok);
    EXPECT_TRUE(crowded.ticks.minor.empty());
}

}  // namespace
