// A figure in a theme: Light is the figure's own look, SetTheme colours and sizes the furniture,
// SetBackground and SetFont keep working through the theme, and the series take the theme's cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "qj_divo/device/recording_device.h"
#include "qj_divo/figure/qj_figure.h"
#include "support/same_calls.h"

namespace {

// A figure with every piece of furniture: titles, axis titles, grid, zero cross, legend, annotation
// with an arrow, and line, points and bar series.
QJ_Figure Furnished()
{
    QJ_Figure figure(520, 360);
    figure.SetTitle("Title", "Subtitle")
        .SetAxisTitle(QJ_AxisSide::Bottom, "x")
        .SetAxisTitle(QJ_AxisSide::Left, "y")
        .SetGrid(QJ_Grid::MajorAndMinor)
        .AddSeries("line", {-2, -1, 0, 1, 2}, {-1, 2, -3, 4, 1})
        .AddSeries("points", {-2, 0, 2}, {3, -2, 1}, QJ_SeriesKind::Points)
        .Annotate(1, 4, "peak", true);
    return figure;
}

std::vector<QJ_Call> Recorded(const QJ_Figure &figure)
{
    QJ_RecordingDevice device;
    EXPECT_TRUE(figure.Draw(device).ok);
    return device.Calls();
}

// The colours of every pen (or brush) selected, as COLORREFs.
std::set<int> Colours(const std::vector<QJ_Call> &calls, QJ_CallKind kind)
{
    std::set<int> colours;
    for (const QJ_Call &call : calls) {
        if (call.kind == kind) {
            colours.insert(call.ints[0]);
        }
    }
    return colours;
}

int Ref(QJ_Color color)
{
    return static_cast<int>(color.Colorref());
}

TEST(ThemeFigure, LightIsTheLookAFigureHasWithoutATheme)
{
    EXPECT_EQ(QJ_Figure().Theme(), QJ_Theme::Light());
    const QJ_Figure plain = Furnished();
    QJ_Figure lit = Furnished();
    lit.SetTheme(QJ_Theme::Light());
    EXPECT_TRUE(qj_test::SameCalls(Recorded(lit), Recorded(plain)));
    // Another theme and back again gives the same drawing too.
    lit.SetTheme(QJ_Theme::Dark()).SetTheme(QJ_Theme::Light());
    EXPECT_TRUE(qj_test::SameCalls(Recorded(lit), Recorded(plain)));
}

// Every colour the dark figure draws in is one of its theme's, and none of the light look's
// furniture is left.
TEST(ThemeFigure, DarkColoursEveryPieceOfFurniture)
{
    const QJ_Theme dark = QJ_Theme::Dark();
    QJ_Figure figure = Furnished();
    figure.SetTheme(dark);
    const std::vector<QJ_Call> calls = Recorded(figure);
    const QJ_ThemeColors &c = dark.colors;
    const std::set<int> pens = Colours(calls, QJ_CallKind::Pen);
    for (const QJ_Color expected : {c.background, *c.plotBackground, c.text, c.secondaryText, c.axes, c.grid,
                                    c.minorGrid, c.zeroLines, c.legendFrame, c.series[0]}) {
        EXPECT_TRUE(pens.count(Ref(expected))) << "no pen of " << std::hex << Ref(expected);
    }
    const std::set<int> brushes = Colours(calls, QJ_CallKind::Brush);
    EXPECT_TRUE(brushes.count(Ref(c.background)));
    EXPECT_TRUE(brushes.count(Ref(*c.plotBackground)));
    EXPECT_TRUE(brushes.count(Ref(c.series[1])));
    const QJ_ThemeColors light = QJ_Theme::Light().colors;
    for (const QJ_Color gone : {light.text, light.secondaryText, light.grid, light.minorGrid, light.zeroLines,
                                light.legendFrame, light.background}) {
        EXPECT_FALSE(pens.count(Ref(gone))) << "a pen of the light look " << std::hex << Ref(gone);
        EXPECT_FALSE(brushes.count(Ref(gone))) << "a brush of the light look " << std::hex << Ref(gone);
    }
    // The texts are in the text colour but for the subtitle and the tick labels.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != QJ_CallKind::TextOut) {
            continue;
        }
        const auto pen = std::find_if(calls.rbegin() + static_cast<long>(calls.size() - i), calls.rend(),
                                      [](const QJ_Call &call) { return call.kind == QJ_CallKind::Pen; });
        ASSERT_NE(pen, calls.rend());
        // Tick labels are numbers, negative ones starting with a minus.
        const bool secondary = calls[i].text == "Subtitle" || calls[i].text.find_first_of("-0123456789") == 0 ||
                               calls[i].text.rfind("\xE2\x88\x92", 0) == 0;
        EXPECT_EQ(pen->ints[0], Ref(secondary ? c.secondaryText : c.text)) << calls[i].text;
    }
}

