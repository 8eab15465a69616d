// The figure scene: frames of a cut and reduced figure show what the whole figure shows, views are
// shown exactly, and nothing of a series lies outside the plot area.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qj_divo/figure/qj_figure_files.h"
#include "qj_divo/view/qj_figure_scene.h"

namespace {

// Draws a dense wave into cairo image surfaces in memory and judges the outcome by reading pixels
// back. One test draws the same figure through QJ_FigureScene and through QJ_DrawFigure, then
// compares ranges, axis positions and the series column by column. The other passes an explicit
// view and checks where series pixels land. Both rely on strong blue marking the series alone.
constexpr int width = 640;
constexpr int height = 400;
constexpr QJ_Color seriesColor = QJ_Color::Rgb(0, 0, 255);

// A sorted, dense wave: far more points than pixel columns, so the scene cuts and reduces it.
QJ_Figure DenseWave()
{
    std::vector<double> x, y;
    for (int i = 0; i < 200000; ++i) {
        // x ends at 199.999. The fast term of y repeats about every 17 points (2 pi / 0.37), while
        // a column holds over 300 on average, so losing a column's highest or lowest point would
        // change its extent.
        x.push_back(i * 0.001);
        y.push_back(std::sin(i * 0.0005) + 0.2 * std::sin(i * 0.37));
    }
    QJ_Figure figure(width, height);
    QJ_SeriesStyle style;
    style.color = seriesColor;
    style.lineWidth = 1;
    figure.AddSeries("wave", std::move(x), std::move(y), QJ_SeriesKind::Line, style);
    return figure;
}

struct Surface {
    // Members are initialised in the order written, so surface must stay ahead of context, which
    // is created from it.
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *context = cairo_create(surface);
    ~Surface()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    // White fails on red and green, black on blue. Blue blended over white counts from a little
    // over half coverage: red is then 255 * (1 - coverage), which must be below 120.
    bool IsSeries(int x, int y) const
    {
        // Pending drawing must reach the pixel memory before it is read directly.
        cairo_surface_flush(surface);
        const auto *row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t *>(row)[x] & 0xFFFFFF;
        return (pixel & 0xFF) > 150 && (pixel >> 16 & 0xFF) < 120 && (pixel >> 8 & 0xFF) < 120;
    }
};

TEST(FigureScene, TheWholeDataShowsTheRangesOfTheWholeFigure)
{
    const QJ_Figure figure = DenseWave();
    const QJ_FigureScene scene(figure);
    Surface cut, whole;
    const QJ_SceneFrame frame = scene.Draw(cut.context, width, height, nullptr);
    const QJ_DrawResult reference = QJ_DrawFigure(figure, whole.context, width, height);
    ASSERT_TRUE(frame.ok) << frame.error;
    ASSERT_TRUE(reference.ok);
    const QJ_AxisLayout &bottom = reference.layout.Axis(QJ_AxisSide::Bottom);
    const QJ_AxisLayout &left = reference.layout.Axis(QJ_AxisSide::Left);
    EXPECT_EQ(frame.shown.x, (QJ_ViewRange{bottom.ticks.viewMin, bottom.ticks.viewMax}));
    EXPECT_EQ(frame.shown.y, (QJ_ViewRange{left.ticks.viewMin, left.ticks.viewMax}));
    EXPECT_EQ(frame.plot.left, bottom.startPixel);
    EXPECT_EQ(frame.plot.bottom, left.startPixel);
    // Every pixel column of the plot area holds the same extent of the series.
    int columnsCompared = 0;
    for (int x = static_cast<int>(frame.plot.left) + 1; x < static_cast<int>(frame.plot.right) - 1; ++x) {
        // Columns without series pixels keep these start values in both pictures and compare
        // equal; a column empty in just one picture fails.
        int topCut = height, bottomCut = -1, topWhole = height, bottomWhole = -1;
        for (int y = 0; y < height; ++y) {
            if (cut.IsSeries(x, y)) {
                topCut = std::min(topCut, y);
                bottomCut = std::max(bottomCut, y);
            }
            if (whole.IsSeries(x, y)) {
                topWhole = std::min(topWhole, y);
                bottomWhole = std::max(bottomWhole, y);
            }
        }
        ASSERT_NEAR(topCut, topWhole, 1) << "column " << x;
        ASSERT_NEAR(bottomCut, bottomWhole, 1) << "column " << x;
        columnsCompared += bottomWhole >= 0 ? 1 : 0;
    }
    // Guards against two pictures without a series, which would agree everywhere.
    EXPECT_GT(columnsCompared, width / 2);
}

TEST(FigureScene, AViewIsShownExactlyAndClippedToThePlotArea)
{
    const QJ_FigureScene scene(DenseWave());
    Surface surface;
    // A view that cuts the wave on all four sides.
    const QJ_ViewBox view = {{41.3, 47.9}, {-0.4, 0.5}};
    const QJ_SceneFrame frame = scene.Draw(surface.context, width, height, &view);
    ASSERT_TRUE(frame.ok) << frame.error;
    EXPECT_EQ(frame.shown, view);
    int inside = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!surface.IsSeries(x, y)) {
                continue;
            }
            // Pixel x covers x to x + 1, so an edge at 50.5 colours pixel 50: left and top need
            // the slack, right and bottom do not.
            const bool within =
                x >= frame.plot.left - 1 && x <= frame.plot.right && y >= frame.plot.top - 1 && y <= frame.plot.bottom;
            ASSERT_TRUE(within) << "series pixel outside the plot area at " << x << ", " << y;
            ++inside;
        }
    }
    EXPECT_GT(inside, 200);
}

}  // namespace
