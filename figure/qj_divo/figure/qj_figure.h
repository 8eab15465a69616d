// The figure: a finished chart for one output size. It holds its data and texts, lays out the
// plot area, titles, axes and legend itself, and draws through the drawing object and QJ_Chart on
// any device context.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qj_divo/device/device_context.h"
#include "qj_divo/figure/qj_color.h"
#include "qj_divo/figure/qj_figure_layout.h"
#include "qj_divo/figure/qj_figure_types.h"
#include "qj_divo/figure/qj_heatmap.h"
#include "qj_divo/figure/qj_series_statistics.h"
#include "qj_divo/figure/qj_theme.h"
#include "qj_divo/figure/qj_values.h"
#include "qj_divo/scales/qj_scale.h"

// One series as the figure keeps it: its values are shared with every copy of the figure.
struct QJ_Series {
    std::string name = {};
    QJ_Values x = {};
    QJ_Values y = {};
    // The upper edge of a Band (y is its lower edge); empty for other kinds.
    QJ_Values y2 = {};
    QJ_SeriesKind kind = QJ_SeriesKind::Line;
    QJ_SeriesStyle style = {};
    // Error bars at the points (SetErrorBars); empty for none.
    QJ_ErrorBars errors = {};
    // The cells of a Heatmap and how they are drawn (AddHeatmap); empty for other kinds.
    QJ_HeatCells cells = {};
    QJ_HeatmapStyle heatmap = {};
    // Points coloured by value (ColorBy): one value per point and how they take colours; empty
    // for none.
    QJ_Values colorValues = {};
    QJ_ValueColoring coloring = {};
    // Points sized by value (SizeBy); empty for none.
    QJ_SizeBy sizes = {};
    // The bins of a Histogram and the shape of a Box series; other kinds ignore them.
    QJ_HistogramOptions histogram = {};
    QJ_BoxOptions box = {};
};

// The data point of a series nearest a pixel (QJ_Figure::Nearest).
struct QJ_NearestPoint {
    int series = 0;
    std::size_t index = 0;  // of the point in the series
    double x = 0;           // its values
    double y = 0;
    double distance = 0;  // from the pixel, in pixels (0 inside a bar)
};

