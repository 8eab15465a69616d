// Bars hidden behind later bars of their place are left out: the same pixels as drawing every bar
// (but the build-up of hidden antialiased 3-D edges), and a cost that follows what the plot shows.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "device/cairo_fast_support.h"
#include "figure/figure_test_support.h"
#include "qj_divo/device/null_device.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

constexpr int figureWidth = 480;
constexpr int figureHeight = 320;

// Counts the figures (polygons) that reach it; it only draws (nothing).
class FigureCounter : public QJ_NullDevice {
public:
    void Polygon(const loc *points, int count) override
    {
        ++figures;
        QJ_NullDevice::Polygon(points, count);
    }
    long long figures = 0;
};

struct Case {
    const char *name;
    QJ_SeriesKind kind;
    int series;
    int rows;
    int categories;        // 0: numeric x, a bar at every row
    bool falling = false;  // numeric x from the last row's down to the first's
};

// Rows of random heights (some below zero), on categories repeated row after row or on numeric x.
QJ_Figure Bars(const Case &c, bool antialias)
{
    QJ_Figure figure(figureWidth, figureHeight);
    figure.SetAntialias(antialias).SetLegend(QJ_LegendPlace::None);
    std::vector<std::string> names;
    for (int i = 0; i < c.categories; ++i) {
        names.push_back("c" + std::to_string(i));
    }
    if (c.categories > 0) {
        figure.SetCategories(names);
    }
    std::uint64_t state = 2024;
    for (int s = 0; s < c.series; ++s) {
        std::vector<double> x(static_cast<std::size_t>(c.rows));
        std::vector<double> y(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            x[i] = c.categories > 0 ? static_cast<double>(i % static_cast<std::size_t>(c.categories))
                   : c.falling      ? static_cast<double>(x.size() - i)
                                    : static_cast<double>(i);
            y[i] = static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) * 100 - 30;
        }
        figure.AddSeries("s" + std::to_string(s), std::move(x), std::move(y), c.kind);
    }
    return figure;
}

std::vector<std::uint32_t> Pixels(const QJ_Figure &figure, bool everyBar, const std::string &name)
{
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    cairo_fast_test::Canvas canvas(cairo_fast_test::Target::Image, figureWidth, figureHeight, antialias,
                                   QJ_CairoRendering::Fast);
    if (everyBar) {
        figure_test::Observed observed(canvas.Device());
        EXPECT_TRUE(figure.Draw(observed).ok);
    } else {
        EXPECT_TRUE(figure.Draw(canvas.Device()).ok);
    }
    std::vector<std::uint32_t> pixels = canvas.Pixels();
    const auto folder = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "hidden_bars";
    std::filesystem::create_directories(folder);
    cairo_surface_write_to_png(canvas.Surface(),
                               (folder / (name + (everyBar ? "-every" : "-visible") + ".png")).c_str());
    return pixels;
}

const Case cases[] = {
    {"grouped-on-repeated-categories", QJ_SeriesKind::Bars, 2, 20000, 30},
    {"stacked-on-repeated-categories", QJ_SeriesKind::StackedBars, 3, 6000, 20},
    {"bars3d-on-repeated-categories", QJ_SeriesKind::Bars3D, 2, 20000, 12},
    {"stacked3d-on-repeated-categories", QJ_SeriesKind::StackedBars3D, 2, 6000, 8},
    {"grouped-numeric-narrower-than-columns", QJ_SeriesKind::Bars, 1, 30000, 0},
    {"stacked-numeric-narrower-than-columns", QJ_SeriesKind::StackedBars, 2, 10000, 0},
    {"narrow-bars3d-numeric-falling-x", QJ_SeriesKind::Bars3D, 1, 30000, 0, true},
};

// Pixels of the drawing that differ from the other's and lie inside a face of the aliased drawing:
// none of the 5 x 5 pixels around them differs there from the pixel itself (a soft edge reaches a
// pixel beyond where the aliased one lies).
int DifferingInsideFaces(const std::vector<std::uint32_t> &visible, const std::vector<std::uint32_t> &every,
                         const std::vector<std::uint32_t> &aliased)
{
    int inside = 0;
    for (int y = 2; y + 2 < figureHeight; ++y) {
        for (int x = 2; x + 2 < figureWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * figureWidth + static_cast<std::size_t>(x);
            if (visible[at] == every[at]) {
                continue;
            }
            bool uniform = true;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    uniform = uniform && aliased[at + static_cast<std::size_t>(dy * figureWidth + dx)] == aliased[at];
                }
            }
            inside += uniform ? 1 : 0;
        }
    }
    return inside;
}

// Leaving hidden bars out changes no pixel, but for antialiased 3-D bars, where the hidden bars'
// soft slanted edges built up under the later bar's: there the two drawings differ only along the
// edges of the faces (a visible bar left out would change the inside of its faces).
TEST(FigureHiddenBars, LeavingThemOutChangesNoPixel)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool threeD = c.kind == QJ_SeriesKind::Bars3D || c.kind == QJ_SeriesKind::StackedBars3D;
        const auto aliasedEvery = Pixels(Bars(c, false), true, std::string(c.name) + "-aliased");
        for (const bool antialias : {false, true}) {
            SCOPED_TRACE(antialias ? "antialiased" : "aliased");
            const QJ_Figure figure = Bars(c, antialias);
            const std::string name = std::string(c.name) + (antialias ? "-smooth" : "-aliased");
            const auto visible = Pixels(figure, false, name);
            const auto every = Pixels(figure, true, name);
            EXPECT_GT(cairo_fast_test::CountPainted(every), 5000);
            if (antialias && threeD) {
                EXPECT_EQ(DifferingInsideFaces(visible, every, aliasedEvery), 0);
                continue;
            }
            const cairo_fast_test::Difference difference = cairo_fast_test::Compare(visible, every, figureWidth);
            EXPECT_EQ(difference.differing, 0) << difference.firstFew;
        }
    }
}

// What reaches a device that only draws: the bars that can be seen, a few per pixel column and
// category, however many rows stand there.
TEST(FigureHiddenBars, ReachTheDeviceInProportionToWhatTheyShow)
{
    struct Bound {
        Case bars;
        bool antialias;
        long long most;
    };
    const Bound bounds[] = {
        {{"grouped", QJ_SeriesKind::Bars, 2, 100000, 30}, true, 2000},
        {{"bars3d", QJ_SeriesKind::Bars3D, 2, 100000, 30}, false, 6000},
        {{"bars3d", QJ_SeriesKind::Bars3D, 2, 100000, 30}, true, 6000},
        {{"numeric", QJ_SeriesKind::Bars, 1, 200000, 0}, true, 10000},
    };
    for (const Bound &bound : bounds) {
        SCOPED_TRACE(bound.bars.name);
        FigureCounter counter;
        ASSERT_TRUE(Bars(bound.bars, bound.antialias).Draw(counter).ok);
        EXPECT_LT(counter.figures, bound.most);
        EXPECT_GT(counter.figures, bound.bars.categories);
    }
}

}  // namespace
