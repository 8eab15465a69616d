// Box plot series in pixels, aliased on a cairo image: the box's edges and median at the rows of the
// quartiles of the sorted sample, whiskers to the most extreme values within 1.5 IQR, outliers as
// markers beyond them, boxes at their category slots, violins symmetric about their centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "figure/figure_aliased_support.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

constexpr QJ_Color kColor = QJ_Color::Rgb(0, 0, 200);
constexpr unsigned long kWhite = 0xFFFFFF;

QJ_Figure Plain()
{
    QJ_Figure figure(420, 360);
    figure.SetGrid(QJ_Grid::None).SetZeroLines(false).SetSeriesColors({kColor});
    return figure;
}

// The type 7 quantile of a sorted sample, as a reference reckoned apart from the library.
double Quantile(const std::vector<double> &sorted, double p)
{
    const double h = (static_cast<double>(sorted.size()) - 1) * p;
    const auto low = static_cast<std::size_t>(std::floor(h));
    const std::size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (h - std::floor(h)) * (sorted[high] - sorted[low]);
}

int Column(const Drawn &drawn, double x)
{
    return static_cast<int>(std::floor(drawn.result.layout.PixelOf(QJ_AxisSide::Bottom, x)));
}

int Row(const Drawn &drawn, double y)
{
    return static_cast<int>(std::floor(drawn.result.layout.PixelOf(QJ_AxisSide::Left, y)));
}

// Whether column holds colour in the row of value or one next to it.
bool NearRow(Drawn &drawn, int column, double value, unsigned long colour)
{
    const int row = Row(drawn, value);
    for (int y = row - 1; y <= row + 1; ++y) {
        if (drawn.output.PixelAt(column, y) == colour) {
            return true;
        }
    }
    return false;
}

// The rows of the plot area where column holds colour, top to bottom.
std::vector<int> RowsOf(Drawn &drawn, int column, unsigned long colour)
{
    std::vector<int> rows;
    const QJ_Rect plot = drawn.result.layout.plot;
    for (int y = plot.top; y < plot.bottom; ++y) {
        if (drawn.output.PixelAt(column, y) == colour) {
            rows.push_back(y);
        }
    }
    return rows;
}

std::vector<double> Skewed(int n, unsigned seed)
{
    std::mt19937 generator(seed);
    std::gamma_distribution<double> gamma(2.0, 1.5);
    std::vector<double> values(static_cast<std::size_t>(n));
    for (double &value : values) {
        value = gamma(generator);
    }
    return values;
}

TEST(BoxSeries, TheBoxSpansTheQuartilesWithTheMedianBetween)
{
    const std::vector<double> values = Skewed(101, 3);
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    Drawn drawn = DrawAliased(Plain().AddBoxPlot("box", values));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    // Off the whisker and its caps, the outline's colour marks q3, the median and q1.
    const int centre = Column(drawn, 0);
    const int side = Column(drawn, 0.3);
    ASSERT_GT(side, centre + 4);
    const std::vector<int> rows = RowsOf(drawn, side, kColor.Darker(0.35).Colorref());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0], Row(drawn, Quantile(sorted, 0.75)), 1);
    EXPECT_NEAR(rows[1], Row(drawn, Quantile(sorted, 0.5)), 1);
    EXPECT_NEAR(rows[2], Row(drawn, Quantile(sorted, 0.25)), 1);
    // Between them the box is filled.
    EXPECT_NE(drawn.output.PixelAt(side, (rows[0] + rows[1]) / 2), kWhite);
    EXPECT_EQ(drawn.output.PixelAt(Column(drawn, 0.45), rows[1]), kWhite) << "the box is wider than its slot share";
}

