// A figure's look as one value: colours and fonts by role, line width, marker size and the dash
// patterns of series; four built-in themes, and the theme's text form (role = value lines).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/figure/qj_color.h"

// The colours of a figure's furniture and its series cycle, by the role they play.
struct QJ_ThemeColors {
    // The whole output, painted first; the legend box is filled with it too.
    QJ_Color background = QJ_WHITE;
    // The plot area; none lets the output's background show through (nothing more is painted).
    std::optional<QJ_Color> plotBackground = std::nullopt;
    // Titles, axis titles, legend entries and annotation texts.
    QJ_Color text = QJ_BLACK;
    // The subtitle, tick labels and the offset label of an axis.
    QJ_Color secondaryText = QJ_DARK_GREY;
    // The plot frame, the ticks and the arrows of annotations.
    QJ_Color axes = QJ_DARK_GREY;
    QJ_Color grid = QJ_Color::Rgb(222, 222, 222);
    QJ_Color minorGrid = QJ_Color::Rgb(240, 240, 240);
    QJ_Color zeroLines = QJ_GREY;
    QJ_Color legendFrame = QJ_Color::Rgb(190, 190, 190);
    // The colours series take in turn when the figure has none of its own; never empty in a
    // built-in theme (an empty cycle draws series in the text colour).
    std::vector<QJ_Color> series = {};

    friend bool operator==(const QJ_ThemeColors &, const QJ_ThemeColors &) = default;
};

// The fonts by role: one family, a pixel size per role. The subtitle takes the axis-title size,
// annotations the tick-label size; the title is bold. Sizes are held within minSize to maxSize
// when drawn.
struct QJ_ThemeFonts {
    static constexpr int minSize = 4;
    static constexpr int maxSize = 560;

    std::string family = "Liberation Sans";
    int title = 18;
    int axisTitle = 14;
    int tickLabel = 13;
    int legend = 13;

    // The sizes a figure font of one size gives: the tick labels and legend at that size (held
    // within 4 to 400), the title 1.4 times it, axis titles and subtitle 1.1 times, rounded.
    static QJ_ThemeFonts Scaled(std::string family, int size);

    friend bool operator==(const QJ_ThemeFonts &, const QJ_ThemeFonts &) = default;
};

// A dash pattern: lengths in pixels, on and off in turn, starting with a dash; empty is solid.
using QJ_DashPattern = std::vector<int>;

class QJ_Theme {
public:
    // The longest dash pattern and the longest dash or gap a theme keeps.
    static constexpr std::size_t maxDashCount = 8;
    static constexpr int maxDashLength = 256;
    static constexpr int maxLineWidth = 64;
    static constexpr int maxMarkerSize = 512;

    // The look figures have by default.
    static QJ_Theme Light();
    // Light text and lines on a dark grey background, series in light, saturated colours.
    static QJ_Theme Dark();
    // Black on white: every text and line at a contrast ratio of 7 or more against what it is drawn
    // on (the plot background for what lies inside the plot, the output background otherwise).
    static QJ_Theme HighContrast();
    // Greys for paper, the series in greys from black to mid grey, each series with its own dash
    // pattern so that series stay apart without colour.
    static QJ_Theme Print();
    // A built-in theme by its name: "light", "dark", "contrast" or "print"; none otherwise.
    static std::optional<QJ_Theme> Named(std::string_view name);
    // The names Named takes, in order, for messages.
    static const std::vector<std::string> &Names();

    QJ_ThemeColors colors;
    QJ_ThemeFonts fonts;
    // Width of series lines, 1 to maxLineWidth (kept for the series; their styles still give it).
    int lineWidth = 2;
    // Marker size in pixels, 0 to maxMarkerSize; 0 chooses one from the tick-label size.
    int markerSize = 0;
    // The dash pattern of series i is seriesDashes[i % size]; no patterns: every series solid. Kept
    // for the series, which are drawn solid for now.
    std::vector<QJ_DashPattern> seriesDashes = {};

    // The colour of series i in the cycle (the text colour when the cycle is empty).
    QJ_Color SeriesColor(int series) const;
    // The dash pattern of series i (empty: solid).
    QJ_DashPattern SeriesDash(int series) const;

    friend bool operator==(const QJ_Theme &, const QJ_Theme &) = default;
};

// The answer of reading a theme: the theme, or why not as "NAME:LINE: reason".
struct QJ_ThemeResult {
    std::optional<QJ_Theme> theme = std::nullopt;
    std::string error = {};
};

// The theme as text, one "role = value" line per role, every role written (colours as #rrggbb,
// or #rrggbbaa when translucent), starting from a comment line. Reading it gives the same theme.
std::string QJ_ThemeText(const QJ_Theme &theme);

// Reads a theme from text: lines of "role = value"; blank lines and lines whose first non-blank
// character is '#' are skipped; spaces around roles and values are ignored. Roles not given keep
// their values of Light. Colours are #rrggbb or #rrggbbaa (either letter case); "none" for the plot
// background; series is a list of colours separated by commas; series_dashes a list of patterns
// separated by ';', each a list of whole lengths in pixels separated by spaces ("solid" or an
// empty pattern for solid lines). An unknown role, a role given twice, a bad value or a value out
// of range is an error naming the source (name, a file name say) and line: "NAME:LINE: reason".
QJ_ThemeResult QJ_ParseTheme(std::string_view text, std::string_view name);
