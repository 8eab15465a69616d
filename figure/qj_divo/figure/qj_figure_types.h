// The value types a figure is described with: sides, series kinds and styles, legend places,
// annotations, fonts and rectangles.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qj_divo/figure/qj_color.h"
#include "qj_divo/figure/qj_values.h"

// How a series is drawn.
enum class QJ_SeriesKind {
    Line,           // a line through the points
    Points,         // a marker at every point
    LinePoints,     // both
    Bars,           // grouped bars: the bar series of a category side by side, centred on it
    StackedBars,    // stacked bars centred on their category, negative values hanging below zero
    Bars3D,         // grouped bars drawn as boxes
    StackedBars3D,  // stacked boxes
    Area,           // the line, and the region between it and the baseline filled
    StackedArea,    // areas stacked on each other value by value, negative values hanging below zero
    Band,           // the region between two columns filled (QJ_Figure::FillBetween)
    Steps,          // a line of level steps between the points (QJ_SeriesStyle::step says where they change)
    Stems,          // a line from the baseline to each point, and its marker
    Heatmap,        // a grid of cells coloured by value (QJ_Figure::AddHeatmap)
    HBars,          // grouped bars lying along the x axis, their categories on the y axis (left or right)
    HStackedBars,   // stacked bars lying along the x axis, negative values reaching left of zero
    Pie,            // one slice per value in a circle, labelled outside with its share (QJ_PieStyle)
    Histogram,      // bars over the bins of the raw values y (QJ_Figure::AddHistogram)
    Box,            // a box plot of the raw values y, one box per category x (QJ_Figure::AddBoxPlot)
};

// Where the line of a Steps series changes level.
enum class QJ_StepChange {
    AfterPoint,  // each value holds from its point to the next one, where the line changes
    AtPoint,     // each value holds from the point before it, changing at its own point
    Midway,      // each value holds from midway after the point before to midway before the next
};

// What a kind draws, for code that handles series of any kind (viewers, file writers).
struct QJ_SeriesKindTraits {
    bool line = false;     // joins the points in order with a line (reduced per pixel column when dense)
    bool markers = false;  // a marker at every point
    bool bars = false;     // a bar per value, placed with the other bar series of its x axis
    bool fill = false;     // a filled region (areas, bands)
    // Each point drawn on its own or joined to the next by a straight segment: the points of an x
    // range alone draw that range (a viewer may cut a series to what it shows).
    bool pointwise = false;
    // Plotted against axes; a figure whose series all draw without them (pies) has no axes, frame,
    // grid or zero lines, and gives its plot area to the series.
    bool axes = true;
};
QJ_SeriesKindTraits QJ_TraitsOf(QJ_SeriesKind kind);

// The four sides of the plot area: an axis, its ticks and its title on each.
enum class QJ_AxisSide { Bottom, Left, Top, Right };

// The figures a marker can have (the point figures of QJ_StandardMarker).
enum class QJ_MarkerShape {
    Square,
    Hexagon,
    Triangle,
    Star,
    Star6,
    Plus,
    Cross,
    Diamond,
    OpenTriangle,
    OpenSquare,
    OpenHexagon,
    ArrowUp,
    ArrowDown,
    Pixel,
};

// Where the legend goes.
enum class QJ_LegendPlace {
    Auto,  // Best when some series has a name, else None
    None,
    Best,  // the inside corner covering the fewest data points; outside right when every corner covers some
    UpperRight,
    UpperLeft,
    LowerLeft,
    LowerRight,
    OutsideRight,
    OutsideBottom,
};

// Where the colour bar of a figure with values in colour goes (QJ_Figure::SetColorBar).
enum class QJ_ColorBarPlace {
    Right,   // beside the plot area, upright, its values rising upwards
    Bottom,  // below the axis texts, its values rising to the right
    None,
};

// Which grid lines cross the plot area.
enum class QJ_Grid { None, Major, MajorAndMinor };

// How a Pie series is cut and holed.
struct QJ_PieStyle {
    // The hole of a donut as a fraction of the radius, from 0 (a pie) to below 1.
    double innerRadius = 0;
    // Slices below this fraction of the total (0 to 1) are merged into one slice, last, named
    // otherName (one small slice alone stays as it is).
    double mergeBelow = 0;
    std::string otherName = "Other";
};