// The plot background covers what the frame encloses, frame included, and nothing beyond.
TEST(ThemeFigure, ThePlotBackgroundFillsTheFramedArea)
{
    QJ_Figure figure = Furnished();
    QJ_Theme theme = QJ_Theme::Light();
    theme.colors.plotBackground = QJ_LIGHT_YELLOW;
    figure.SetTheme(theme);
    QJ_RecordingDevice device;
    const QJ_DrawResult result = figure.Draw(device);
    ASSERT_TRUE(result.ok);
    const QJ_Rect plot = result.layout.plot;
    const std::vector<QJ_Call> polygons = device.CallsOf(QJ_CallKind::Polygon);
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_EQ(polygons[1].ints, (std::vector<int>{plot.left, plot.top - 1, plot.right + 1, plot.top - 1, plot.right + 1,
                                                  plot.bottom, plot.left, plot.bottom}));
    // Without a plot background nothing but the output's background is painted first.
    EXPECT_EQ(QJ_Figure(Furnished()).Theme().colors.plotBackground, std::nullopt);
}

TEST(ThemeFigure, SetBackgroundAndSetFontWorkThroughTheTheme)
{
    QJ_Figure figure;
    figure.SetTheme(QJ_Theme::Dark()).SetBackground(QJ_NAVY);
    EXPECT_EQ(figure.Background(), QJ_NAVY);
    EXPECT_EQ(figure.Theme().colors.background, QJ_NAVY);
    EXPECT_EQ(figure.Theme().colors.text, QJ_Theme::Dark().colors.text);

    figure.SetFont({"DejaVu Serif", 20});
    EXPECT_EQ(figure.Theme().fonts, QJ_ThemeFonts::Scaled("DejaVu Serif", 20));
    EXPECT_EQ(figure.Theme().fonts.title, 28);
    EXPECT_EQ(figure.Theme().fonts.axisTitle, 22);
    EXPECT_EQ(figure.Font().size, 20);
    // The default font gives Light's sizes, and a theme gives the figure its font.
    EXPECT_EQ(QJ_ThemeFonts::Scaled("Liberation Sans", 13), QJ_Theme::Light().fonts);
    figure.SetTheme(QJ_Theme::HighContrast());
    EXPECT_EQ(figure.Font().face, QJ_Theme::HighContrast().fonts.family);
    EXPECT_EQ(figure.Font().size, QJ_Theme::HighContrast().fonts.tickLabel);
}

// The theme's sizes reach the device: each role's font is selected at its size.
TEST(ThemeFigure, FontsAreSelectedAtTheSizesOfTheirRoles)
{
    QJ_Theme theme = QJ_Theme::Light();
    theme.fonts = {"DejaVu Sans", 31, 23, 11, 17};
    QJ_Figure figure = Furnished();
    figure.SetTheme(theme);
    QJ_RecordingDevice device;
    ASSERT_TRUE(figure.Draw(device).ok);
    std::set<int> heights;
    for (const QJ_Call &call : device.CallsOf(QJ_CallKind::Font)) {
        EXPECT_EQ(call.text, "DejaVu Sans");
        heights.insert(call.ints[0]);
    }
    EXPECT_EQ(heights, (std::set<int>{31, 23, 11, 17}));
}

