// A symmetric logarithmic axis in pixels on cairo, aliased: points at zero and at the decades of
// both signs lie at equal distances (a unit per decade beyond the threshold, one from 0 to 1), where
// the layout maps them, and the tick labels are those values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figure_aliased_support.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

TEST(FigureSymLog, DecadesOfBothSignsAndZeroLieAtEqualDistances)
{
    const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6};
    const std::vector<double> y = {-100, -10, -1, 0, 1, 10, 100};
    QJ_Figure figure(500, 460);
    figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::SymLog).SetGrid(QJ_Grid::None).SetZeroLines(false);
    figure.AddSeries("", x, y, QJ_SeriesKind::Points, {.color = QJ_RED, .markerSize = 5});
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_FigureLayout &layout = drawn.result.layout;
    const QJ_Rect plot = layout.plot;
    std::vector<double> rows;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The marker's rows around its column.
        const int column = static_cast<int>(std::lround(layout.PixelOf(QJ_AxisSide::Bottom, x[i])));
        int first = plot.bottom;
        int last = plot.top - 1;
        for (int row = plot.top; row < plot.bottom; ++row) {
            if (drawn.output.PixelAt(column, row) == QJ_RED.Colorref()) {
                first = std::min(first, row);
                last = std::max(last, row);
            }
        }
        ASSERT_LE(first, last) << "no marker at x = " << x[i];
        rows.push_back((first + last) / 2.0);
        EXPECT_NEAR(rows.back(), layout.PixelOf(QJ_AxisSide::Left, y[i]), 1.5) << y[i];
    }
    const double unit = rows[2] - rows[3];  // from -1 to 0
    EXPECT_GT(unit, 30);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i - 1] - rows[i], unit, 1.5) << "between " << y[i - 1] << " and " << y[i];
    }
    std::vector<std::string> labels;
    for (const QJ_Tick &tick : layout.Axis(QJ_AxisSide::Left).ticks.major) labels.push_back(tick.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"-100", "-10", "-1", "0", "1", "10", "100"}));
}

}  // namespace
