// The built-in themes, the fonts a figure font gives, and a theme's series colours and dashes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "qj_divo/figure/qj_theme.h"

namespace {

// Builds the named themes and answers which colour and dash pattern a series gets. Light sets the
// palette and leaves the rest at QJ_Theme's defaults; the other themes start as a copy of Light
// and replace only what differs, so a change to Light reaches them wherever they do not override
// it. Series lookups wrap around the lists, which lets a short palette serve a figure with more
// series.
constexpr QJ_Color Hex(unsigned int rgb)
{
    return QJ_Color::Rgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb));
}

}  // namespace

// The size is held to 4 to 400 before the titles are derived from it, each rounded to the nearest
// pixel. Size 10 gives a title of 14, an axis title of 11, and 10 for tick labels and legend; size
// 2 counts as 4 and gives 6, 4 and 4.
QJ_ThemeFonts QJ_ThemeFonts::Scaled(std::string family, int size)
{
    const int held = std::clamp(size, 4, 400);
    QJ_ThemeFonts fonts;
    fonts.family = std::move(family);
    fonts.title = static_cast<int>(std::lround(held * 1.4));
    fonts.axisTitle = static_cast<int>(std::lround(held * 1.1));
    fonts.tickLabel = held;
    fonts.legend = held;
    return fonts;
}

QJ_Theme QJ_Theme::Light()
{
    QJ_Theme theme;
    // Distinct palette entries that read well on white, the first three those of the gallery's
    // bar charts.
    theme.colors.series = {QJ_BLUE,    QJ_ORANGE, QJ_TEAL,  QJ_RED,   QJ_PURPLE,     QJ_GOLD,
                           QJ_MAGENTA, QJ_NAVY,   QJ_GREEN, QJ_BROWN, QJ_SLATE_BLUE, QJ_DARK_CYAN};
    return theme;
}

// Fonts, line width and dashes stay as Light has them; only colours change.
QJ_Theme QJ_Theme::Dark()
{
    QJ_Theme theme = Light();
    QJ_ThemeColors &c = theme.colors;
    c.background = Hex(0x1E1E22);
    c.plotBackground = Hex(0x26262B);
    c.text = Hex(0xECECEC);
    c.secondaryText = Hex(0xC0C0C4);
    c.axes = Hex(0x9A9AA0);
    c.grid = Hex(0x3C3C44);
    c.minorGrid = Hex(0x313137);
    c.zeroLines = Hex(0x7C7C84);
    c.legendFrame = Hex(0x55555C);
    // Light, saturated colours that stand out on the dark plot.
    c.series = {Hex(0x4FA3E0), Hex(0xFF9F40), Hex(0x5CC96B), Hex(0xFF6B6B), Hex(0xB38CFF), Hex(0xE6C84B),
                Hex(0xFF85D5), Hex(0x4DD6D6), Hex(0xA6DD5C), Hex(0xD9A066), Hex(0x9E9EFF), Hex(0x6FD0B0)};
    return theme;
}

QJ_Theme QJ_Theme::HighContrast()
{
    QJ_Theme theme = Light();
    QJ_ThemeColors &c = theme.colors;
    c.text = QJ_BLACK;
    c.secondaryText = QJ_BLACK;
    c.axes = QJ_BLACK;
    c.grid = Hex(0x555555);
    c.minorGrid = Hex(0x555555);
    c.zeroLines = QJ_BLACK;
    c.legendFrame = QJ_BLACK;
    // Dark colours, each at a contrast of 7 or more on white.
    c.series = {Hex(0x0000B0), Hex(0xA00000), Hex(0x006000), Hex(0x700070), Hex(0x804000), Hex(0x005A5A), QJ_BLACK};
    theme.fonts.title = 20;
    theme.fonts.axisTitle = 16;
    theme.fonts.tickLabel = 15;
    theme.fonts.legend = 15;
    theme.lineWidth = 3;
    return theme;
}

QJ_Theme QJ_Theme::Print()
{
    QJ_Theme theme = Light();
    QJ_ThemeColors &c = theme.colors;
    c.secondaryText = Hex(0x333333);
    c.axes = Hex(0x333333);
    c.grid = Hex(0xCCCCCC);
    c.minorGrid = Hex(0xE6E6E6);
    c.zeroLines = Hex(0x666666);
    c.legendFrame = Hex(0x999999);
    // The greys and the dash patterns below are both six long, so a grey keeps its pattern when
    // the lists wrap: series 6 looks like series 0 again.
    c.series = {QJ_BLACK, Hex(0x5A5A5A), Hex(0x8A8A8A), Hex(0x2D2D2D), Hex(0x707070), Hex(0x454545)};
    // Six patterns for the six greys: solid, dashes, dots, dash-dot, long dashes, dash pairs.
    theme.seriesDashes = {{}, {8, 4}, {2, 3}, {8, 3, 2, 3}, {14, 4}, {4, 2, 4, 6}};
    return theme;
}

// These names must match the ones Named compares with, or a listed theme could not be obtained.
const std::vector<std::string> &QJ_Theme::Names()
{
    static const std::vector<std::string> names = {"light", "dark", "contrast", "print"};
    return names;
}

// The match is exact, including case; an unknown name gives no theme.
std::optional<QJ_Theme> QJ_Theme::Named(std::string_view name)
{
    if (name == "light") {
        return Light();
    }
    if (name == "dark") {
        return Dark();
    }
    if (name == "contrast") {
        return HighContrast();
    }
    if (name == "print") {
        return Print();
    }
    return std::nullopt;
}

QJ_Color QJ_Theme::SeriesColor(int series) const
{
    // An empty palette falls back to the text colour, which also keeps the modulo below from
    // dividing by zero.
    if (colors.series.empty()) {
        return colors.text;
    }
    // Negative numbers count as series 0. With twelve colours, series 13 takes the entry at index
    // 1.
    const std::size_t index = static_cast<std::size_t>(series < 0 ? 0 : series);
    return colors.series[index % colors.series.size()];
}

QJ_DashPattern QJ_Theme::SeriesDash(int series) const
{
    // Without patterns every series gets the empty pattern, which stands for a solid line.
    if (seriesDashes.empty()) {
        return {};
    }
    const std::size_t index = static_cast<std::size_t>(series < 0 ? 0 : series);
    return seriesDashes[index % seriesDashes.size()];
}
