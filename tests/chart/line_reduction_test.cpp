// Line reduction and the visible index range: what is kept is what the pixel columns can show, on
// the columns the chart's mapping rounds to, so the chart paints the same pixels with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "device/cairo_fast_support.h"
#include "qj_divo/chart/qj_chart.h"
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

// The chart's line through points on a canvas: reduced first when asked, on the mapping the chart
// itself draws with.
std::vector<std::uint32_t> ChartLine(const std::vector<double> &xs, const std::vector<double> &ys, int width,
                                     QJ_Antialias antialias, bool reduced)
{
    constexpr int canvasWidth = 400;
    constexpr int canvasHeight = 300;
    // A plot area off the canvas' corner and a range whose columns are no round numbers.
    constexpr int left = 13, top = 7, right = 372, bottom = 281;
    constexpr double xMin = 0.1, xMax = 0.7, yMin = -3.3, yMax = 4.9;
    cairo_fast_test::Canvas canvas(cairo_fast_test::Target::Image, canvasWidth, canvasHeight, antialias,
                                   reduced ? QJ_CairoRendering::Fast : QJ_CairoRendering::Reference);
    QJ_GDI gdi(&canvas.Device());
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(left, top, right, bottom);
    chart.SetDivoScale(xMin, yMin, xMax, yMax);
    chart.SetColors(0, 0, 0, CONNECTOR_LINE, 6, 0, width);
    QJ_ReducedLine line;
    if (reduced) {
        QJ_ReduceLine(xs, ys, QJ_ChartMapping(left, top, right, bottom, xMin, yMin, xMax, yMax), line);
        EXPECT_LE(line.x.size(), xs.size());
    } else {
        line.x = xs;
        line.y = ys;
    }
    chart.PlotData(0, line.x.data(), line.y.data(), static_cast<int>(line.x.size()), nullptr);
    return canvas.Pixels();
}

// Reduced lines against whole ones drawn segment by segment: sorted x, x going back and forth
// over the plot, x scattered at random (where few neighbours share a column), with gaps and with
// points beyond the plot's sides.
TEST(LineReduction, TheChartPaintsTheWholeLinesPixels)
{
    struct Shape {
        const char *name;
        double (*x)(std::size_t i, std::size_t count, std::uint64_t random);
    };
    const Shape shapes[] = {
        {"sorted", [](std::size_t i, std::size_t count, std::uint64_t) { return 0.05 + 0.7 * i / count; }},
        {"back-and-forth",
         [](std::size_t i, std::size_t count, std::uint64_t) {
             const double phase = std::fmod(8.0 * i / count, 2.0);
             return 0.1 + 0.6 * (phase < 1 ? phase : 2 - phase);
         }},
        {"scattered",
         [](std::size_t, std::size_t, std::uint64_t random) {
             return 0.05 + 0.7 * static_cast<double>(random >> 11) / static_cast<double>(1ull << 53);
         }},
    };
    constexpr std::size_t count = 40000;
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::vector<double> xs(count), ys(count);
        std::uint64_t state = 5;
        double walk = 0;
        for (std::size_t i = 0; i < count; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            walk += static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) * 0.2 - 0.1;
            xs[i] = shape.x(i, count, state);
            ys[i] = i % 1500 < 4 ? nan : walk;
        }
        for (const int width : {1, 2, 3, 4}) {
            SCOPED_TRACE(width);
            for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
                SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
                const auto whole = ChartLine(xs, ys, width, antialias, false);
                const auto reduced = ChartLine(xs, ys, width, antialias, true);
                EXPECT_GT(cairo_fast_test::CountPainted(whole), 2000);
                const cairo_fast_test::Difference difference = cairo_fast_test::Compare(reduced, whole, 400);
                if (antialias == QJ_Antialias::None) {
                    EXPECT_EQ(difference.differing, 0) << difference.firstFew;
                } else {
                    EXPECT_LE(difference.farApart, static_cast<int>(whole.size() / 200)) << difference.firstFew;
                }
            }
        }
    }
}

}  // namespace
