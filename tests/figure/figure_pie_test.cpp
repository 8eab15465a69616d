// Pies and donuts through the figure: slices as polygons whose angles follow the sizes, clockwise
// from 12 o'clock, no axes, labels with their shares that never overlap for 2 to 40 slices, the
// merged slice, the donut's hole, the swatch, and the refusals that name the bad value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "figure/figure_test_support.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/figure_pie_plan.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

constexpr double kDegrees = 180 / std::numbers::pi;

// The polygons drawn, but for the output's background (the one with a corner at the origin).
std::vector<Points> Polygons(const std::vector<QJ_Call> &calls)
{
    std::vector<Points> polygons;
    for (const QJ_Call &call : calls) {
        if (call.kind != QJ_CallKind::Polygon) {
            continue;
        }
        Points points;
        for (std::size_t k = 0; k + 1 < call.ints.size(); k += 2) {
            points.emplace_back(call.ints[k], call.ints[k + 1]);
        }
        if (std::find(points.begin(), points.end(), std::pair<int, int>{0, 0}) == points.end()) {
            polygons.push_back(std::move(points));
        }
    }
    return polygons;
}

// Degrees clockwise from 12 o'clock of a pixel seen from a centre, 0 to below 360.
double AngleOf(const std::pair<int, int> &p, double cx, double cy)
{
    const double angle = std::atan2(p.first - cx, cy - p.second) * kDegrees;
    return angle < 0 ? angle + 360 : angle;
}

QJ_Figure PieOf(std::vector<double> sizes, QJ_PieStyle pie = {})
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        names.push_back("slice " + std::to_string(i));
    }
    QJ_SeriesStyle style;
    style.pie = std::move(pie);
    QJ_Figure figure(640, 480);
    figure.SetCategories(names).AddSeries("shares", std::move(sizes), QJ_SeriesKind::Pie, style);
    return figure;
}

std::vector<const QJ_TextBox *> SliceLabels(const QJ_FigureLayout &layout)
{
    std::vector<const QJ_TextBox *> labels;
    for (const QJ_TextBox &text : layout.texts) {
        if (text.role == QJ_TextRole::SliceLabel) {
            labels.push_back(&text);
        }
    }
    return labels;
}

TEST(FigurePie, SlicesRunClockwiseFromTwelveWithAnglesInProportionToTheSizes)
{
    const std::vector<double> sizes = {10, 20, 5, 40, 25};
    QJ_RecordingDevice device;
    const QJ_DrawResult result = PieOf(sizes).Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    const std::vector<Points> slices = Polygons(device.Calls());
    ASSERT_EQ(slices.size(), sizes.size());
    double start = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Points &slice = slices[i];
        const double cx = slice.front().first;
        const double cy = slice.front().second;
        const double end = start + 360 * sizes[i] / 100;
        EXPECT_NEAR(AngleOf(slice[1], cx, cy), start, 1.0) << "slice " << i;
        const double last = AngleOf(slice.back() == slice.front() ? slice[slice.size() - 2] : slice.back(), cx, cy);
        EXPECT_NEAR(end >= 359.5 && last < 1 ? last + 360 : last, end, 1.0) << "slice " << i;
        start = end;
    }
}

TEST(FigurePie, APieHasNoAxesGridFrameOrZeroLinesAndTakesThePlotArea)
{
    QJ_RecordingDevice device;
    QJ_Figure figure = PieOf({3, 1});
    figure.SetGrid(QJ_Grid::MajorAndMinor).SetZeroLines(true);
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    for (const QJ_AxisLayout &axis : result.layout.axes) {
        EXPECT_FALSE(axis.shown);
    }
    // No ticks, grid lines, zero lines or frame: the two slices have no leader lines either.
    EXPECT_TRUE(device.CallsOf(QJ_CallKind::LineTo).empty());
    EXPECT_TRUE(device.CallsOf(QJ_CallKind::Polyline).empty());
    // Only the slices' labels are written, and there is no legend of the one named series.
    const std::vector<const QJ_TextBox *> labels = SliceLabels(result.layout);
    EXPECT_EQ(labels.size(), result.layout.texts.size());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "slice 0 75%");
    EXPECT_EQ(labels[1]->text, "slice 1 25%");
    // The plot area is the output but for its padding.
    EXPECT_GT(result.layout.plot.Width(), 600);
    EXPECT_GT(result.layout.plot.Height(), 440);
}

TEST(FigurePie, LabelsOfTwoToFortySlicesNeverOverlapAndStayInside)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> size(0.01, 1);
    for (int count = 2; count <= 40; ++count) {
        std::vector<double> sizes;
        for (int i = 0; i < count; ++i) {
            // Runs of tiny slices crowd their labels together.
            sizes.push_back(i % 3 == 0 ? size(random) : size(random) * 0.02);
        }
        QJ_RecordingDevice measure;
        figure_test::TextBoxDevice device(measure);
        const QJ_DrawResult result = PieOf(sizes).Draw(device);
        ASSERT_TRUE(result.ok) << result.error;
        const std::string context = std::to_string(count) + " slices";
        figure_test::ExpectInsideAndApart(device.Texts(), 640, 480, context);
        // The labels drawn are the layout's, and the larger slices all have theirs.
        EXPECT_EQ(device.Texts().size(), SliceLabels(result.layout).size()) << context;
        EXPECT_GE(device.Texts().size(), std::min<std::size_t>(count, 12)) << context;
    }
}

