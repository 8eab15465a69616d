// Themed figures in pixels on a cairo image, aliased so that colours are exact: the dark theme's
// backgrounds and texts, and a translucent plot background laid over the output's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure.h"

namespace {

struct Drawn {
    QJ_CairoOutput output;
    QJ_DrawResult result;
};

Drawn DrawAliased(QJ_Figure figure)
{
    figure.SetAntialias(false);
    Drawn drawn{QJ_CairoOutput::Png(figure.Width(), figure.Height()), {}};
    drawn.result = figure.Draw(drawn.output.Device());
    return drawn;
}

// How many pixels of the box have each colour.
std::map<unsigned long, int> Census(QJ_CairoOutput &output, const QJ_Rect &box)
{
    std::map<unsigned long, int> counts;
    for (int y = std::max(0, box.top); y < std::min(output.Height(), box.bottom); ++y) {
        for (int x = std::max(0, box.left); x < std::min(output.Width(), box.right); ++x) {
            ++counts[output.PixelAt(x, y)];
        }
    }
    return counts;
}

const QJ_TextBox *FirstText(const QJ_FigureLayout &layout, QJ_TextRole role)
{
    const auto found = std::find_if(layout.texts.begin(), layout.texts.end(),
                                    [role](const QJ_TextBox &text) { return text.role == role; });
    return found == layout.texts.end() ? nullptr : &*found;
}

TEST(ThemePixels, DarkTextIsLightOnTheDarkBackground)
{
    const QJ_Theme dark = QJ_Theme::Dark();
    QJ_Figure figure(480, 320);
    figure.SetTheme(dark).SetTitle("Dark title").AddSeries("a", {0, 1, 2, 3}, {1, 3, 2, 4});
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    QJ_CairoOutput &output = drawn.output;
    const QJ_ThemeColors &c = dark.colors;

    EXPECT_EQ(output.PixelAt(0, 0), c.background.Colorref());
    EXPECT_EQ(output.PixelAt(output.Width() - 1, output.Height() - 1), c.background.Colorref());
    // Most of the plot area is its own background; the line and the grid take the rest.
    const QJ_Rect plot = drawn.result.layout.plot;
    const std::map<unsigned long, int> inPlot = Census(output, {plot.left + 1, plot.top, plot.right, plot.bottom - 1});
    const int plotPixels = (plot.Width() - 1) * (plot.Height() - 1);
    EXPECT_GT(inPlot.at(c.plotBackground->Colorref()), plotPixels * 3 / 4);
    EXPECT_GT(inPlot.at(c.series[0].Colorref()), 100);

    // The title's pixels are the dark background and the light text colour only (aliased text
    // paints whole pixels); tick labels are in the secondary text colour.
    const QJ_TextBox *title = FirstText(drawn.result.layout, QJ_TextRole::Title);
    ASSERT_NE(title, nullptr);
    const std::map<unsigned long, int> inTitle = Census(output, title->box);
    EXPECT_GT(inTitle.count(c.text.Colorref()) ? inTitle.at(c.text.Colorref()) : 0, 30);
    for (const auto &[color, count] : inTitle) {
        EXPECT_TRUE(color == c.text.Colorref() || color == c.background.Colorref())
            << std::hex << color << " in the title (" << std::dec << count << " pixels)";
    }
    const QJ_TextBox *tick = FirstText(drawn.result.layout, QJ_TextRole::TickLabel);
    ASSERT_NE(tick, nullptr);
    const std::map<unsigned long, int> inTick = Census(output, tick->box);
    EXPECT_GT(inTick.count(c.secondaryText.Colorref()) ? inTick.at(c.secondaryText.Colorref()) : 0, 5);
    EXPECT_EQ(inTick.count(QJ_DARK_GREY.Colorref()), 0u) << "a tick label in the light look's colour";
}

TEST(ThemePixels, ATranslucentPlotBackgroundIsLaidOverTheOutputs)
{
    QJ_Theme theme = QJ_Theme::Light();
    theme.colors.plotBackground = QJ_RED.WithAlpha(128);
    QJ_Figure figure(300, 200);
    figure.SetTheme(theme).SetGrid(QJ_Grid::None).SetZeroLines(false).AddSeries("", {0, 1}, {0, 0});
    Drawn drawn = DrawAliased(figure);
    ASSERT_TRUE(drawn.result.ok) << drawn.result.error;
    const QJ_Rect plot = drawn.result.layout.plot;
    EXPECT_EQ(drawn.output.PixelAt(plot.left + 5, plot.top + 5), QJ_Color::Rgb(255, 127, 127).Colorref());
    EXPECT_EQ(drawn.output.PixelAt(plot.left - 3, plot.top + 5), QJ_WHITE.Colorref());
}

}  // namespace
