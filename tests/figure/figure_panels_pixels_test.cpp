// Grids of panels in pixels on cairo, aliased so every colour is exact: the plot frames of panels
// stacked in a column stand on one pixel column whatever their tick labels, each panel's series
// stays in its own plot area, and the grid legend shows every series' colour.
#include <gtest/gtest.h>

#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure_grid.h"

namespace {

// A line from 0 to top over ten steps, in the colour.
QJ_Figure Line(double top, QJ_Color color, const char *name)
{
    QJ_Figure figure;
    figure.AddSeries(name, std::vector<double>{0, 10}, std::vector<double>{0, top}, QJ_SeriesKind::Line,
                     {.color = color});
    return figure;
}

// The leftmost column of the box holding a run of the colour at least length pixels tall; -1 when
// none does.
int LeftmostRun(QJ_CairoOutput &output, const QJ_Rect &box, unsigned long color, int length)
{
    for (int x = box.left; x < box.right; ++x) {
        int run = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            run = output.PixelAt(x, y) == color ? run + 1 : 0;
            if (run >= length) {
                return x;
            }
        }
    }
    return -1;
}

bool Holds(QJ_CairoOutput &output, const QJ_Rect &box, unsigned long color)
{
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (output.PixelAt(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

TEST(FigureGridPixels, FramesOfAColumnStandOnOnePixelColumn)
{
    QJ_Figure wide = Line(123456789, QJ_BLUE, "wide");
    wide.SetAntialias(false);
    QJ_Figure narrow = Line(1, QJ_ORANGE, "narrow");
    narrow.SetAntialias(false);
    QJ_FigureGrid grid(2, 1, 500, 600);
    grid.SetLegend(QJ_GridLegend::Right).AddPanel(wide, 0, 0).AddPanel(narrow, 1, 0);
    QJ_CairoOutput output = QJ_CairoOutput::Png(500, 600);
    const QJ_GridDrawResult drawn = grid.Draw(output.Device());
    ASSERT_TRUE(drawn.ok) << drawn.error;
    const unsigned long frame = grid.Theme().colors.axes.Colorref();
    std::vector<int> lefts;
    for (const QJ_PanelLayout &panel : drawn.layout.panels) {
        const QJ_Rect plot = panel.Plot();
        lefts.push_back(LeftmostRun(output, panel.box, frame, plot.Height() / 2));
    }
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_GE(lefts[0], 0);
    EXPECT_EQ(lefts[0], lefts[1]);
    // Each series lies inside its own panel's plot area and nowhere in the other panel.
    const unsigned long blue = QJ_BLUE.Colorref();
    const unsigned long orange = QJ_ORANGE.Colorref();
    EXPECT_TRUE(Holds(output, drawn.layout.panels[0].Plot(), blue));
    EXPECT_FALSE(Holds(output, drawn.layout.panels[1].box, blue));
    EXPECT_TRUE(Holds(output, drawn.layout.panels[1].Plot(), orange));
    EXPECT_FALSE(Holds(output, drawn.layout.panels[0].box, orange));
    // The one legend, beside the panels, has a swatch of each colour.
    ASSERT_FALSE(drawn.layout.legend.Empty());
    EXPECT_TRUE(Holds(output, drawn.layout.legend, blue));
    EXPECT_TRUE(Holds(output, drawn.layout.legend, orange));
}

}  // namespace