// A figure is a value: copy it, change the copy, draw either. Setters return the figure, so a
// chart reads as one statement:
//
//     QJ_Figure figure(640, 400);
//     figure.SetTitle("Rainfall").SetAxisTitle(QJ_AxisSide::Left, "mm")
//           .SetCategories({"Jan", "Feb", "Mar"})
//           .AddSeries("2023", {31, 12, 40}, QJ_SeriesKind::Bars)
//           .AddSeries("2024", {22, -8, 35}, QJ_SeriesKind::Bars);
//     QJ_DrawResult result = figure.Draw(device);
//
// Layout. Every text is measured through the device it is drawn on (tick labels after the axes are
// computed for the plot size, titles, legend entries), and the margins are sized so that no text
// leaves the output and no two texts overlap. Axes are computed for the plot size the margins leave;
// when the tick labels then need more room the margins grow and the axes are computed again (margins
// only grow, and the layout stops after a pass that did not grow them; four passes at most). When
// the output is too small for everything, parts are left out in this order until the plot area is
// at least twice the font size each way: an inside legend, the subtitle, the axis titles, then the
// title and the tick labels; the layout says what was left out (QJ_FigureLayout::dropped). An
// outside legend that does not fit moves inside first. Texts longer than their room (a title wider
// than the output) end in "…".
//
// Scales. Every side has a scale kind (Linear by default). Values map by the kind: Log10 axes map
// log10(value), and values <= 0 on them are missing points (gaps in lines); Category axes put
// category i at the centre of the i-th slot; Calendar axes take calendar day numbers with the time
// of day as the fraction (QJ_ParseIsoDateTime reads ISO dates). Series plot against the bottom and
// left axes unless their style names the top or right one; a top or right axis that is shown but
// has no series of its own repeats the bottom or left one.
//
// Bars. Bar series are placed by the figure: in each category (on a numeric x axis, at each x value,
// the slot being the smallest distance between x values) the grouped bar series stand side by side
// in series order, left to right, whatever their signs, the group centred on the category; stacked
// series form one stack centred on the category, positive values stacked upwards from zero and
// negative ones downwards, in series order. A figure with both has the stack after the grouped bars.
// Bars rise from zero on linear axes and from the bottom of the plot on Log10 axes; the y view always
// includes zero for bars on a linear axis. 3-D bars take the same footprint, front face and depth.
// Horizontal bars (HBars, HStackedBars) are the same bars turned: their x values are categories on
// the series' y axis (SetCategories(Left, ...)), group members run top to bottom, and their values
// lie along the x axis from zero. A series style's valueLabels writes each drawn bar's value at its
// end (QJ_TextRole::ValueLabel).
// On a device that only draws, a bar that the later bars in its columns cover whole is left out
// (flat bars always, 3-D bars when aliased): the same pixels, at a cost that follows what the plot
// shows rather than the number of rows.
//
// Pies: a Pie series is drawn alone, without axes, frame, grid, zero lines or axis titles; its
// values are the slices' sizes, named by the categories of its x axis, laid out as qj_pie_layout.h
// says in the plot area and labelled beside the circle (QJ_TextRole::SliceLabel). Its slices name
// themselves, so it has no legend entry.
// Histograms and box plots take raw values (AddHistogram, AddBoxPlot): their bins, bars, quartiles
// and violins are computed once per drawing, for every such series of an x axis together. A
// histogram's x extent is its edges and its y extent 0 to its highest bar; a box's slot is one
// category wide. Nearest answers a histogram bar's bin index, the bin's centre and the bar's height,
// and a box's index among the series' boxes, its category and its median.
//
// Legend: one entry per named series, in series order, each with a swatch drawn as the series is
// (its marker, its line, its flat or 3-D bar). QJ_LegendPlace::Best (what Auto gives when some
// series has a name) takes the inside corner (upper right, upper left, lower left, lower right, the
// first on a tie) that covers the fewest data points (points, bars and line segments); when every
// corner covers some, the legend goes outside on the right, else below, else into the best corner.
//
// Ranges. Data may span the doubles up to the largest: views wider than the largest double are
// mapped in halves, so the axis spreads its ticks and the series over the plot area. The room left
// beyond the data keeps a calendar axis inside the calendar (day 1 to the end of 9999-12-31), so
// every date it holds draws. Values far outside a fixed view have pixels at the ends of the int
// range; bars wider than the plot (a narrow view) cover it. A fixed view on a category axis labels
// the categories for the length they take in it (fewer labels when it shows many per pixel).
//
// Theme: the colours and fonts of the furniture come from the figure's theme (QJ_Theme::Light
// unless SetTheme gives another): backgrounds, texts, frame and ticks, grid, zero lines, legend
// frame, annotation texts and arrows, and the series cycle. Translucent theme colours are drawn
// translucent.
//
// Drawing: the whole output is painted in the background colour first (and the plot area in the
// theme's plot background, when it has one); then the grid at the major
// ticks (by default), the zero lines where zero lies inside a linear view, the series, the axes with
// ticks and labels, the titles, the annotations and the legend. Data outside a fixed view (SetView)
// are not drawn: lines are cut at the plot edge. On a device that only draws (ObservesCalls false),
// a line with more than QJ_ReducedPointsPerColumn points per pixel column is reduced to the points
// its columns show (QJ_ReduceLine) before it is drawn: the same pixels, at a cost that follows the
// plot's width; a line in per-point colours is drawn whole.
//
// Errors are answers: Draw and Check name the first problem (a size outside 1 to maxSize, a series
// whose x and y counts differ, a view with equal or non-finite ends) and Draw then draws nothing.
class QJ_Figure {
public:
    static constexpr int maxSize = 32767;

