// The command line of qj_plot: what to read, which columns, what to draw and where to write it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qj_divo/figure/qj_color_map.h"
#include "qj_divo/figure/qj_figure_types.h"
#include "qj_divo/figure/qj_theme.h"
#include "qj_divo/scales/qj_label_format.h"
#include "qj_divo/scales/qj_time_zone.h"

enum class QJ_PlotKind {
    Line,
    Points,
    LinePoints,
    Bars,
    Stacked,
    Bars3D,
    Stacked3D,
    Area,
    StackedArea,
    Steps,
    Stems,
    Heatmap,
    Histogram2D,
    Pie,
    HBars,
    HStacked,
    Histogram,
    Box,
};
enum class QJ_PlotLegend { Auto, None, Inside, Outside };

// A reference line asked for with --hline or --vline: its value (a number, or an ISO date's day
// number) and label.
struct QJ_PlotReference {
    double value = 0;
    std::string label;
};

struct QJ_PlotOptions {
    std::string input = "-";           // a path, or "-" for standard input
    std::vector<std::string> outputs;  // .png, .svg or .pdf paths, one drawing written to each
    QJ_PlotKind kind = QJ_PlotKind::Line;
    std::string x = "1";
    bool xGiven = false;         // -x was given: for hist and box the x column is then no sample
    std::vector<std::string> y;  // empty: every column but x
    int width = 800;
    int height = 600;
    std::string title;
    std::string xLabel;  // empty: the x column's name
    std::string yLabel;  // empty: the series' name when there is one
    bool logX = false;
    bool logY = false;
    bool symLogY = false;   // even within ±1, logarithmic beyond: values of either sign
    bool reverseX = false;  // high values at the left, or at the bottom
    bool reverseY = false;
    QJ_TimeZone timeZone;    // of a date x column (default UTC)
    QJ_LabelFormat xFormat;  // the axes' tick label formats (default: the axes' own)
    QJ_LabelFormat yFormat;
    QJ_PlotLegend legend = QJ_PlotLegend::Auto;
    std::optional<char> delimiter;
    bool header = true;
    bool aliased = false;
    std::vector<std::string> band;         // none, or the lower and upper columns filled between
    std::vector<std::string> yerr;         // none, one column of amounts either way, or lower and upper
    bool labels = false;                   // each bar's value at its end
    std::vector<QJ_PlotReference> hlines;  // across the plot at y values
    std::vector<QJ_PlotReference> vlines;  // across the plot at x values
    std::optional<QJ_Theme> theme;         // none: the figure's own look
    // Values in colour: a heatmap's layout (a matrix rather than x, y, value rows), the columns
    // colouring and sizing points, the map, its fixed range, the colour bar and a Log10 norm.
    bool matrix = false;
    std::string colorBy;
    std::string sizeBy;
    QJ_ColorMap colorMap = QJ_ColorMap::Viridis();
    std::optional<std::pair<double, double>> colorLimits;
    QJ_ColorBarPlace colorBar = QJ_ColorBarPlace::Right;
    bool logColor = false;
    int bins = 0;  // histogram bins (each way of a 2-D one); 0 chooses them
    // Panels: one per distinct value of the facet column (when named), or one per y column.
    std::string facet;
    bool panels = false;
    int columns = 0;     // panels side by side; 0: near-square
    bool freeY = false;  // facets keep their own y axes
    bool help = false;
    bool version = false;
};

// What the command line asked for, or why it cannot be read.
struct QJ_PlotCommand {
    bool ok = false;
    std::string error;  // a usage error: one line, without the program's name
    QJ_PlotOptions options;
};

// Reads the arguments after the program's name.
QJ_PlotCommand QJ_ParsePlotCommand(const std::vector<std::string> &arguments);

// The largest width and height accepted, in pixels.
inline constexpr int QJ_PLOT_MAX_SIDE = 10000;

// Without -y, the most y columns drawn: the first ones but x. A wider table draws these with a note
// on standard error naming how many were left out, and its other columns cost nothing.
inline constexpr std::size_t QJ_PLOT_MOST_DEFAULT_Y = 1000;

// The most panels one picture holds.
inline constexpr int QJ_PLOT_MAX_PANELS = 400;

// The one-line usage and the full help text.
extern const char *const QJ_PLOT_USAGE;
extern const char *const QJ_PLOT_HELP;
