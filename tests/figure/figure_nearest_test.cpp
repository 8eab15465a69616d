// The point nearest a pixel: the same point a look at every point finds, for rising and unsorted x
// columns, on linear and logarithmic axes; bars by their rectangles; nothing beyond the radius.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

// Two columns of one length: x[i] and y[i] are one point.
struct Walk {
    std::vector<double> x;
    std::vector<double> y;
};

// The same seed gives the same walk on every run and platform, since unsigned 64-bit arithmetic
// wraps by definition. A failure can therefore be repeated.
Walk RandomWalk(std::size_t count, bool rising, std::uint64_t seed)
{
    Walk walk;
    std::uint64_t state = seed;
    double value = 50;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top three bits give 0 to 7, so a step lies between -3.5 and 3.5 and averages zero:
        // bits 000 step down by 3.5, bits 111 step up by 3.5.
        value += static_cast<double>(state >> 61) - 3.5;
        // The shift binds tighter than the mask, so the unsorted x is 16 bits of the state, 0 to
        // 65535, in no order and possibly repeated. The rising x is simply the index.
        walk.x.push_back(rising ? static_cast<double>(i) : static_cast<double>(state >> 44 & 0xFFFF));
        // A logarithmic axis needs positive values, so a walk at or below zero stores 1 to 8
        // instead. The walk itself is not reset and goes on from where it was.
        walk.y.push_back(value > 0 ? value : 1 + (state >> 40 & 7));
    }
    return walk;
}

// The nearest point found by a look at every point of every series, as the layout maps them.
std::optional<QJ_NearestPoint> EveryPoint(const QJ_Figure &figure, const QJ_FigureLayout &layout, double px, double py,
                                          double radius)
{
    // Stays empty when no point lies within the radius, which is the answer Nearest has to match
    // with an empty result.
    std::optional<QJ_NearestPoint> best;
    for (int s = 0; s < static_cast<int>(figure.Series().size()); ++s) {
        const QJ_Series &series = figure.Series()[s];
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            const double x = layout.PixelOf(QJ_AxisSide::Bottom, series.x[i]);
            const double y = layout.PixelOf(QJ_AxisSide::Left, series.y[i]);
            const double distance = std::hypot(x - px, y - py);
            // A point exactly on the radius counts, and one with no finite pixel is passed over.
            // The strict comparison keeps the first of equally distant points, the lower series
            // and then the lower index, and the test below holds Nearest to that same choice.
            if (std::isfinite(distance) && distance <= radius && (!best || distance < best->distance)) {
                best = QJ_NearestPoint{s, i, series.x[i], series.y[i], distance};
            }
        }
    }
    return best;
}

struct Case {
    const char *name;
    bool rising;
    QJ_ScaleKind yScale;
    QJ_SeriesKind kind;
};