// How one series looks. Every field has a default that gives a good chart.
struct QJ_SeriesStyle {
    // The line, marker and bar colour; by default the next colour of the figure's series colours.
    std::optional<QJ_Color> color = std::nullopt;
    QJ_MarkerShape marker = QJ_MarkerShape::Square;
    // Marker size in pixels; 0 chooses one from the font size.
    int markerSize = 0;
    int lineWidth = 2;
    // One colour per point for Points and LinePoints (a point without one takes the series colour
    // of point 0's style); the legend shows the series colour.
    std::vector<QJ_Color> pointColors = {};
    // Where areas and stems start (their other end is the value); on a Log10 axis, which cannot
    // show 0, the plot's bottom edge.
    double baseline = 0;
    // Where the line of a Steps series changes level.
    QJ_StepChange step = QJ_StepChange::AfterPoint;
    QJ_PieStyle pie = {};
    // The axes the series is plotted against.
    QJ_AxisSide xAxis = QJ_AxisSide::Bottom;
    QJ_AxisSide yAxis = QJ_AxisSide::Left;
    // Bar kinds: each bar's value written at its end, outside the bar or, where there is no room
    // there, inside it; a label that would overlap another, a bar, the legend or another text is
    // left out.
    bool valueLabels = false;
};

// Markers sized by value (QJ_Figure::SizeBy): a point's marker is minSize pixels at the smallest
// finite value and maxSize at the largest, in proportion to the value between them (all minSize
// when the values are equal); a point whose value is not finite keeps the series' marker size.
struct QJ_SizeBy {
    static constexpr int defaultMin = 4;
    static constexpr int defaultMax = 24;
    QJ_Values values = {};
    int minSize = defaultMin;
    int maxSize = defaultMax;
};
// The marker size of each point (fallback for a point without a finite value).
std::vector<int> QJ_MarkerSizes(const QJ_SizeBy &sizes, int fallback);

// Error bars of a series: for each point, how far below and above its y value (and left and right
// of its x value) the bar reaches, in data units. An empty column draws no bars on that side; a
// missing (NaN) or negative amount draws none for that point. The view includes the bars' ends.
struct QJ_ErrorBars {
    QJ_Values yLower = {};
    QJ_Values yUpper = {};
    QJ_Values xLower = {};
    QJ_Values xUpper = {};
    // Cap width in pixels: 0 chooses one from the font size; negative draws no caps.
    int cap = 0;

    // The same amount below and above each y value.
    static QJ_ErrorBars Y(QJ_Values amounts) { return {amounts, amounts, {}, {}}; }
    static QJ_ErrorBars Y(QJ_Values lower, QJ_Values upper) { return {std::move(lower), std::move(upper), {}, {}}; }
    // The same amount left and right of each x value.
    static QJ_ErrorBars X(QJ_Values amounts) { return {{}, {}, amounts, amounts}; }
    bool Empty() const { return yLower.empty() && yUpper.empty() && xLower.empty() && xUpper.empty(); }
};

// A line across the plot area at a value of one axis (from == to), or a band between two values
// (a span): a threshold, a target, a period of interest. Its label stands inside the plot area at
// its end: a horizontal line's above it at the right, a vertical line's or span's at the top.
struct QJ_Reference {
    QJ_AxisSide side = QJ_AxisSide::Left;  // the axis whose values from and to are
    double from = 0;
    double to = 0;
    std::string label = {};
    // By default a mid grey for lines and a light grey for spans.
    std::optional<QJ_Color> color = std::nullopt;
};

// A text at a data point of the bottom and left axes, optionally with an arrow from the text to the
// point.
struct QJ_Annotation {
    double x = 0;
    double y = 0;
    std::string text = {};
    bool arrow = false;
};

// The text font of a figure: one proportional face, its size in pixels for tick labels and legend
// entries; titles are larger (title 1.4 times, subtitle and axis titles 1.1 times).
struct QJ_FigureFont {
    std::string face = "Liberation Sans";
    int size = 13;
};

// A rectangle of device pixels: columns left to right - 1, rows top to bottom - 1.
struct QJ_Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Empty() const { return right <= left || bottom <= top; }
    // True when the two rectangles share a pixel.
    constexpr bool Overlaps(const QJ_Rect &other) const
    {
        return !Empty() && !other.Empty() && left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
    // True when every pixel of other lies in this rectangle.
    constexpr bool Contains(const QJ_Rect &other) const
    {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    friend constexpr bool operator==(const QJ_Rect &, const QJ_Rect &) = default;
};