    // An output of width x height pixels.
    QJ_Figure(int width = 640, int height = 480);

    QJ_Figure &SetSize(int width, int height);
    // The title and an optional subtitle, centred at the top; "\n" starts a new line.
    QJ_Figure &SetTitle(std::string title, std::string subtitle = {});
    // The title of one axis, centred along its side; on the left and right sides it is vertical,
    // reading bottom to top (the one direction the devices turn text). An empty text removes it.
    QJ_Figure &SetAxisTitle(QJ_AxisSide side, std::string text);
    QJ_Figure &SetScale(QJ_AxisSide side, QJ_ScaleKind kind);
    // The categories of the bottom axis (which becomes a Category axis): series x values 0 to N - 1
    // are the categories in order.
    QJ_Figure &SetCategories(std::vector<std::string> names);
    QJ_Figure &SetCategories(QJ_AxisSide side, std::vector<std::string> names);
    // A fixed visible range for one axis (zoom), in data units; ClearView goes back to the data. A
    // view given high to low (SetView(side, 10, 0)) shows [0, 10] reversed, as SetReversed does.
    QJ_Figure &SetView(QJ_AxisSide side, double min, double max);
    // Whether an axis runs from high to low: high values at the left (bottom, top axes) or at the
    // bottom (left, right axes). Series, grid, ticks, bars and the layout's pixels all follow.
    QJ_Figure &SetReversed(QJ_AxisSide side, bool reversed = true);
    QJ_Figure &ClearView(QJ_AxisSide side);
    // How the tick labels of one axis are written (QJ_LabelFormat; the default is the axis' own): a
    // number format on numeric axes, a date pattern on calendar axes, none on category axes. A
    // format that does not suit the axis' kind is an error of Draw and Check.
    QJ_Figure &SetLabelFormat(QJ_AxisSide side, QJ_LabelFormat format);
    // The time zone of a calendar axis, by its IANA name ("Europe/Berlin"; "UTC", the default):
    // ticks at local midnights, labels in local time, the data still UTC day numbers. An unknown
    // name is answered with the reason and changes nothing.
    std::optional<std::string> SetTimeZone(QJ_AxisSide side, std::string_view zone);
    QJ_Figure &SetTimeZone(QJ_AxisSide side, QJ_TimeZone zone);
    // Whether the axis of a side is drawn; the bottom and left ones are, the top and right ones
    // are shown when asked for or when some series uses them.
    QJ_Figure &ShowAxis(QJ_AxisSide side, bool shown = true);
    // Whether the tick labels (and offset label) of a side's axis are drawn; on by default. The
    // axis and its ticks are drawn all the same (panels of a grid sharing an axis leave them out).
    QJ_Figure &ShowTickLabels(QJ_AxisSide side, bool shown = true);
    // Margins of at least these pixels between the output's sides and the plot area, indexed by
    // QJ_AxisSide (0 each by default: as the texts need). The layout still grows a margin its texts
    // need; panels of a grid take their row's and column's largest so their plot areas line up.
    QJ_Figure &SetMinimumMargins(std::array<int, 4> margins);
    QJ_Figure &SetLegend(QJ_LegendPlace place);
    QJ_Figure &SetGrid(QJ_Grid grid);
    // Lines through zero across the plot area (on by default).
    QJ_Figure &SetZeroLines(bool shown);
    // Smooth edges for the outputs made from this figure (on by default); off gives aliased,
    // pixel-exact pictures. Devices that have no choice ignore it.
    QJ_Figure &SetAntialias(bool on);
    // The font of every text: its face, and the theme's sizes by role as this size gives them
    // (QJ_ThemeFonts::Scaled).
    QJ_Figure &SetFont(QJ_FigureFont font);
    // The theme's background colour.
    QJ_Figure &SetBackground(QJ_Color color);
    // The colours series take in turn when their style names none; without them the theme's cycle.
    QJ_Figure &SetSeriesColors(std::vector<QJ_Color> colors);
    // The colours, fonts and sizes of the furniture and the series cycle, all at once (the series
    // colours of SetSeriesColors and of series styles still come first). The theme's marker size
    // sizes the markers whose style leaves it 0; its line width and dash patterns are kept with it
    // (series lines do not take them yet).
    QJ_Figure &SetTheme(QJ_Theme theme);