// Probes the plot area on a coarse grid of pixels and compares Nearest with EveryPoint at each
// probe.
TEST(FigureNearest, FindsThePointALookAtEveryPointFinds)
{
    const Case cases[] = {
        {"rising line", true, QJ_ScaleKind::Linear, QJ_SeriesKind::Line},
        {"unsorted points", false, QJ_ScaleKind::Linear, QJ_SeriesKind::Points},
        {"rising line on Log10", true, QJ_ScaleKind::Log10, QJ_SeriesKind::LinePoints},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        QJ_Figure figure(640, 400);
        figure.SetScale(QJ_AxisSide::Left, one.yScale);
        for (std::uint64_t s = 0; s < 2; ++s) {
            // Seeds 11 and 12 give the two series different walks. With rising x they share the x
            // values 0 to 4999, so a probe has candidates from both series.
            Walk walk = RandomWalk(5000, one.rising, 11 + s);
            figure.AddSeries("walk", std::move(walk.x), std::move(walk.y), one.kind);
        }
        QJ_RecordingDevice measure(7, 13);
        const QJ_FigureLayout layout = figure.Layout(measure);
        ASSERT_FALSE(layout.plot.Empty());
        int found = 0;
        for (int py = layout.plot.top; py < layout.plot.bottom; py += 37) {
            for (int px = layout.plot.left; px < layout.plot.right; px += 41) {
                // The fractions put the probe off whole pixels, and differently in x and y.
                const auto nearest = figure.Nearest(layout, px + 0.5, py + 0.25, 6);
                const auto expected = EveryPoint(figure, layout, px + 0.5, py + 0.25, 6);
                // Both sides must agree on whether there is a point at all before either is
                // dereferenced below.
                ASSERT_EQ(nearest.has_value(), expected.has_value()) << px << ", " << py;
                if (nearest) {
                    ++found;
                    EXPECT_NEAR(nearest->distance, expected->distance, 1e-9);
                    EXPECT_EQ(nearest->series, expected->series);
                    EXPECT_EQ(nearest->index, expected->index);
                    EXPECT_EQ(nearest->y, figure.Series()[nearest->series].y[nearest->index]);
                }
            }
        }
        // Agreement on empty results alone would prove little, so each case must have more than
        // ten probes that hit a point.
        EXPECT_GT(found, 10);
    }
}

// Radius 0 accepts only a pixel inside a bar's rectangle, so the first two lookups tell the
// neighbouring bars of one category apart by six pixels.
TEST(FigureNearest, BarsAreFoundByTheirRectangles)
{
    QJ_Figure figure(640, 400);
    figure.SetCategories({"a", "b", "c"})
        .AddSeries("north", {3, 8, 5}, QJ_SeriesKind::Bars)
        .AddSeries("south", {4, 2, 6}, QJ_SeriesKind::Bars);
    QJ_RecordingDevice measure(7, 13);
    const QJ_FigureLayout layout = figure.Layout(measure);
    // Half way up the second bar of category b (south's 2): left of the category's centre is north.
    const double centre = layout.PixelOf(QJ_AxisSide::Bottom, 1);
    // The value 1 is half of south's 2 and well below north's 8, so this height lies inside both
    // bars of category b.
    const double halfUp = layout.PixelOf(QJ_AxisSide::Left, 1);
    const auto south = figure.Nearest(layout, centre + 3, halfUp, 0);
    ASSERT_TRUE(south.has_value());
    EXPECT_EQ(south->series, 1);
    EXPECT_EQ(south->index, 1u);
    EXPECT_EQ(south->distance, 0);
    const auto north = figure.Nearest(layout, centre - 3, halfUp, 0);
    ASSERT_TRUE(north.has_value());
    EXPECT_EQ(north->series, 0);
    EXPECT_EQ(north->y, 8);
    // Above south's short bar, within reach of nothing but air.
    EXPECT_FALSE(figure.Nearest(layout, centre + 3, layout.PixelOf(QJ_AxisSide::Left, 5), 2).has_value());
}

TEST(FigureNearest, NothingForALayoutOfAnotherSizeOrARadiusBelowZero)
{
    QJ_Figure figure(640, 400);
    figure.AddSeries("one", {1, 2, 3});
    QJ_RecordingDevice measure(7, 13);
    QJ_FigureLayout layout = figure.Layout(measure);
    // The series was given y values only. The point at x 1 is its second value, 2, with x counted
    // from zero.
    const double px = layout.PixelOf(QJ_AxisSide::Bottom, 1);
    const double py = layout.PixelOf(QJ_AxisSide::Left, 2);
    EXPECT_TRUE(figure.Nearest(layout, px, py).has_value());
    EXPECT_FALSE(figure.Nearest(layout, px, py, -1).has_value());
    EXPECT_FALSE(figure.Nearest(layout, px, py, std::nan("")).has_value());
    // The layout was made for a figure 640 wide. Changing its width makes it one of another size,
    // though its plot area and axes are untouched.
    layout.width = 0;
    EXPECT_FALSE(figure.Nearest(layout, px, py).has_value());
}

}  // namespace
