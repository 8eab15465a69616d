// qj_plot --theme as a user runs it: a built-in name or a theme file colours the picture, and the
// light theme is the picture qj_plot draws without the option.
#include <gtest/gtest.h>

#include <string>

#include "plot_support.h"
#include "qj_divo/figure/qj_theme.h"

namespace {

// One x column and two y columns, so the picture has two series, and both series colours can be
// looked for.
const char *const kTable = "x,a,b\n1,2,3\n2,4,1\n3,3,5\n4,1,2\n";

// Packs the colour as 0xRRGGBB, the form in which QJ_Picture holds its pixels.
std::uint32_t Rgb(QJ_Color color)
{
    return static_cast<std::uint32_t>(color.r()) << 16 | static_cast<std::uint32_t>(color.g()) << 8 | color.b();
}

TEST(PlotTheme, ABuiltInThemeColoursThePicture)
{
    const auto directory = QJ_PlotWorkDir("theme_named");
    QJ_WriteText(directory / "in.csv", kTable);
    const auto output = directory / "dark.png";
    const QJ_PlotRun run =
        QJ_RunPlot({(directory / "in.csv").string(), "--aliased", "--theme", "dark", "-o", output.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QJ_Picture picture = QJ_ReadPng(output);
    // An unreadable PNG has width 0 and no pixels, so this must stop the test before At(0, 0)
    // reads one.
    ASSERT_EQ(picture.width, 800);
    const QJ_Theme dark = QJ_Theme::Dark();
    EXPECT_EQ(picture.At(0, 0), Rgb(dark.colors.background));
    EXPECT_GT(QJ_FindColor(picture, *dark.colors.plotBackground).count, 200000);
    EXPECT_GT(QJ_FindColor(picture, dark.colors.series[0]).count, 500);
    EXPECT_GT(QJ_FindColor(picture, dark.colors.series[1]).count, 500);
    EXPECT_GT(QJ_FindColor(picture, dark.colors.secondaryText).count, 50);
    // A single pure white pixel fails the test, so nothing in the dark picture may be left white.
    EXPECT_EQ(QJ_FindColor(picture, QJ_WHITE).count, 0);
}

TEST(PlotTheme, AThemeFileColoursThePictureAndLightIsTheDefault)
{
    const auto directory = QJ_PlotWorkDir("theme_file");
    QJ_WriteText(directory / "in.csv", kTable);
    // The file sets only the background and two series colours, which are checked below as
    // 0x203040, QJ_RED and QJ_LIME.
    QJ_WriteText(directory / "mine.theme", "# mine\nbackground = #203040\nseries = #ff0000, #00ff00\n");
    const auto input = (directory / "in.csv").string();
    const auto themed = directory / "themed.png";
    const QJ_PlotRun run =
        QJ_RunPlot({input, "--aliased", "--theme=" + (directory / "mine.theme").string(), "-o", themed.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJ_Picture picture = QJ_ReadPng(themed);
    ASSERT_EQ(picture.width, 800);
    EXPECT_EQ(picture.At(0, 0), 0x203040u);
    EXPECT_GT(QJ_FindColor(picture, QJ_RED).count, 500);
    EXPECT_GT(QJ_FindColor(picture, QJ_LIME).count, 500);

    const auto plain = directory / "plain.png";
    const auto light = directory / "light.png";
    ASSERT_EQ(QJ_RunPlot({input, "-o", plain.string()}).status, 0);
    ASSERT_EQ(QJ_RunPlot({input, "--theme", "light", "-o", light.string()}).status, 0);
    EXPECT_EQ(QJ_ReadText(light), QJ_ReadText(plain));
    // Two missing files would both read as empty and compare equal; this check rules that out.
    EXPECT_FALSE(QJ_ReadText(plain).empty());
}

}  // namespace
