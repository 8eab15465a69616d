// The data extents a figure's axes are fitted to: a point counts on both sides only where both
// its values can be shown (finite, and positive on a Log10 axis), stacked bars count by their
// totals, and the series of other sides stay apart.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char *name;
    QJ_ScaleKind x;
    QJ_ScaleKind y;
    QJ_SeriesKind kind;
    double xMin, xMax, yMin, yMax;
};

TEST(FigureExtentsTest, OnlyPointsBothOfWhoseValuesCanBeShownCount)
{
    const std::vector<double> xs = {1, 2, kNaN, 5, kInf, -3, 0.5, 4};
    const std::vector<double> ys = {4, -1, 3, 0, 2, 7, kNaN, 1e-300};
    const Case cases[] = {
        {"linear", QJ_ScaleKind::Linear, QJ_ScaleKind::Linear, QJ_SeriesKind::Line, -3, 5, -1, 7},
        {"log10 y", QJ_ScaleKind::Linear, QJ_ScaleKind::Log10, QJ_SeriesKind::Points, -3, 4, 1e-300, 7},
        {"log10 x", QJ_ScaleKind::Log10, QJ_ScaleKind::Linear, QJ_SeriesKind::Line, 1, 5, -1, 4},
        {"log10 both", QJ_ScaleKind::Log10, QJ_ScaleKind::Log10, QJ_SeriesKind::Line, 1, 4, 1e-300, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_Figure figure;
        figure.SetScale(QJ_AxisSide::Bottom, c.x).SetScale(QJ_AxisSide::Left, c.y);
        figure.AddSeries("points", xs, ys, c.kind);
        // A series of its own sides does not widen these.
        QJ_SeriesStyle other;
        other.xAxis = QJ_AxisSide::Top;
        other.yAxis = QJ_AxisSide::Right;
        figure.AddSeries("other", {-100, 100}, {-100, 100}, QJ_SeriesKind::Line, other);
        const auto extents = qj_figure::DataExtents(figure, qj_figure::LaySeries(figure));
        const auto &x = extents[qj_figure::SideIndex(QJ_AxisSide::Bottom)];
        const auto &y = extents[qj_figure::SideIndex(QJ_AxisSide::Left)];
        EXPECT_EQ(x.min, c.xMin);
        EXPECT_EQ(x.max, c.xMax);
        EXPECT_EQ(y.min, c.yMin);
        EXPECT_EQ(y.max, c.yMax);
        EXPECT_EQ(extents[qj_figure::SideIndex(QJ_AxisSide::Top)].min, -100);
        EXPECT_EQ(extents[qj_figure::SideIndex(QJ_AxisSide::Right)].max, 100);
    }
}

TEST(FigureExtentsTest, StackedBarsCountByTheirTotalsAndBarsReachZero)
{
    QJ_Figure figure;
    figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Category);
    figure.AddSeries("a", {3, 5, -2}, QJ_SeriesKind::StackedBars);
    figure.AddSeries("b", {4, 1, -6}, QJ_SeriesKind::StackedBars);
    const auto extents = qj_figure::DataExtents(figure, qj_figure::LaySeries(figure));
    const auto &y = extents[qj_figure::SideIndex(QJ_AxisSide::Left)];
    EXPECT_EQ(y.min, -8);
    EXPECT_EQ(y.max, 7);

    QJ_Figure bars;
    bars.AddSeries("positive", {3, 5, 2}, QJ_SeriesKind::Bars);
    EXPECT_EQ(qj_figure::DataExtents(bars, qj_figure::LaySeries(bars))[qj_figure::SideIndex(QJ_AxisSide::Left)].min, 0);
}

}  // namespace