TEST(BoxSeries, WhiskersReachTheMostExtremeValuesWithinTheFencesAndOutliersAreMarked)
{
    std::vector<double> values;
    for (int i = 1; i <= 20; ++i) {
        values.push_back(i);
    }
    // q1 5.75, q3 15.25, IQR 9.5: the fences at -8.5 and 29.5.
    values.push_back(60);
    values.push_back(-40);
    Drawn drawn = DrawAliased(Plain().AddBoxPlot("box", values));
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const int centre = Column(drawn, 0);
    const unsigned long outline = kColor.Darker(0.35).Colorref();
    const std::vector<int> whisker = RowsOf(drawn, centre, outline);
    ASSERT_FALSE(whisker.empty());
    const auto reaching = [&](int from, int to) {
        int reached = 0;
        for (int row : whisker) {
            reached += row >= std::min(from, to) && row <= std::max(from, to) ? 1 : 0;
        }
        return reached;
    };
    // The whisker line runs from each quartile to its whisker end, and no further.
    EXPECT_GE(reaching(Row(drawn, 20), Row(drawn, 15.25)), Row(drawn, 15.25) - Row(drawn, 20) - 2);
    EXPECT_GE(reaching(Row(drawn, 5.75), Row(drawn, 1)), Row(drawn, 1) - Row(drawn, 5.75) - 2);
    EXPECT_EQ(drawn.output.PixelAt(centre, Row(drawn, 24)), kWhite);
    EXPECT_EQ(drawn.output.PixelAt(centre, Row(drawn, -4)), kWhite);
    // The caps at the whisker ends.
    EXPECT_TRUE(NearRow(drawn, centre + 6, 20, outline));
    EXPECT_TRUE(NearRow(drawn, centre - 6, 1, outline));
    EXPECT_FALSE(NearRow(drawn, centre + 6, 24, outline));
    // A marker at each outlier, nothing between it and the whisker.
    for (const double outlier : {60.0, -40.0}) {
        EXPECT_NE(drawn.output.PixelAt(centre, Row(drawn, outlier)), kWhite) << outlier;
    }
    EXPECT_EQ(drawn.output.PixelAt(centre, Row(drawn, 40)), kWhite);
    EXPECT_EQ(drawn.output.PixelAt(centre, Row(drawn, -20)), kWhite);
}

TEST(BoxSeries, BoxesStandAtTheirCategorySlots)
{
    std::vector<double> categories;
    std::vector<double> values;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 9; ++i) {
            categories.push_back(c);
            values.push_back(10 * c + i);
        }
    }
    QJ_Figure figure = Plain();
    figure.SetCategories({"a", "b", "c"}).AddBoxPlot("boxes", categories, values);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // The median of category c, 10 c + 4, in the middle of its slot; the other slots' medians
        // lie elsewhere.
        const unsigned long outline = kColor.Darker(0.35).Colorref();
        EXPECT_TRUE(NearRow(drawn, Column(drawn, c + 0.2), 10 * c + 4, outline));
        EXPECT_FALSE(NearRow(drawn, Column(drawn, c - 0.42), 10 * c + 4, outline));
        EXPECT_FALSE(NearRow(drawn, Column(drawn, c + 0.2), 10 * c + 9, outline));
    }
}

TEST(BoxSeries, NearestAnswersTheBoxWithItsCategoryAndMedian)
{
    QJ_Figure figure = Plain();
    figure.SetCategories({"a", "b"}).AddBoxPlot("boxes", {0, 0, 0, 1, 1, 1}, {1, 2, 3, 10, 20, 30});
    const Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const std::optional<QJ_NearestPoint> second =
        figure.Nearest(layout, layout.PixelOf(QJ_AxisSide::Bottom, 1.1), layout.PixelOf(QJ_AxisSide::Left, 18));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->index, 1u);
    EXPECT_DOUBLE_EQ(second->x, 1);
    EXPECT_DOUBLE_EQ(second->y, 20);
    EXPECT_FALSE(
        figure.Nearest(layout, layout.PixelOf(QJ_AxisSide::Bottom, 0), layout.PixelOf(QJ_AxisSide::Left, 25), 4));
}

TEST(BoxSeries, AViolinIsSymmetricAboutItsCentre)
{
    for (const QJ_BoxShape shape : {QJ_BoxShape::Violin, QJ_BoxShape::BoxInViolin}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Drawn drawn = DrawAliased(Plain().AddBoxPlot("violin", Skewed(400, 5), {.shape = shape}));
        ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
        const QJ_Rect plot = drawn.result.layout.plot;
        const int centre = Column(drawn, 0);
        int widest = 0;
        int widestRow = 0;
        std::vector<int> halfWidths(static_cast<std::size_t>(plot.bottom), 0);
        for (int y = plot.top; y < plot.bottom; ++y) {
            int left = 0;
            while (centre - left - 1 >= plot.left && drawn.output.PixelAt(centre - left - 1, y) != kWhite) {
                ++left;
            }
            int right = 0;
            while (centre + right + 1 < plot.right && drawn.output.PixelAt(centre + right + 1, y) != kWhite) {
                ++right;
            }
            if (drawn.output.PixelAt(centre, y) != kWhite) {
                ASSERT_NEAR(left, right, 1) << "row " << y;
            }
            halfWidths[static_cast<std::size_t>(y)] = left;
            if (left > widest) {
                widest = left;
                widestRow = y;
            }
        }
        // A skewed sample is widest below its mean and narrow in its long tail: the outline is no box.
        EXPECT_GT(widest, 20);
        EXPECT_GT(widestRow, Row(drawn, 3.5));
        const int tail = Row(drawn, 9);
        ASSERT_GT(tail, plot.top);
        EXPECT_LT(halfWidths[static_cast<std::size_t>(tail)], widest / 3);
    }
}

}  // namespace
