// Dense lines in the figure: reduced to a few points per pixel column and stroked a column at a
// time, they paint the pixels of the whole line drawn segment by segment, and their cost and files
// follow the pixel columns, not the points.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "device/cairo_fast_support.h"
#include "figure/figure_test_support.h"
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

constexpr int figureWidth = 480;
constexpr int figureHeight = 320;

// Counts the line points that reach it; it only draws (nothing).
class PointCounter : public QJ_NullDevice {
public:
    void LineTo(int x, int y) override
    {
        ++points;
        QJ_NullDevice::LineTo(x, y);
    }
    void PolylineTo(const loc *points_, int count) override
    {
        points += count > 0 ? count : 0;
        QJ_NullDevice::PolylineTo(points_, count);
    }
    long long points = 0;
};

struct Case {
    const char *name;
    int points;
    int width;
    bool gaps;
    bool view;          // a fixed view cutting the line at the plot's edges
    bool huge = false;  // x across a range wider than the largest double (mapped in halves)
};

// A random walk of count points at sorted x, with runs of missing values when asked.
QJ_Figure Walk(const Case &c, bool antialias)
{
    std::vector<double> x(static_cast<std::size_t>(c.points));
    std::vector<double> y(x.size());
    std::uint64_t state = 99;
    double value = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        value += static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) - 0.5;
        x[i] = c.huge ? (2.0 * static_cast<double>(i) / static_cast<double>(c.points) - 1) * 1.6e308
                      : static_cast<double>(i) * 0.01;
        y[i] = value;
        if (c.gaps && i % 997 < 3) {
            y[i] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    QJ_Figure figure(figureWidth, figureHeight);
    figure.SetAntialias(antialias).SetZeroLines(false).SetGrid(QJ_Grid::None);
    if (c.view) {
        figure.SetView(QJ_AxisSide::Bottom, x.back() * 0.2, x.back() * 0.7);
    }
    QJ_SeriesStyle style;
    style.lineWidth = c.width;
    figure.AddSeries("walk", std::move(x), std::move(y), QJ_SeriesKind::Line, style);
    return figure;
}

std::vector<std::uint32_t> Pixels(const QJ_Figure &figure, bool reference, const std::string &name)
{
    using cairo_fast_test::Canvas;
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    Canvas canvas(cairo_fast_test::Target::Image, figureWidth, figureHeight, antialias,
                  reference ? QJ_CairoRendering::Reference : QJ_CairoRendering::Fast);
    if (reference) {
        figure_test::Observed observed(canvas.Device());
        EXPECT_TRUE(figure.Draw(observed).ok);
    } else {
        EXPECT_TRUE(figure.Draw(canvas.Device()).ok);
    }
    std::vector<std::uint32_t> pixels = canvas.Pixels();
    const auto folder = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "dense_line";
    std::filesystem::create_directories(folder);
    cairo_surface_write_to_png(canvas.Surface(),
                               (folder / (name + (reference ? "-reference" : "-fast") + ".png")).c_str());
    return pixels;
}

const Case cases[] = {
    {"walk-1000-width-1", 1000, 1, false, false},
    {"walk-1000-width-4-gaps", 1000, 4, true, false},
    {"walk-10000-width-1-gaps", 10000, 1, true, false},
    {"walk-10000-width-2", 10000, 2, false, false},
    {"walk-10000-width-3-gaps", 10000, 3, true, false},
    {"walk-10000-width-4-view", 10000, 4, false, true},
    {"walk-100000-width-2-gaps", 100000, 2, true, false},
    {"walk-100000-width-3-view", 100000, 3, true, true},
    {"walk-100000-width-1-huge", 100000, 1, false, false, true},
};

TEST(FigureDenseLine, PaintsThePixelsOfTheWholeLineSegmentBySegment)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool antialias : {false, true}) {
            SCOPED_TRACE(antialias ? "antialiased" : "aliased");
            const QJ_Figure figure = Walk(c, antialias);
            const std::string name = std::string(c.name) + (antialias ? "-smooth" : "-aliased");
            const auto fast = Pixels(figure, false, name);
            const auto reference = Pixels(figure, true, name);
            EXPECT_GT(cairo_fast_test::CountPainted(reference), 5000);
            const cairo_fast_test::Difference difference = cairo_fast_test::Compare(fast, reference, figureWidth);
            if (antialias) {
                EXPECT_LE(difference.farApart, static_cast<int>(fast.size() / 200)) << difference.firstFew;
            } else {
                EXPECT_EQ(difference.differing, 0) << difference.firstFew;
            }
        }
    }
}

// What reaches a device that only draws: a few points per pixel column, whatever the line's length;
// a device that observes its calls still gets every point.
TEST(FigureDenseLine, ReachesTheDeviceInAFewPointsPerColumn)
{
    for (const bool view : {false, true}) {
        SCOPED_TRACE(view ? "fixed view" : "whole data");
        const QJ_Figure figure = Walk({"walk", 200000, 2, true, view}, true);
        PointCounter counter;
        const QJ_DrawResult drawn = figure.Draw(counter);
        ASSERT_TRUE(drawn.ok) << drawn.error;
        const long long columns = drawn.layout.plot.Width();
        ASSERT_GT(columns, 100);
        // Four per column, the points beside each gap, and the grid's and axes' own lines.
        EXPECT_LT(counter.points, 4 * columns + 2000);
        EXPECT_GT(counter.points, columns);
    }
}

// The SVG of a line of a million points holds what its pixel columns show: some hundred kilobytes,
// where segment by segment it took 170 MB.
TEST(FigureDenseLine, SvgOfAMillionPointsFollowsTheColumns)
{
    const QJ_Figure figure = Walk({"walk", 1000000, 2, false, false}, true);
    const std::string path = (std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "dense_line" / "million.svg").string();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const QJ_WriteResult written = QJ_WriteFigure(figure, path);
    ASSERT_TRUE(written.ok) << written.Message();
    EXPECT_LT(std::filesystem::file_size(path), 1024u * 1024u);
}

}  // namespace
