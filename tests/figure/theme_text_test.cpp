// A theme's text form: what it writes reads back as the same theme, partial texts keep Light's
// values, and every refused line is named with its reason.
#include <gtest/gtest.h>

#include <string>

#include "qj_divo/figure/qj_theme.h"

namespace {

// A theme that differs from Print in colours, fonts, widths and dashes, with several values at the
// ends of the ranges the parser accepts: font sizes 4 and 560, line width 64, marker size 512,
// dash lengths 1 and 256, and a pattern of the full eight lengths. A round trip through it fails
// if writer and parser disagree about a limit.
QJ_Theme Unusual()
{
    QJ_Theme theme = QJ_Theme::Print();
    theme.colors.background = QJ_Color::Rgba(1, 2, 3, 4);
    theme.colors.plotBackground = QJ_Color::Rgb(0xAB, 0xCD, 0xEF);
    theme.colors.series = {QJ_RED.WithAlpha(128)};
    theme.fonts = {"DejaVu Serif Condensed", 4, 560, 9, 30};
    theme.lineWidth = 64;
    theme.markerSize = 512;
    // An empty pattern means a solid line. It stands between two dashed ones, so its place in the
    // cycle must survive too.
    theme.seriesDashes = {{256, 1}, {}, {1, 2, 3, 4, 5, 6, 7, 8}};
    return theme;
}

TEST(ThemeText, WhatIsWrittenReadsBackAsTheSameTheme)
{
    // An empty series list has to be written in some form: a role left out of the text would come
    // back with Light's series instead of none.
    QJ_Theme noCycle = QJ_Theme::Dark();
    noCycle.colors.series.clear();
    noCycle.seriesDashes = {{}};
    for (const QJ_Theme &theme :
         {QJ_Theme::Light(), QJ_Theme::Dark(), QJ_Theme::HighContrast(), QJ_Theme::Print(), Unusual(), noCycle}) {
        const std::string text = QJ_ThemeText(theme);
        const QJ_ThemeResult read = QJ_ParseTheme(text, "written");
        // Stops the test before the next line would dereference an empty optional.
        ASSERT_TRUE(read.theme.has_value()) << read.error << "\n" << text;
        EXPECT_EQ(*read.theme, theme) << text;
        // Writing the theme just read must give the same bytes, so saving a loaded theme again
        // does not change its text.
        EXPECT_EQ(QJ_ThemeText(*read.theme), text);
    }
    EXPECT_NE(QJ_ThemeText(QJ_Theme::Light()), QJ_ThemeText(QJ_Theme::Dark()));
    const std::string unusual = QJ_ThemeText(Unusual());
    // Each channel takes two hex digits with leading zeros, alpha last: 1, 2, 3, 4 gives
    // #01020304. The search would also match the tail of a plot_background line, but that role
    // holds #ABCDEF's colour here.
    EXPECT_NE(unusual.find("background = #01020304\n"), std::string::npos) << unusual;
    EXPECT_NE(unusual.find("series_dashes = 256 1; solid; 1 2 3 4 5 6 7 8\n"), std::string::npos) << unusual;
    EXPECT_NE(QJ_ThemeText(QJ_Theme::Light()).find("plot_background = none\n"), std::string::npos);
}

TEST(ThemeText, RolesNotGivenKeepLightsValuesAndCommentsAndSpacesAreSkipped)
{
    // The value loses its surrounding blanks and the carriage return, hex digits may be of either
    // case, and the last line needs no newline. A # opens a comment at the start of a line, not
    // within a value, where it begins a colour.
    const QJ_ThemeResult read = QJ_ParseTheme(
        "# a theme\n"
        "\n"
        "   # indented comment\n"
        "  text\t=  #FFaa00  \r\n"
        "series = #000000 ,#ffffff80\n"
        "font_family =  Liberation Serif \n"
        "series_dashes = 4 2 ;solid\n"
        "plot_background = #101010",
        "mine");
    ASSERT_TRUE(read.theme.has_value()) << read.error;
    // Comparing whole themes also shows that the roles absent from the text were left alone.
    QJ_Theme expected = QJ_Theme::Light();
    expected.colors.text = QJ_Color::Rgb(0xFF, 0xAA, 0x00);
    expected.colors.series = {QJ_BLACK, QJ_WHITE.WithAlpha(0x80)};
    expected.fonts.family = "Liberation Serif";
    expected.seriesDashes = {{4, 2}, {}};
    expected.colors.plotBackground = QJ_Color::Rgb(16, 16, 16);
    EXPECT_EQ(*read.theme, expected);
    EXPECT_EQ(QJ_ParseTheme("", "empty").theme, QJ_Theme::Light());
}

TEST(ThemeText, RefusedLinesAreNamedWithTheirReasons)
{
    // Messages are compared in full, so rewording one in the parser means changing it here. Line
    // numbers count blank and comment lines, and list entries count from 1: in "#000000, red" the
    // bad colour is number 2. Sizes 3 and 561 lie just outside 4 to 560, and 99999999999 does not
    // fit a 32-bit int, yet must get the same range message.
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"text = #000000\nbogus = 1\n", "t.theme:2: unknown role \"bogus\""},
        {"\n\ntext #000000\n", "t.theme:3: expected \"role = value\", not \"text #000000\""},
        {"text = #00000\n", "t.theme:1: text: \"#00000\" is not a colour (#rrggbb or #rrggbbaa)"},
        {"grid = 000000\n", "t.theme:1: grid: \"000000\" is not a colour (#rrggbb or #rrggbbaa)"},
        {"axes = #00000g\n", "t.theme:1: axes: \"#00000g\" is not a colour (#rrggbb or #rrggbbaa)"},
        {"axes =\n", "t.theme:1: axes: \"\" is not a colour (#rrggbb or #rrggbbaa)"},
        {"# one\ntext = #000000\ntext = #ffffff\n", "t.theme:3: \"text\" is given twice (first on line 2)"},
        {"plot_background = white\n",
         "t.theme:1: plot_background: \"white\" is neither a colour (#rrggbb or #rrggbbaa) nor none"},
        {"series = #000000, red\n",
         "t.theme:1: series: series colour 2, \"red\", is not a colour (#rrggbb or #rrggbbaa)"},
        {"series = #000000,\n", "t.theme:1: series: series colour 2, \"\", is not a colour (#rrggbb or #rrggbbaa)"},
        {"title_size = 3\n", "t.theme:1: title_size: \"3\" is not a whole number of pixels from 4 to 560"},
        {"legend_size = 561\n", "t.theme:1: legend_size: \"561\" is not a whole number of pixels from 4 to 560"},
        {"tick_label_size = 12.5\n",
         "t.theme:1: tick_label_size: \"12.5\" is not a whole number of pixels from 4 to 560"},
        {"axis_title_size = 99999999999\n",
         "t.theme:1: axis_title_size: \"99999999999\" is not a whole number of pixels from 4 to 560"},
        {"line_width = 0\n", "t.theme:1: line_width: \"0\" is not a whole number from 1 to 64"},
        {"marker_size = -1\n", "t.theme:1: marker_size: \"-1\" is not a whole number from 0 to 512"},
        {"series_dashes = 4 2; 3\n",
         "t.theme:1: series_dashes: dash pattern 2, \"3\", needs dashes and gaps in pairs, at most 8 lengths"},
        {"series_dashes = 1 1 1 1 1 1 1 1 1 1\n",
         "t.theme:1: series_dashes: dash pattern 1, \"1 1 1 1 1 1 1 1 1 1\", needs dashes and gaps in pairs, at most "
         "8 lengths"},
        {"series_dashes = 4 0\n",
         "t.theme:1: series_dashes: dash pattern 1: \"0\" is not a whole length from 1 to 256 pixels"},
        {"series_dashes = dashed\n",
         "t.theme:1: series_dashes: dash pattern 1: \"dashed\" is not a whole length from 1 to 256 pixels"},
        {"font_family =\n", "t.theme:1: font_family: a font family needs 1 to 31 bytes"},
        {"font_family = A family name far longer than a face holds\n",
         "t.theme:1: font_family: a font family needs 1 to 31 bytes"},
    };
    for (const auto &c : cases) {
        const QJ_ThemeResult read = QJ_ParseTheme(c.text, "t.theme");
        // One bad line refuses the whole text, even after good ones, as in the case where a valid
        // text role precedes bogus.
        EXPECT_FALSE(read.theme.has_value()) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
    }
}

TEST(ThemeText, BuiltInThemesGoByTheirNames)
{
    // The order of the names is part of the check. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    ASSERT_EQ(QJ_Theme::Names(), (std::vector<std::string>{"light", "dark", "contrast", "print"}));
    EXPECT_EQ(QJ_Theme::Named("light"), QJ_Theme::Light());
    EXPECT_EQ(QJ_Theme::Named("dark"), QJ_Theme::Dark());
    EXPECT_EQ(QJ_Theme::Named("contrast"), QJ_Theme::HighContrast());
    EXPECT_EQ(QJ_Theme::Named("print"), QJ_Theme::Print());
    // Names match by exact case, and an unknown or empty one gives nullopt rather than a default
    // theme.
    EXPECT_EQ(QJ_Theme::Named("Dark"), std::nullopt);
    EXPECT_EQ(QJ_Theme::Named(""), std::nullopt);
    EXPECT_NE(QJ_Theme::Dark(), QJ_Theme::Light());
    EXPECT_NE(QJ_Theme::Print(), QJ_Theme::HighContrast());
}

}  // namespace