    // Adds a series. The figure holds its values without copying them when they are moved in
    // (std::move of a vector), handed over as a std::shared_ptr<const std::vector<double>>, or
    // another series' QJ_Values (several series on one x column); an lvalue vector is copied once.
    // Copies of the figure share the values.
    QJ_Figure &AddSeries(std::string name, QJ_Values x, QJ_Values y, QJ_SeriesKind kind = QJ_SeriesKind::Line,
                         QJ_SeriesStyle style = {});
    // A series as another figure holds it (Series()), its values shared.
    QJ_Figure &AddSeries(QJ_Series series);
    // A series at x = 0, 1, 2, ...: the categories of a Category axis.
    QJ_Figure &AddSeries(std::string name, QJ_Values y, QJ_SeriesKind kind = QJ_SeriesKind::Line,
                         QJ_SeriesStyle style = {});
    // A band: the region between lower and upper over x filled in a tint of the series colour (a
    // confidence interval under a line). Drawn where x and both edges are present; a missing
    // value splits the band.
    QJ_Figure &FillBetween(std::string name, QJ_Values x, QJ_Values lower, QJ_Values upper, QJ_SeriesStyle style = {});
    // A histogram of the raw values (NaN and infinities left out): bars over bins shared with the
    // other histogram series of its x axis, adjacent without gaps, rising from 0 (see
    // QJ_HistogramOptions). The bins are found once per drawing; bins that cannot be made (a
    // sample without finite values, edges at fault) are the drawing's error.
    QJ_Figure &AddHistogram(std::string name, QJ_Values values, QJ_HistogramOptions options = {},
                            QJ_SeriesStyle style = {});
    // A box plot of the raw values: one box at a category slot of its own (the box series without
    // categories of an x axis take slots 0, 1, 2, ... in series order), or with categories (one
    // per value, x values of the axis) one box per category, the box series with categories of an
    // axis side by side in each slot as grouped bars are. SetCategories names the slots.
    QJ_Figure &AddBoxPlot(std::string name, QJ_Values values, QJ_BoxOptions options = {}, QJ_SeriesStyle style = {});
    QJ_Figure &AddBoxPlot(std::string name, QJ_Values categories, QJ_Values values, QJ_BoxOptions options = {},
                          QJ_SeriesStyle style = {});
    QJ_Figure &ClearSeries();
    // A heatmap: the cells (QJ_MatrixCells, QJ_TableCells, QJ_BinCells) against the bottom and
    // left axes, each filled in its value's colour; missing cells are left empty (what lies
    // beneath shows). Up to QJ_HeatmapVectorCells cells are drawn as rectangles; more as one
    // image of the plot's pixels (each pixel the cell under its centre, missing cells in the
    // plot's background), so a matrix of millions of cells costs what the plot shows. The view
    // takes in every cell's edges. The figure's colour bar shows the first heatmap's (or coloured
    // points') colours.
    QJ_Figure &AddHeatmap(std::string name, QJ_HeatCells cells, QJ_HeatmapStyle style = {});
    // A matrix heatmap with named rows and columns: rows x columns values row by row, the first
    // row at the top; the column names become the bottom axis' categories and the row names the
    // left axis' (both may be empty: the axes stay as they are). An error leaves the figure as it
    // was and answers the reason.
    std::string AddMatrix(std::string name, std::span<const double> values, int columns, int rows,
                          std::vector<std::string> columnNames = {}, std::vector<std::string> rowNames = {},
                          QJ_HeatmapStyle style = {});
    // A two-dimensional histogram of the points (x, y): their bins over grid (QJ_Bin2D) as a
    // heatmap; bins without points are empty when empty is true. An error (QJ_Bin2D's) leaves the
    // figure as it was and answers the reason.
    std::string AddHistogram2D(std::string name, std::span<const double> x, std::span<const double> y,
                               const QJ_BinGrid &grid, QJ_BinMeasure measure = QJ_BinMeasure::Count,
                               QJ_HeatmapStyle style = {}, bool empty = true);
    // Colours the points of series index by values (one per point) through coloring: its markers
    // take the colours (QJ_SeriesStyle::pointColors), a point without a colour keeps the series
    // colour, and the colour bar shows the map. Check names a count other than the points'.
    QJ_Figure &ColorBy(std::size_t series, QJ_Values values, QJ_ValueColoring coloring = {});
    // Sizes the markers of series index by values (one per point): see QJ_SizeBy.
    QJ_Figure &SizeBy(std::size_t series, QJ_Values values, int smallest = QJ_SizeBy::defaultMin,
                      int largest = QJ_SizeBy::defaultMax);
    // Where the colour bar goes, and its title. It is drawn when some series has values in
    // colour; its ticks are chosen as an axis' are, for its length.
    QJ_Figure &SetColorBar(QJ_ColorBarPlace place, std::string title = {});

