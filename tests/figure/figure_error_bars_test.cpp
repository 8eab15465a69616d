// Error bars in pixels, aliased: from each point's value less its lower amount to its value plus
// its upper one, caps across the ends; at the centre and end of each bar of a bar series; the view
// reaching their ends; wrong lengths named by Check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/device/recording_device.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

constexpr QJ_Color kColor = QJ_Color::Rgb(0, 0, 200);

QJ_Figure Plain()
{
    QJ_Figure figure(400, 300);
    figure.SetGrid(QJ_Grid::None).SetZeroLines(false).SetSeriesColors({kColor});
    return figure;
}

// The first and last row of a column in the colour, between rows from and to.
std::pair<int, int> RowsIn(Drawn &drawn, int column, int from, int to)
{
    std::pair<int, int> rows{-1, -1};
    for (int y = std::max(0, from); y < std::min(drawn.output.Height(), to); ++y) {
        if (drawn.output.PixelAt(column, y) == kColor.Colorref()) {
            rows.first = rows.first < 0 ? y : rows.first;
            rows.second = y;
        }
    }
    return rows;
}

TEST(FigureErrorBars, ReachFromTheLowerToTheUpperAmountWithCaps)
{
    const std::vector<double> x = {1, 2, 3};
    const std::vector<double> y = {5, 3, 6};
    const std::vector<double> lower = {1, 2, 0.5};
    const std::vector<double> upper = {2, 1, 3};
    QJ_Figure figure = Plain();
    figure.AddSeries("points", x, y, QJ_SeriesKind::Points, {.marker = QJ_MarkerShape::Pixel})
        .SetErrorBars(0, QJ_ErrorBars::Y(lower, upper));
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    for (std::size_t i = 0; i < x.size(); ++i) {
        SCOPED_TRACE(i);
        const int column = static_cast<int>(std::floor(layout.PixelOf(QJ_AxisSide::Bottom, x[i])));
        const double top = layout.PixelOf(QJ_AxisSide::Left, y[i] + upper[i]);
        const double bottom = layout.PixelOf(QJ_AxisSide::Left, y[i] - lower[i]);
        const auto rows = RowsIn(drawn, column, layout.plot.top, layout.plot.bottom);
        EXPECT_NEAR(rows.first, top, 1.0);
        EXPECT_NEAR(rows.second, bottom, 1.0);
        // Caps: the colour beside the bar at its ends, not half way.
        const int end = rows.first;
        EXPECT_EQ(drawn.output.PixelAt(column + 2, end), kColor.Colorref());
        EXPECT_EQ(drawn.output.PixelAt(column - 2, rows.second), kColor.Colorref());
        EXPECT_NE(drawn.output.PixelAt(column + 2, (rows.first + rows.second) / 2), kColor.Colorref());
    }
    // The view reaches the highest end (6 + 3) and the lowest (3 - 2).
    EXPECT_GE(layout.Axis(QJ_AxisSide::Left).ticks.viewMax, 9);
    EXPECT_LE(layout.Axis(QJ_AxisSide::Left).ticks.viewMin, 1);
}

TEST(FigureErrorBars, StandAtTheCentreAndEndOfEachBar)
{
    QJ_Figure figure = Plain();
    figure.SetCategories({"a", "b"})
        .AddSeries("lower", {2, 3}, QJ_SeriesKind::StackedBars, {.color = QJ_Color::Rgb(0, 160, 0)})
        .AddSeries("upper", {4, 1}, QJ_SeriesKind::StackedBars, {.color = kColor})
        .SetErrorBars(1, QJ_ErrorBars::Y(std::vector<double>{1, 0.5}));
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const double totals[] = {6, 4};
    const double amounts[] = {1, 0.5};
    for (int category = 0; category < 2; ++category) {
        SCOPED_TRACE(category);
        const double centre = layout.PixelOf(QJ_AxisSide::Bottom, category);
        // Above the stack the error bar, in the series' colour, rises from the bar's centre to the
        // total plus the amount; beside the centre only the bar's own top is in that colour.
        const double stackTop = layout.PixelOf(QJ_AxisSide::Left, totals[category]);
        const double barTop = layout.PixelOf(QJ_AxisSide::Left, totals[category] + amounts[category]);
        const int column = static_cast<int>(std::lround(centre));
        int highest = -1;
        for (int dx = -1; dx <= 1; ++dx) {
            const auto rows = RowsIn(drawn, column + dx, layout.plot.top, static_cast<int>(stackTop) - 2);
            if (rows.first >= 0 && (highest < 0 || rows.first < highest)) {
                highest = rows.first;
            }
        }
        EXPECT_NEAR(highest, barTop, 1.5);
        EXPECT_EQ(RowsIn(drawn, column + 8, layout.plot.top, static_cast<int>(stackTop) - 2).first, -1);
    }
}

TEST(FigureErrorBars, ColumnsOfAnotherLengthAreNamedAndNothingIsDrawn)
{
    QJ_Figure figure = Plain();
    figure.AddSeries("short", {1, 2, 3}).SetErrorBars(0, QJ_ErrorBars::Y(std::vector<double>{1, 2}));
    ASSERT_TRUE(figure.Check().has_value());
    EXPECT_NE(figure.Check()->find("3 points but 2 error amounts"), std::string::npos) << *figure.Check();
    QJ_RecordingDevice device;
    EXPECT_FALSE(figure.Draw(device).ok);
    // Negative and missing amounts draw no bar for their point; an index beyond the series is ignored.
    QJ_Figure fine = Plain();
    fine.AddSeries("one", {1, 2, 3}).SetErrorBars(0, QJ_ErrorBars::Y(std::vector<double>{-1, NAN, 0.5}));
    fine.SetErrorBars(7, QJ_ErrorBars::Y(std::vector<double>{1}));
    EXPECT_FALSE(fine.Check().has_value());
    EXPECT_TRUE(DrawAliased(fine).result.ok);
}

}  // namespace

namespace {

// Counts the line ends that reach it; it only draws (nothing).
class LineCounter : public QJ_NullDevice {
public:
    void LineTo(int x, int y) override
    {
        ++ends;
        QJ_NullDevice::LineTo(x, y);
    }
    long long ends = 0;
};

// More points than columns: one line a column, no caps; the calls follow the columns.
TEST(FigureErrorBars, DenseBarsDrawOneLineAColumn)
{
    constexpr std::size_t count = 50000;
    std::vector<double> x(count);
    std::vector<double> y(count);
    std::vector<double> spread(count);
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = std::sin(static_cast<double>(i) * 0.01);
        spread[i] = 0.1 + 0.05 * static_cast<double>(i % 5);
    }
    QJ_Figure figure(400, 300);
    figure.AddSeries("dense", x, y, QJ_SeriesKind::Line).SetErrorBars(0, QJ_ErrorBars::Y(spread));
    LineCounter device;
    ASSERT_TRUE(figure.Draw(device).ok);
    EXPECT_LT(device.ends, 5000);
}

}  // namespace