TEST(FigurePie, SmallSlicesMergeIntoTheNamedOtherSliceAndADonutHasAHole)
{
    QJ_PieStyle style;
    style.innerRadius = 0.5;
    style.mergeBelow = 0.05;
    style.otherName = "the rest";
    QJ_RecordingDevice device;
    const QJ_DrawResult result = PieOf({50, 30, 12, 3, 2, 2, 1}, style).Draw(device);
    ASSERT_TRUE(result.ok) << result.error;
    const std::vector<const QJ_TextBox *> labels = SliceLabels(result.layout);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[3]->text, "the rest 8.0%");
    // Each slice is an outer arc and an inner one at half its radius: no vertex near the centre.
    const QJ_Rect plot = result.layout.plot;
    const double cx = (plot.left + plot.right) / 2.0;
    const double cy = (plot.top + plot.bottom) / 2.0;
    int slices = 0;
    for (const Points &polygon : Polygons(device.Calls())) {
        ++slices;
        double nearest = 1e9;
        double farthest = 0;
        for (const auto &p : polygon) {
            const double distance = std::hypot(p.first - cx, p.second - cy);
            nearest = std::min(nearest, distance);
            farthest = std::max(farthest, distance);
        }
        EXPECT_NEAR(nearest, farthest / 2, 2.0);
    }
    EXPECT_EQ(slices, 4);
}

TEST(FigurePie, TheFirstSliceIsOnTheRightOfTwelveInPixels)
{
    const QJ_Color first = QJ_Color::Rgb(200, 0, 0);
    const QJ_Color second = QJ_Color::Rgb(0, 0, 200);
    QJ_Figure figure = PieOf({1, 3});
    figure.SetSeriesColors({first, second});
    figure_test::Drawn drawn = figure_test::DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    const int cx = (plot.left + plot.right) / 2;
    const int cy = (plot.top + plot.bottom) / 2;
    // The first quarter, from 12 to 3 o'clock, is the first slice; the rest the second.
    EXPECT_EQ(drawn.output.PixelAt(cx + 40, cy - 40), first.Colorref());
    EXPECT_EQ(drawn.output.PixelAt(cx + 40, cy + 40), second.Colorref());
    EXPECT_EQ(drawn.output.PixelAt(cx - 40, cy - 40), second.Colorref());
    EXPECT_EQ(drawn.output.PixelAt(cx - 40, cy + 40), second.Colorref());
}

TEST(FigurePie, RefusalsNameTheBadValue)
{
    struct Refusal {
        QJ_Figure figure;
        const char *error;
    };
    QJ_PieStyle hole;
    hole.innerRadius = 1;
    QJ_Figure mixed = PieOf({1, 2});
    mixed.AddSeries("line", {1, 2}, QJ_SeriesKind::Line);
    const Refusal refusals[] = {
        {PieOf({1, 2, -3}), "series 0 (\"shares\") is a pie with size 2 is negative"},
        {PieOf({0, 0, 0}), "series 0 (\"shares\") is a pie with every size is 0"},
        {PieOf({}), "series 0 (\"shares\") is a pie with no sizes"},
        {PieOf({1, 2}, hole), "series 0 (\"shares\") has a donut hole (innerRadius) outside 0 to below 1"},
        {mixed, "series 0 (\"shares\") is a pie, which is drawn alone, but the figure has 2 series"},
    };
    for (const Refusal &refusal : refusals) {
        EXPECT_EQ(refusal.figure.Check().value_or("accepted"), refusal.error);
        QJ_RecordingDevice device;
        EXPECT_FALSE(refusal.figure.Draw(device).ok);
        EXPECT_TRUE(device.Calls().empty());
    }
}

TEST(FigurePie, ShareTexts)
{
    struct Case {
        double fraction;
        const char *text;
    };
    const Case cases[] = {{0.5, "a 50%"}, {0.126, "a 13%"}, {0.045, "a 4.5%"}, {0.0004, "a <0.1%"},
                          {0, "a 0%"},    {1, "a 100%"},    {0.0996, "a 10%"}};
    for (const Case &c : cases) {
        EXPECT_EQ(qj_figure::SliceLabelText("a", c.fraction), c.text) << c.fraction;
    }
    EXPECT_EQ(qj_figure::SliceLabelText("", 0.25), "25%");
}

TEST(FigurePie, TheSwatchIsADiscOfTwoSlicesInsideItsBox)
{
    const QJ_Figure figure = PieOf({1, 1});
    qj_figure::Plan plan;
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    const QJ_Rect box{100, 50, 130, 64};
    qj_figure::PartOf(QJ_SeriesKind::Pie).DrawSwatch(qj_figure::SeriesOnPlan{figure, plan, 0}, box, gdi);
    const std::vector<Points> polygons = Polygons(device.Calls());
    ASSERT_EQ(polygons.size(), 2u);
    for (const Points &polygon : polygons) {
        EXPECT_GT(polygon.size(), 4u);
        for (const auto &p : polygon) {
            EXPECT_TRUE(p.first >= box.left && p.first < box.right && p.second >= box.top && p.second < box.bottom)
                << p.first << "," << p.second;
        }
    }
}

}  // namespace