    // Error bars for series index (in the order added; a bar series gets them at each bar's centre
    // and end). Each column given must have one amount per point (Check says which does not). An
    // index without a series changes nothing.
    QJ_Figure &SetErrorBars(std::size_t series, QJ_ErrorBars errors);
    // A text at (x, y) in data units of the bottom and left axes; with arrow the text stands off up
    // and to the right and an arrow points at (x, y). The text is kept inside the plot area (on the
    // side of a point beyond it), and the arrow to a point beyond it starts at its edge; where the
    // plot area is lower than the text, it is left out.
    QJ_Figure &Annotate(double x, double y, std::string text, bool arrow = false);

    // A line across the plot area at value of the side's axis (Left or Right: a horizontal line,
    // Bottom or Top: a vertical one), with an optional label; the view includes the value. A value
    // the axis cannot show (not finite, or not above 0 on Log10) draws nothing.
    QJ_Figure &AddReferenceLine(QJ_AxisSide side, double value, std::string label = {},
                                std::optional<QJ_Color> color = std::nullopt);
    // A band across the plot area between two values of the side's axis (a period on a calendar
    // axis, a tolerance), beneath the series; its label at the top (vertical) or right (horizontal).
    QJ_Figure &AddSpan(QJ_AxisSide side, double from, double to, std::string label = {},
                       std::optional<QJ_Color> color = std::nullopt);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Antialias() const { return antialias_; }
    QJ_Color Background() const { return theme_.colors.background; }
    const QJ_Theme &Theme() const { return theme_; }
    const std::vector<QJ_Series> &Series() const { return series_; }
    const std::vector<QJ_Annotation> &Annotations() const { return annotations_; }
    const std::vector<QJ_Reference> &References() const { return references_; }
    const std::string &Title() const { return title_; }
    const std::string &Subtitle() const { return subtitle_; }
    const std::string &AxisTitle(QJ_AxisSide side) const { return axisTitles_[Index(side)]; }
    QJ_ScaleKind Scale(QJ_AxisSide side) const { return scales_[Index(side)]; }
    const std::vector<std::string> &Categories(QJ_AxisSide side) const { return categories_[Index(side)]; }
    std::optional<std::pair<double, double>> View(QJ_AxisSide side) const { return views_[Index(side)]; }
    const QJ_LabelFormat &LabelFormat(QJ_AxisSide side) const { return labelFormats_[Index(side)]; }
    // Reversed by SetReversed or by a view given high to low.
    bool Reversed(QJ_AxisSide side) const;
    const QJ_TimeZone &TimeZone(QJ_AxisSide side) const { return timeZones_[Index(side)]; }
    bool AxisShown(QJ_AxisSide side) const;
    bool TickLabelsShown(QJ_AxisSide side) const { return tickLabels_[Index(side)]; }
    const std::array<int, 4> &MinimumMargins() const { return minimumMargins_; }
    QJ_LegendPlace Legend() const { return legend_; }
    QJ_ColorBarPlace ColorBarPlace() const { return colorBarPlace_; }
    const std::string &ColorBarTitle() const { return colorBarTitle_; }
    QJ_Grid Grid() const { return grid_; }
    bool ZeroLines() const { return zeroLines_; }
    const QJ_FigureFont &Font() const { return font_; }
    // What the figure shows, in words, for readers that cannot see it: its title, each series' name,
    // kind and number of values, and each shown axis' title and data range (dates on calendar
    // axes, the first and last category on category axes). SVG outputs carry it as <desc> (the
    // title as <title>), PDF outputs as their subject (and title).
    std::string Description() const;
    // The colour series i is drawn in.
    QJ_Color SeriesColor(int series) const;

