// Line reduction and the visible index range: what is kept is what the pixel columns can show, on
// the columns the chart's mapping rounds to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "qj_divo/chart/qj_line_reduction.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(VisibleIndices, KeepOnePointBeyondEachEdge)
{
    const std::vector<double> xs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        double min, max;
        std::size_t first, last;
    };
    const Case cases[] = {
        {2.5, 6.5, 2, 8},  // 3..6 inside, 2 and 7 beside
        {3, 6, 2, 8},      // the edges' own points are inside
        {-5, 20, 0, 10},   // everything
        {-5, -1, 0, 1},    // all on the right: the first point only
        {20, 30, 9, 10},   // all on the left: the last point only
        {4.2, 4.8, 4, 6},  // no point inside: the two around the view
    };
    for (const Case &c : cases) {
        const QJ_IndexRange range = QJ_VisibleIndices(xs, c.min, c.max);
        EXPECT_EQ(range.first, c.first) << c.min << " " << c.max;
        EXPECT_EQ(range.last, c.last) << c.min << " " << c.max;
    }
    const QJ_IndexRange none = QJ_VisibleIndices({}, 0, 1);
    EXPECT_EQ(none.first, 0u);
    EXPECT_EQ(none.last, 0u);
}

// A noisy line of count points over x in [0, 1).
void NoisyLine(std::size_t count, std::vector<double> &xs, std::vector<double> &ys)
{
    xs.resize(count);
    ys.resize(count);
    std::uint64_t state = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        xs[i] = static_cast<double>(i) / static_cast<double>(count);
        ys[i] = std::sin(xs[i] * 20) + static_cast<double>(state >> 40) / static_cast<double>(1ull << 24);
    }
}

TEST(LineReduction, KeepsEveryColumnsExtentAndOrder)
{
    std::vector<double> xs, ys;
    NoisyLine(100000, xs, ys);
    constexpr int columns = 250;
    QJ_ReducedLine out;
    QJ_ReduceLine(xs, ys, QJ_ColumnMapping(0, 1, columns), out);
    ASSERT_EQ(out.x.size(), out.y.size());
    EXPECT_LE(out.x.size(), 4u * columns);
    EXPECT_TRUE(std::is_sorted(out.x.begin(), out.x.end()));
    EXPECT_EQ(out.x.front(), xs.front());
    EXPECT_EQ(out.x.back(), xs.back());
    // Per column: the same lowest and highest y, the same first and last point.
    for (int column = 0; column < columns; ++column) {
        const auto inColumn = [&](double x) { return static_cast<int>(x * columns) == column; };
        double lowIn = INFINITY, highIn = -INFINITY, lowOut = INFINITY, highOut = -INFINITY;
        double firstIn = NAN, lastIn = NAN, firstOut = NAN, lastOut = NAN;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (inColumn(xs[i])) {
                lowIn = std::min(lowIn, ys[i]);
                highIn = std::max(highIn, ys[i]);
                firstIn = std::isnan(firstIn) ? xs[i] : firstIn;
                lastIn = xs[i];
            }
        }
        for (std::size_t i = 0; i < out.x.size(); ++i) {
            if (inColumn(out.x[i])) {
                lowOut = std::min(lowOut, out.y[i]);
                highOut = std::max(highOut, out.y[i]);
                firstOut = std::isnan(firstOut) ? out.x[i] : firstOut;
                lastOut = out.x[i];
            }
        }
        ASSERT_EQ(lowOut, lowIn) << column;
        ASSERT_EQ(highOut, highIn) << column;
        ASSERT_EQ(firstOut, firstIn) << column;
        ASSERT_EQ(lastOut, lastIn) << column;
    }
}

TEST(LineReduction, GapsStayGaps)
{
    std::vector<double> xs, ys;
    NoisyLine(10000, xs, ys);
    ys[5000] = nan;
    ys[5001] = nan;
    QJ_ReducedLine out;
    QJ_ReduceLine(xs, ys, QJ_ColumnMapping(0, 1, 10), out);
    // Both missing points are kept in place, between the points on their two sides.
    const auto gap = std::find_if(out.y.begin(), out.y.end(), [](double y) { return std::isnan(y); });
    ASSERT_NE(gap, out.y.end());
    const auto at = static_cast<std::size_t>(gap - out.y.begin());
    ASSERT_LT(at + 2, out.x.size());
    EXPECT_EQ(out.x[at], xs[5000]);
    EXPECT_TRUE(std::isnan(out.y[at + 1]));
    EXPECT_EQ(out.x[at - 1], xs[4999]);
    EXPECT_EQ(out.x[at + 2], xs[5002]);
}

TEST(LineReduction, PointsOutsideTheViewAreKeptAndShortLinesCopied)
{
    std::vector<double> xs, ys;
    NoisyLine(10000, xs, ys);
    QJ_ReducedLine out;
    QJ_ReduceLine(xs, ys, QJ_ColumnMapping(0.25, 0.75, 20), out);
    // Every point outside the view is its own column: a quarter of the points on each side.
    EXPECT_GT(out.x.size(), 5000u);
    EXPECT_LE(out.x.size(), 5000u + 4 * 20 + 2);
    const std::vector<double> shortX = {0, 0.1, 0.2}, shortY = {1, nan, 3};
    QJ_ReduceLine(shortX, shortY, QJ_ColumnMapping(0, 1, 1), out);
    EXPECT_EQ(out.x, shortX);
    ASSERT_EQ(out.y.size(), 3u);
    EXPECT_TRUE(std::isnan(out.y[1]));
    // A view without width, or no columns: the line unchanged.
    for (const auto &[min, max, columns] :
         {std::tuple{0.5, 0.5, 100}, std::tuple{0.0, 1.0, 0}, std::tuple{0.0, nan, 100}}) {
        QJ_ReduceLine(xs, ys, QJ_ColumnMapping(min, max, columns), out);
        EXPECT_EQ(out.x.size(), xs.size());
    }
}

}  // namespace
