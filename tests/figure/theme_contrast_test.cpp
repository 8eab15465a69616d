// The contrast ratio, and the contrast of every text and line of every built-in theme against what
// it is drawn on, computed from the themes' colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qj_divo/figure/qj_color_contrast.h"
#include "qj_divo/figure/qj_theme.h"

namespace {

TEST(ContrastRatio, FollowsTheWcagFormula)
{
    EXPECT_DOUBLE_EQ(QJ_RelativeLuminance(QJ_WHITE), 1.0);
    EXPECT_DOUBLE_EQ(QJ_RelativeLuminance(QJ_BLACK), 0.0);
    EXPECT_NEAR(QJ_ContrastRatio(QJ_BLACK, QJ_WHITE), 21.0, 1e-12);
    EXPECT_NEAR(QJ_ContrastRatio(QJ_WHITE, QJ_BLACK), 21.0, 1e-12);
    EXPECT_DOUBLE_EQ(QJ_ContrastRatio(QJ_RED, QJ_RED), 1.0);
    // Worked values: #777777 on white is just under AA (4.48), pure red on white 4.0, pure green
    // on black 15.3; the low channels take the linear part of the curve.
    EXPECT_NEAR(QJ_ContrastRatio(QJ_Color::Rgb(0x77, 0x77, 0x77), QJ_WHITE), 4.478, 0.001);
    EXPECT_NEAR(QJ_ContrastRatio(QJ_RED, QJ_WHITE), 3.998, 0.001);
    EXPECT_NEAR(QJ_ContrastRatio(QJ_LIME, QJ_BLACK), 15.304, 0.001);
    EXPECT_NEAR(QJ_RelativeLuminance(QJ_Color::Rgb(10, 10, 10)), 10 / 255.0 / 12.92, 1e-12);
}

TEST(ContrastRatio, ATranslucentForegroundCountsAsItShowsOverTheBackground)
{
    const QJ_Color halfBlack = QJ_BLACK.WithAlpha(128);
    EXPECT_EQ(QJ_Over(halfBlack, QJ_WHITE), QJ_Color::Rgb(127, 127, 127));
    EXPECT_EQ(QJ_Over(QJ_RED.WithAlpha(128), QJ_WHITE), QJ_Color::Rgb(255, 127, 127));
    EXPECT_DOUBLE_EQ(QJ_ContrastRatio(halfBlack, QJ_WHITE), QJ_ContrastRatio(QJ_Color::Rgb(127, 127, 127), QJ_WHITE));
    EXPECT_DOUBLE_EQ(QJ_ContrastRatio(QJ_BLACK.WithAlpha(0), QJ_WHITE), 1.0);
    // The background's own alpha is not read.
    EXPECT_DOUBLE_EQ(QJ_ContrastRatio(QJ_BLACK, QJ_WHITE.WithAlpha(3)), QJ_ContrastRatio(QJ_BLACK, QJ_WHITE));
}

struct Ground {
    const char *name;
    QJ_Color color;
};

// What each role is drawn on: the output background outside the plot, the plot background (or the
// output background showing through) inside it, the legend box's fill (the output background).
struct Drawn {
    std::string role;
    QJ_Color color;
    std::vector<Ground> grounds;
};

std::vector<Drawn> DrawnColours(const QJ_Theme &theme)
{
    const QJ_ThemeColors &c = theme.colors;
    const Ground output{"background", c.background};
    const Ground plot{"plot background", c.plotBackground.value_or(c.background)};
    std::vector<Drawn> drawn = {
        // Titles, axis titles and legend entries outside, annotations inside.
        {"text", c.text, {output, plot}},
        // Subtitle and tick labels lie outside the plot.
        {"secondary_text", c.secondaryText, {output}},
        // The frame and ticks lie on the plot's edge and outside it; arrows inside it.
        {"axes", c.axes, {output, plot}},
        {"zero_lines", c.zeroLines, {plot}},
        {"grid", c.grid, {plot}},
        {"minor_grid", c.minorGrid, {plot}},
        {"legend_frame", c.legendFrame, {output, plot}},
    };
    for (std::size_t i = 0; i < c.series.size(); ++i) {
        drawn.push_back({"series " + std::to_string(i), c.series[i], {plot}});
    }
    return drawn;
}

// Text at AA (4.5) in every theme, AAA (7) in HighContrast; lines that carry meaning (frame, ticks,
// zero lines) at 3 as WCAG asks of graphics, every line at 7 in HighContrast; the grid and the
// legend frame, which only guide the eye, visible.
// Series colours at 3 in the themes made for a background (Light keeps the colours it always had).
TEST(ThemeContrast, EveryTextAndLineStandsOutFromWhatItIsDrawnOn)
{
    const struct {
        const char *name;
        QJ_Theme theme;
        double text;
        double lines;
        double grid;
        double series;
    } themes[] = {
        {"Light", QJ_Theme::Light(), 4.5, 3.0, 1.1, 1.0},
        {"Dark", QJ_Theme::Dark(), 4.5, 3.0, 1.1, 3.0},
        {"HighContrast", QJ_Theme::HighContrast(), 7.0, 7.0, 7.0, 7.0},
        {"Print", QJ_Theme::Print(), 4.5, 3.0, 1.1, 3.0},
    };
    for (const auto &t : themes) {
        for (const Drawn &drawn : DrawnColours(t.theme)) {
            const bool text = drawn.role.find("text") != std::string::npos;
            const bool grid = drawn.role.find("grid") != std::string::npos || drawn.role == "legend_frame";
            const bool series = drawn.role.rfind("series", 0) == 0;
            const double least = text ? t.text : grid ? t.grid : series ? t.series : t.lines;
            for (const Ground &ground : drawn.grounds) {
                const double ratio = QJ_ContrastRatio(drawn.color, ground.color);
                EXPECT_GE(ratio, least) << t.name << ": " << drawn.role << " on the " << ground.name;
            }
        }
    }
}

// The print theme's series stay apart without colour: every pair differs in grey or in dashes.
TEST(ThemeContrast, PrintSeriesDifferInGreyAndPattern)
{
    const QJ_Theme print = QJ_Theme::Print();
    ASSERT_GE(print.seriesDashes.size(), print.colors.series.size());
    for (std::size_t i = 0; i < print.colors.series.size(); ++i) {
        const QJ_Color grey = print.colors.series[i];
        EXPECT_TRUE(grey.r() == grey.g() && grey.g() == grey.b()) << "series " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(print.SeriesDash(static_cast<int>(i)), print.SeriesDash(static_cast<int>(j)))
                << "series " << i << " and " << j;
        }
    }
    EXPECT_TRUE(print.SeriesDash(0).empty());
    EXPECT_EQ(print.SeriesDash(static_cast<int>(print.seriesDashes.size())), print.SeriesDash(0));
    EXPECT_TRUE(QJ_Theme::Light().SeriesDash(3).empty());
}

}  // namespace