    // The first problem that keeps the figure from being drawn at its size (or at width x height),
    // or nothing.
    std::optional<std::string> Check() const { return Check(width_, height_); }
    std::optional<std::string> Check(int width, int height) const;
    // Lays out and draws on the device, at the figure's size or at width x height (a window that
    // was resized). The answer says what was drawn (the layout) or why not.
    QJ_DrawResult Draw(QJ_DeviceContext &device) const;
    QJ_DrawResult Draw(QJ_DeviceContext &device, int width, int height) const;
    // The layout, measured on the device (nothing is drawn): plot area, views and ticks of every
    // axis, text boxes; a viewer turns pointer pixels into data with it. A figure that Check
    // rejects gives an empty layout of the size asked for.
    QJ_FigureLayout Layout(QJ_DeviceContext &measuringDevice) const;
    QJ_FigureLayout Layout(QJ_DeviceContext &measuringDevice, int width, int height) const;

    // The data point nearest the pixel (px, py) of a drawing with this layout (as Draw or Layout
    // answered it), within radius pixels: lines and points by their points, bars by their bars;
    // the earlier series on a tie. Nothing when no point lies that near. A rising x column is
    // searched by value, so a hover over a million points costs a binary search.
    std::optional<QJ_NearestPoint> Nearest(const QJ_FigureLayout &layout, double px, double py,
                                           double radius = 8) const;

private:
    static constexpr int Index(QJ_AxisSide side) { return static_cast<int>(side); }

    int width_;
    int height_;
    std::string title_;
    std::string subtitle_;
    std::array<std::string, 4> axisTitles_;
    std::array<QJ_ScaleKind, 4> scales_;
    std::array<std::vector<std::string>, 4> categories_;
    std::array<std::optional<std::pair<double, double>>, 4> views_;
    std::array<QJ_LabelFormat, 4> labelFormats_;
    std::array<bool, 4> reversed_ = {};
    std::array<QJ_TimeZone, 4> timeZones_;
    std::array<std::optional<bool>, 4> shown_;
    std::array<bool, 4> tickLabels_ = {true, true, true, true};
    std::array<int, 4> minimumMargins_ = {};
    QJ_LegendPlace legend_ = QJ_LegendPlace::Auto;
    QJ_ColorBarPlace colorBarPlace_ = QJ_ColorBarPlace::Right;
    std::string colorBarTitle_;
    QJ_Grid grid_ = QJ_Grid::Major;
    bool zeroLines_ = true;
    bool antialias_ = true;
    // The face and tick-label size of theme_'s fonts, or the font SetFont was given.
    QJ_FigureFont font_;
    QJ_Theme theme_ = QJ_Theme::Light();
    std::vector<QJ_Color> seriesColors_;
    std::vector<QJ_Series> series_;
    std::vector<QJ_Annotation> annotations_;
    std::vector<QJ_Reference> references_;
};
