// Values far outside the view: a bar reaching -1e300 under a fixed view, bars whose slot is
// hundreds of billions of pixels under a narrow view, annotations at 1e300. Their pixels lie far
// beyond the int range; the figure saturates them (the suite runs under the sanitizers) and draws
// what lies in the plot area: the bar down to the plot's edge, the bars across it, the annotation
// held inside it on the side of its point.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "figure_aliased_support.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

using figure_test::DrawAliased;
using figure_test::Drawn;

// The box of the plot area's pixels in colour: left, top, right and bottom (inclusive), or
// {INT_MAX, INT_MAX, INT_MIN, INT_MIN} when there is none.
QJ_Rect PixelsOf(Drawn &drawn, QJ_Color color)
{
    const QJ_Rect plot = drawn.result.layout.plot;
    QJ_Rect found{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = plot.top; y < plot.bottom; ++y) {
        for (int x = plot.left; x < plot.right; ++x) {
            if (drawn.output.PixelAt(x, y) == color.Colorref()) {
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                         std::max(found.bottom, y)};
            }
        }
    }
    return found;
}

TEST(FigureFarValues, ABarToMinus1e300UnderAFixedViewFillsDownToThePlotEdge)
{
    QJ_Figure figure(400, 300);
    figure.SetView(QJ_AxisSide::Left, -10, 10).AddSeries("far", {1, 2}, {-1e300, 3}, QJ_SeriesKind::Bars);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    const int zero = static_cast<int>(drawn.result.layout.PixelOf(QJ_AxisSide::Left, 0));
    const double centre = drawn.result.layout.PixelOf(QJ_AxisSide::Bottom, 1);
    // The face of the bar at x = 1, inside its outline: from below the zero row to the plot's bottom.
    int first = INT_MAX;
    int last = INT_MIN;
    for (int y = plot.top; y < plot.bottom; ++y) {
        if (drawn.output.PixelAt(static_cast<int>(centre), y) == figure.SeriesColor(0).Colorref()) {
            first = std::min(first, y);
            last = std::max(last, y);
        }
    }
    EXPECT_NEAR(first, zero + 2, 1);
    EXPECT_GE(last, plot.bottom - 3);
}

TEST(FigureFarValues, BarsUnderANarrowViewSpanThePlotArea)
{
    // Bars 1 apart under a view 1e-9 wide: a slot of 4.6e11 pixels. The bar at 0 covers the whole
    // plot area from its left edge; its neighbour at 1 lies far to the right.
    QJ_Figure figure(640, 480);
    figure.SetView(QJ_AxisSide::Bottom, 0, 1e-9).AddSeries("wide", {0, 1}, {1, 3}, QJ_SeriesKind::Bars);
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    const QJ_Rect bar = PixelsOf(drawn, figure.SeriesColor(0));
    EXPECT_LE(bar.left, plot.left + 2);
    EXPECT_GE(bar.right, plot.right - 3);
    const int top = static_cast<int>(drawn.result.layout.PixelOf(QJ_AxisSide::Left, 1));
    EXPECT_NEAR(bar.top, top + 2, 1);
}

TEST(FigureFarValues, AnnotationsFarOutsideTheViewStayInsideOnTheSideOfTheirPoint)
{
    struct Case {
        double x;
        double y;
        QJ_AxisSide side;  // the edge of the plot area the text is held against
    };
    const Case cases[] = {{1e300, 1.5, QJ_AxisSide::Right},
                          {-1e300, 1.5, QJ_AxisSide::Left},
                          {1.5, 1e300, QJ_AxisSide::Top},
                          {1.5, -1e300, QJ_AxisSide::Bottom}};
    for (const Case &one : cases) {
        for (const bool arrow : {false, true}) {
            QJ_Figure figure(500, 400);
            figure.AddSeries("s", {1, 2}, {1, 2}).Annotate(one.x, one.y, "far away", arrow);
            Drawn drawn = DrawAliased(figure);
            const std::string context = std::to_string(one.x) + ", " + std::to_string(one.y) + (arrow ? " arrow" : "");
            ASSERT_TRUE(drawn.result.ok) << context << ": " << drawn.result.error;
            const QJ_Rect plot = drawn.result.layout.plot;
            const auto note = std::find_if(drawn.result.layout.texts.begin(), drawn.result.layout.texts.end(),
                                           [](const QJ_TextBox &text) { return text.role == QJ_TextRole::Annotation; });
            ASSERT_NE(note, drawn.result.layout.texts.end()) << context;
            const QJ_Rect box = note->box;
            EXPECT_TRUE(plot.Contains(box)) << context;
            switch (one.side) {
                case QJ_AxisSide::Right:
                    EXPECT_EQ(box.right, plot.right) << context;
                    break;
                case QJ_AxisSide::Left:
                    EXPECT_EQ(box.left, plot.left) << context;
                    break;
                case QJ_AxisSide::Top:
                    EXPECT_EQ(box.top, plot.top) << context;
                    break;
                case QJ_AxisSide::Bottom:
                    EXPECT_EQ(box.bottom, plot.bottom) << context;
                    break;
            }
        }
    }
}

// An arrow to a point beyond a fixed view points at it from the plot's edge: every stroke the
// arrow adds (the figure drawn with and without it) lies in the plot area.
TEST(FigureFarValues, ArrowsToPointsBeyondTheViewStopAtThePlotEdge)
{
    using Stroke = std::vector<int>;
    auto strokes = [](double x, double y, bool arrow, QJ_Rect &plot) {
        QJ_Figure figure(500, 400);
        figure.SetLegend(QJ_LegendPlace::None)
            .SetView(QJ_AxisSide::Bottom, 0, 10)
            .SetView(QJ_AxisSide::Left, 0, 10)
            .AddSeries("s", {1, 9}, {1, 9})
            .Annotate(x, y, "beyond", arrow);
        QJ_RecordingDevice device(14, 8);
        const QJ_DrawResult result = figure.Draw(device);
        EXPECT_TRUE(result.ok) << result.error;
        plot = result.layout.plot;
        std::set<Stroke> found;
        const std::vector<QJ_Call> &calls = device.Calls();
        for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
            if (calls[i].kind == QJ_CallKind::MoveTo && calls[i + 1].kind == QJ_CallKind::LineTo) {
                found.insert({calls[i].ints[0], calls[i].ints[1], calls[i + 1].ints[0], calls[i + 1].ints[1]});
            }
        }
        return found;
    };
    const double points[][2] = {{5, 10.5}, {5, -0.5}, {-0.3, 5}, {10.3, 5}, {1e300, 1e300}};
    int arrows = 0;
    for (const auto &point : points) {
        const std::string context = std::to_string(point[0]) + ", " + std::to_string(point[1]);
        QJ_Rect plot;
        const std::set<Stroke> without = strokes(point[0], point[1], false, plot);
        for (const Stroke &stroke : strokes(point[0], point[1], true, plot)) {
            if (without.count(stroke) != 0) {
                continue;
            }
            ++arrows;
            for (int end = 0; end < 4; end += 2) {
                EXPECT_TRUE(stroke[end] >= plot.left && stroke[end] < plot.right && stroke[end + 1] >= plot.top &&
                            stroke[end + 1] < plot.bottom)
                    << context << ": a stroke ends at " << stroke[end] << ", " << stroke[end + 1];
            }
        }
    }
    EXPECT_GT(arrows, 0);
}

}  // namespace
