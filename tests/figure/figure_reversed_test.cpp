// Reversed axes in pixels on cairo, aliased: a view given high to low draws the plot area as the
// mirror image of the same data mirrored in an increasing view, pixel for pixel (series, bars,
// grid, lines cut at the view's edge); the layout maps pixels to values backwards.
#include <gtest/gtest.h>

#include <vector>

#include "figure_aliased_support.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

// The data of one picture: a line leaving the view at both ends, markers and bars.
struct Data {
    std::vector<double> x;
    std::vector<double> y;
};

QJ_Figure Pictured(const Data &line, const Data &bars)
{
    QJ_Figure figure(420, 320);
    figure.SetGrid(QJ_Grid::MajorAndMinor);
    if (!bars.x.empty()) figure.AddSeries("bars", bars.x, bars.y, QJ_SeriesKind::Bars, {.color = QJ_TEAL});
    figure.AddSeries("line", line.x, line.y, QJ_SeriesKind::LinePoints, {.color = QJ_RED});
    return figure;
}

// Views of two-digit labels only, so that the end labels, and with them the plot area, are alike
// whichever end they stand at (digits share one width).
constexpr double kXLow = 20;
constexpr double kXHigh = 40;
constexpr double kYLow = 20;
constexpr double kYHigh = 32;

// The data mirrored about the middle of the views.
Data Mirrored(Data data, bool inX, bool inY)
{
    for (double &x : data.x) x = inX ? kXLow + kXHigh - x : x;
    for (double &y : data.y) y = inY ? kYLow + kYHigh - y : y;
    return data;
}

struct MirrorCase {
    const char *name;
    bool reverseX;
    bool reverseY;
};

class FigureReversedAxes : public testing::TestWithParam<MirrorCase> {};

TEST_P(FigureReversedAxes, DrawTheMirrorImageOfMirroredData)
{
    const MirrorCase &c = GetParam();
    // The line leaves the view at both ends; bars rise from below the view.
    const Data line{{17, 23, 26.5, 31, 35, 43}, {24, 30.5, 21, 27, 35, 22}};
    // Bars rise from zero, which stays below the view: they mirror only across x.
    const Data bars = c.reverseY ? Data{} : Data{{25, 29, 33}, {26.5, 22, 30}};
    QJ_Figure reversed = Pictured(line, bars);
    reversed.SetView(QJ_AxisSide::Bottom, c.reverseX ? kXHigh : kXLow, c.reverseX ? kXLow : kXHigh);
    reversed.SetView(QJ_AxisSide::Left, c.reverseY ? kYHigh : kYLow, c.reverseY ? kYLow : kYHigh);
    QJ_Figure mirrored = Pictured(Mirrored(line, c.reverseX, c.reverseY), Mirrored(bars, c.reverseX, c.reverseY));
    mirrored.SetView(QJ_AxisSide::Bottom, kXLow, kXHigh).SetView(QJ_AxisSide::Left, kYLow, kYHigh);
    EXPECT_EQ(reversed.Reversed(QJ_AxisSide::Bottom), c.reverseX);
    EXPECT_EQ(reversed.Reversed(QJ_AxisSide::Left), c.reverseY);

    Drawn a = DrawAliased(reversed);
    Drawn b = DrawAliased(mirrored);
    ASSERT_TRUE(a.result.ok) << a.result.error;
    ASSERT_TRUE(b.result.ok) << b.result.error;
    const QJ_Rect plot = a.result.layout.plot;
    ASSERT_EQ(plot, b.result.layout.plot);
    int differing = 0;
    int red = 0;
    for (int y = plot.top; y < plot.bottom; ++y) {
        for (int x = plot.left; x < plot.right; ++x) {
            const unsigned long pixel = a.output.PixelAt(x, y);
            red += pixel == QJ_RED.Colorref() ? 1 : 0;
            if (pixel != b.output.PixelAt(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the plot area differ";
    EXPECT_GT(red, 100) << "the line is drawn";

    // The layout answers backwards: the left end of a reversed x axis is its high end.
    const QJ_FigureLayout &layout = a.result.layout;
    const double leftValue = layout.ValueAt(QJ_AxisSide::Bottom, plot.left);
    const double bottomValue = layout.ValueAt(QJ_AxisSide::Left, plot.bottom - 1);
    EXPECT_NEAR(leftValue, c.reverseX ? kXHigh : kXLow, 0.1);
    EXPECT_NEAR(bottomValue, c.reverseY ? kYHigh : kYLow, 0.1);
    EXPECT_NEAR(layout.PixelOf(QJ_AxisSide::Bottom, leftValue), plot.left, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Axes, FigureReversedAxes,
                         testing::Values(MirrorCase{"x", true, false}, MirrorCase{"y", false, true},
                                         MirrorCase{"both", true, true}),
                         [](const testing::TestParamInfo<MirrorCase> &c) { return std::string(c.param.name); });

// A reversed axis without a fixed view keeps the view the data ask for, backwards, and its tick
// labels run from high to low across the axis.
TEST(FigureReversedAxes, SetReversedTurnsTheDataViewAround)
{
    QJ_Figure figure(500, 300);
    figure.AddSeries("s", {0, 10, 20}, {1, 3, 2}, QJ_SeriesKind::Line, {.color = QJ_RED});
    QJ_Figure reversed = figure;
    reversed.SetReversed(QJ_AxisSide::Bottom);
    Drawn plain = DrawAliased(figure);
    Drawn turned = DrawAliased(reversed);
    ASSERT_TRUE(plain.result.ok && turned.result.ok);
    const QJ_AxisLayout &before = plain.result.layout.Axis(QJ_AxisSide::Bottom);
    const QJ_AxisLayout &after = turned.result.layout.Axis(QJ_AxisSide::Bottom);
    EXPECT_EQ(after.ticks.viewMin, before.ticks.viewMin);
    EXPECT_EQ(after.ticks.viewMax, before.ticks.viewMax);
    EXPECT_GT(after.startPixel, after.endPixel) << "viewMin maps to the right end";
    EXPECT_EQ(after.startPixel, before.endPixel);
    EXPECT_EQ(after.endPixel, before.startPixel);
    // The series' first point (x = 0) lies at the right end, its last at the left.
    const QJ_Rect plot = turned.result.layout.plot;
    int firstRed = plot.right;
    int lastRed = plot.left;
    for (int y = plot.top; y < plot.bottom; ++y) {
        for (int x = plot.left; x < plot.right; ++x) {
            if (turned.output.PixelAt(x, y) == QJ_RED.Colorref()) {
                firstRed = std::min(firstRed, x);
                lastRed = std::max(lastRed, x);
            }
        }
    }
    EXPECT_NEAR(firstRed, turned.result.layout.PixelOf(QJ_AxisSide::Bottom, 20), 2);
    EXPECT_NEAR(lastRed, turned.result.layout.PixelOf(QJ_AxisSide::Bottom, 0), 2);
}

}  // namespace