TEST(ThemeFigure, SeriesTakeTheThemesCycleUnlessTheFigureOrTheirStyleNamesColours)
{
    QJ_Figure figure = Furnished();
    figure.SetTheme(QJ_Theme::Print());
    EXPECT_EQ(figure.SeriesColor(0), QJ_Theme::Print().colors.series[0]);
    EXPECT_EQ(figure.SeriesColor(7), QJ_Theme::Print().colors.series[1]);
    figure.SetSeriesColors({QJ_GREEN, QJ_RED});
    EXPECT_EQ(figure.SeriesColor(1), QJ_RED);
    QJ_SeriesStyle style;
    style.color = QJ_ORANGE;
    figure.AddSeries("own", {1, 2}, {1, 2}, QJ_SeriesKind::Line, style);
    EXPECT_EQ(figure.SeriesColor(2), QJ_ORANGE);
    QJ_Theme empty = QJ_Theme::Light();
    empty.colors.series.clear();
    EXPECT_EQ(QJ_Figure().SetTheme(empty).SeriesColor(4), empty.colors.text);
}

// A translucent theme colour reaches the device with its alpha; the other pens stay opaque.
TEST(ThemeFigure, TranslucentThemeColoursAreDrawnTranslucent)
{
    QJ_Theme theme = QJ_Theme::Light();
    theme.colors.grid = QJ_BLACK.WithAlpha(40);
    theme.colors.text = QJ_NAVY.WithAlpha(200);
    QJ_Figure figure = Furnished();
    figure.SetTheme(theme);
    int translucent = 0;
    for (const QJ_Call &call : Recorded(figure)) {
        if (call.kind != QJ_CallKind::Pen) {
            continue;
        }
        if (call.ints[0] == Ref(QJ_BLACK) && call.ints.size() == 4) {
            EXPECT_EQ(call.ints[3], 40);
            ++translucent;
        } else if (call.ints[0] == Ref(QJ_NAVY) && call.ints.size() == 4) {
            EXPECT_EQ(call.ints[3], 200);
            ++translucent;
        } else {
            EXPECT_EQ(call.ints.size(), 3u) << "an opaque colour drawn translucent";
        }
    }
    EXPECT_GE(translucent, 2);
}

// The theme's marker size is the size of markers whose style leaves it to the figure.
TEST(ThemeFigure, TheThemesMarkerSizeSizesTheMarkers)
{
    const auto markerWidth = [](int themeSize) {
        QJ_Theme theme = QJ_Theme::Light();
        theme.markerSize = themeSize;
        QJ_Figure figure(300, 200);
        figure.SetTheme(theme).AddSeries("", {0, 1}, {0, 1}, QJ_SeriesKind::Points);
        QJ_RecordingDevice device;
        EXPECT_TRUE(figure.Draw(device).ok);
        int widest = 0;
        for (const QJ_Call &call : device.CallsOf(QJ_CallKind::Polygon)) {
            int low = call.ints[0];
            int high = call.ints[0];
            for (std::size_t i = 0; i < call.ints.size(); i += 2) {
                low = std::min(low, call.ints[i]);
                high = std::max(high, call.ints[i]);
            }
            // Only the markers are narrower than the plot.
            if (high - low < 100) {
                widest = std::max(widest, high - low);
            }
        }
        return widest;
    };
    const int chosen = markerWidth(0);
    EXPECT_GT(chosen, 0);
    EXPECT_GT(markerWidth(21), chosen + 8);
    EXPECT_EQ(markerWidth(21), markerWidth(21));
}

}  // namespace
