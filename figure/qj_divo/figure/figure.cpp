// The figure's description: sizes, texts, scales, views, series and their checks.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace {

// Histograms and box plots take their raw values as y; x is empty or, for boxes, a category per value.
bool TakesRawValues(const QJ_Series &series)
{
    // Check uses this to excuse a series whose x and y differ in length: a histogram of 500 values
    // has 500 y and no x. A box plot that does have categories gets no such excuse and must bring
    // one per value.
    return (series.kind == QJ_SeriesKind::Histogram || series.kind == QJ_SeriesKind::Box) && series.x.empty();
}

// What keeps a histogram or box plot series from being drawn, found without counting: no finite
// value, or bins asked for that cannot be made.
std::optional<std::string> StatisticsProblem(const QJ_Series &series)
{
    if (series.kind != QJ_SeriesKind::Histogram && series.kind != QJ_SeriesKind::Box) {
        return std::nullopt;
    }
    // none_of is true for an empty range as well, so both cases end here and the inner test only
    // picks the wording. One finite value is enough to pass: {NaN, 2} does, {NaN, inf} does not.
    if (std::none_of(series.y.begin(), series.y.end(), [](double value) { return std::isfinite(value); })) {
        return std::string(series.y.empty() ? "has no values" : "has no finite value");
    }
    if (series.kind == QJ_SeriesKind::Box) {
        const double factor = series.box.whiskerFactor;
        // NaN needs the isfinite test, since NaN < 0 is false. A factor of 0 is accepted.
        if (!std::isfinite(factor) || factor < 0) {
            return std::string("has a whisker factor that is negative or not finite");
        }
        return std::nullopt;
    }
    const QJ_HistogramOptions &options = series.histogram;
    // The count matters only when the bins are chosen by Count; under the other choices whatever
    // it holds is ignored.
    if (options.bins == QJ_HistogramBins::Count && (options.count < 1 || options.count > QJ_MOST_BINS)) {
        return "asks for " + std::to_string(options.count) + " bins, outside 1 to " + std::to_string(QJ_MOST_BINS);
    }
    if (options.bins == QJ_HistogramBins::Explicit) {
        // The edges are built here only to learn whether they can be; the result is dropped apart
        // from its error text.
        const QJ_BinEdges edges = QJ_ExplicitBinEdges(options.edges);
        if (!edges.ok) {
            return "has bin edges at fault: " + edges.error;
        }
    }
    return std::nullopt;
}

}  // namespace

// The size is stored unchecked, here and in SetSize; Check judges the size it is handed as
// arguments, not these members.
QJ_Figure::QJ_Figure(int width, int height) : width_(width), height_(height)
{
    scales_.fill(QJ_ScaleKind::Linear);
}

QJ_Figure &QJ_Figure::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
    return *this;
}

QJ_Figure &QJ_Figure::SetTitle(std::string title, std::string subtitle)
{
    title_ = std::move(title);
    subtitle_ = std::move(subtitle);
    return *this;
}

QJ_Figure &QJ_Figure::SetAxisTitle(QJ_AxisSide side, std::string text)
{
    axisTitles_[Index(side)] = std::move(text);
    return *this;
}

QJ_Figure &QJ_Figure::SetScale(QJ_AxisSide side, QJ_ScaleKind kind)
{
    scales_[Index(side)] = kind;
    return *this;
}

QJ_Figure &QJ_Figure::SetCategories(std::vector<std::string> names)
{
    return SetCategories(QJ_AxisSide::Bottom, std::move(names));
}

// Giving names also turns the axis into a Category axis, so a SetScale on the same side has to
// come after this call to have an effect, and it leaves the names stored.
QJ_Figure &QJ_Figure::SetCategories(QJ_AxisSide side, std::vector<std::string> names)
{
    categories_[Index(side)] = std::move(names);
    scales_[Index(side)] = QJ_ScaleKind::Category;
    return *this;
}

QJ_Figure &QJ_Figure::SetView(QJ_AxisSide side, double min, double max)
{
    // The ends are kept in the order given, since Reversed reads a first end above the second as a
    // flipped axis. Equal or non-finite ends are stored too and reported later by Check.
    views_[Index(side)] = std::make_pair(min, max);
    return *this;
}

// Returns nothing on success and the error text when the zone is not found; in that case the zone
// set before stays in place.
std::optional<std::string> QJ_Figure::SetTimeZone(QJ_AxisSide side, std::string_view zone)
{
    QJ_TimeZoneResult found = QJ_TimeZone::Find(zone);
    if (!found.ok) return std::move(found.error);
    timeZones_[Index(side)] = std::move(found.zone);
    return std::nullopt;
}

QJ_Figure &QJ_Figure::SetTimeZone(QJ_AxisSide side, QJ_TimeZone zone)
{
    timeZones_[Index(side)] = std::move(zone);
    return *this;
}

QJ_Figure &QJ_Figure::SetReversed(QJ_AxisSide side, bool reversed)
{
    reversed_[Index(side)] = reversed;
    return *this;
}

// The flag and a descending view are joined by "or", so they do not cancel out: a view from 10 to
// 0 with the flag set is reversed once, not turned back.
bool QJ_Figure::Reversed(QJ_AxisSide side) const
{
    const auto &view = views_[Index(side)];
    return reversed_[Index(side)] || (view && view->first > view->second);
}

QJ_Figure &QJ_Figure::SetLabelFormat(QJ_AxisSide side, QJ_LabelFormat format)
{
    labelFormats_[Index(side)] = std::move(format);
    return *this;
}

QJ_Figure &QJ_Figure::ClearView(QJ_AxisSide side)
{
    // Without a view, Reversed depends on the flag alone, so an axis flipped only by its
    // descending view turns back here.
    views_[Index(side)].reset();
    return *this;
}

QJ_Figure &QJ_Figure::ShowTickLabels(QJ_AxisSide side, bool shown)
{
    tickLabels_[Index(side)] = shown;
    return *this;
}

QJ_Figure &QJ_Figure::SetMinimumMargins(std::array<int, 4> margins)
{
    // Negative margins count as 0: {-5, 10, 0, 3} is kept as {0, 10, 0, 3}.
    for (int &margin : margins) {
        margin = std::max(margin, 0);
    }
    minimumMargins_ = margins;
    return *this;
}

QJ_Figure &QJ_Figure::ShowAxis(QJ_AxisSide side, bool shown)
{
    // Once set, true or false, this overrides the default that AxisShown works out from the side
    // and the series.
    shown_[Index(side)] = shown;
    return *this;
}

QJ_Figure &QJ_Figure::SetLegend(QJ_LegendPlace place)
{
    legend_ = place;
    return *this;
}

QJ_Figure &QJ_Figure::SetGrid(QJ_Grid grid)
{
    grid_ = grid;
    return *this;
}

QJ_Figure &QJ_Figure::SetZeroLines(bool shown)
{
    zeroLines_ = shown;
    return *this;
}

QJ_Figure &QJ_Figure::SetAntialias(bool on)
{
    antialias_ = on;
    return *this;
}

// Keeps font_ and the theme's fonts in step, as SetTheme does from the other direction. Whichever
// of the two is called last decides the fonts; the theme's colours are untouched here.
QJ_Figure &QJ_Figure::SetFont(QJ_FigureFont font)
{
    font_ = std::move(font);
    // Reads font_ rather than the parameter, which has just been moved from.
    theme_.fonts = QJ_ThemeFonts::Scaled(font_.face, font_.size);
    return *this;
}

QJ_Figure &QJ_Figure::SetBackground(QJ_Color color)
{
    // The colour lives inside the theme, so a later SetTheme replaces it.
    theme_.colors.background = color;
    return *this;
}

QJ_Figure &QJ_Figure::SetTheme(QJ_Theme theme)
{
    theme_ = std::move(theme);
    // Derives the figure's font from the new theme's family and tick label size, dropping one set
    // earlier by SetFont.
    font_ = QJ_FigureFont{theme_.fonts.family, theme_.fonts.tickLabel};
    return *this;
}

QJ_Figure &QJ_Figure::SetSeriesColors(std::vector<QJ_Color> colors)
{
    // An empty list hands the choice back to the theme's colours, see SeriesColor.
    seriesColors_ = std::move(colors);
    return *this;
}

// Columns are stored as they come, even with unequal lengths; Check reports the mismatch. The
// empty braces are y2, which only FillBetween fills.
QJ_Figure &QJ_Figure::AddSeries(std::string name, QJ_Values x, QJ_Values y, QJ_SeriesKind kind, QJ_SeriesStyle style)
{
    series_.push_back(QJ_Series{std::move(name), std::move(x), std::move(y), {}, kind, std::move(style)});
    return *this;
}

// Takes the positions 0, 1, 2 and so on as x, so three values land at x = 0, 1 and 2. The size is
// read before y is moved on.
QJ_Figure &QJ_Figure::AddSeries(std::string name, QJ_Values y, QJ_SeriesKind kind, QJ_SeriesStyle style)
{
    std::vector<double> x(y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<double>(i);
    }
    return AddSeries(std::move(name), std::move(x), std::move(y), kind, std::move(style));
}

QJ_Figure &QJ_Figure::AddHistogram(std::string name, QJ_Values values, QJ_HistogramOptions options,
                                   QJ_SeriesStyle style)
{
    // x stays empty, which is how TakesRawValues knows that the values are raw and need no partner
    // column.
    QJ_Series series{.name = std::move(name), .y = std::move(values), .kind = QJ_SeriesKind::Histogram};
    series.style = std::move(style);
    series.histogram = std::move(options);
    return AddSeries(std::move(series));
}

QJ_Figure &QJ_Figure::AddBoxPlot(std::string name, QJ_Values values, QJ_BoxOptions options, QJ_SeriesStyle style)
{
    // Empty categories mark all the values as raw, as for a histogram.
    return AddBoxPlot(std::move(name), QJ_Values{}, std::move(values), options, std::move(style));
}

QJ_Figure &QJ_Figure::AddBoxPlot(std::string name, QJ_Values categories, QJ_Values values, QJ_BoxOptions options,
                                 QJ_SeriesStyle style)
{
    QJ_Series series{
        .name = std::move(name), .x = std::move(categories), .y = std::move(values), .kind = QJ_SeriesKind::Box};
    series.style = std::move(style);
    series.box = options;
    return AddSeries(std::move(series));
}

QJ_Figure &QJ_Figure::AddSeries(QJ_Series series)
{
    series_.push_back(std::move(series));
    return *this;
}

QJ_Figure &QJ_Figure::FillBetween(std::string name, QJ_Values x, QJ_Values lower, QJ_Values upper, QJ_SeriesStyle style)
{
    // The lower edge goes into y and the upper one into y2; Check holds both to the length of x.
    series_.push_back(QJ_Series{std::move(name), std::move(x), std::move(lower), std::move(upper), QJ_SeriesKind::Band,
                                std::move(style)});
    return *this;
}

QJ_Figure &QJ_Figure::AddHeatmap(std::string name, QJ_HeatCells cells, QJ_HeatmapStyle style)
{
    QJ_Series series;
    series.name = std::move(name);
    series.kind = QJ_SeriesKind::Heatmap;
    // The norm is found once here, so that drawing a matrix of millions of cells reads them once.
    style.coloring.norm = QJ_NormFor(style.coloring, cells.values);
    // The cells may be moved only now, after the norm has been computed from their values.
    series.cells = std::move(cells);
    series.heatmap = std::move(style);
    series_.push_back(std::move(series));
    return *this;
}

// Returns an empty string on success, else the error. The cells are made first, so that a failure
// leaves the figure's categories and series as they were.
std::string QJ_Figure::AddMatrix(std::string name, std::span<const double> values, int columns, int rows,
                                 std::vector<std::string> columnNames, std::vector<std::string> rowNames,
                                 QJ_HeatmapStyle style)
{
    QJ_HeatCellsResult cells = QJ_MatrixCells(values, columns, rows);
    if (!cells.ok) {
        return cells.error;
    }
    // Without names the axis keeps the scale and categories it has.
    if (!columnNames.empty()) {
        SetCategories(QJ_AxisSide::Bottom, std::move(columnNames));
    }
    if (!rowNames.empty()) {
        // The first row is at the top, where the left axis' last category is.
        std::reverse(rowNames.begin(), rowNames.end());
        SetCategories(QJ_AxisSide::Left, std::move(rowNames));
    }
    AddHeatmap(std::move(name), std::move(cells.cells), std::move(style));
    return {};
}

// Bins the points and adds the result as a heatmap; returns an empty string on success, else the
// error with no series added.
std::string QJ_Figure::AddHistogram2D(std::string name, std::span<const double> x, std::span<const double> y,
                                      const QJ_BinGrid &grid, QJ_BinMeasure measure, QJ_HeatmapStyle style, bool empty)
{
    QJ_Bins2DResult bins = QJ_Bin2D(x, y, grid, measure);
    if (!bins.ok) {
        return bins.error;
    }
    // Zeros become NaN before AddHeatmap runs, so the norm it finds is taken from the blanked
    // values: {3, 0, 1} goes in as {3, NaN, 1}.
    if (empty) {
        for (double &value : bins.bins.values) {
            value = value == 0 ? std::numeric_limits<double>::quiet_NaN() : value;
        }
    }
    AddHeatmap(std::move(name), QJ_BinCells(bins.bins, grid), std::move(style));
    return {};
}

// Colours the points of a series that is already there; an index past the end is ignored without a
// report. The colours are computed now and stored, so a palette or theme set later does not change
// them, not even those that fell back to the series colour.
QJ_Figure &QJ_Figure::ColorBy(std::size_t series, QJ_Values values, QJ_ValueColoring coloring)
{
    if (series >= series_.size()) {
        return *this;
    }
    QJ_Series &one = series_[series];
    // Must come before the values are moved into the series below, as must the loop over them.
    const QJ_ColorNorm norm = QJ_NormFor(coloring, values);
    const QJ_Color fallback = SeriesColor(static_cast<int>(series));
    std::vector<QJ_Color> colors(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        colors[i] = QJ_ValueColor(coloring.map, norm, values[i]).value_or(fallback);
    }
    one.style.pointColors = std::move(colors);
    // Stores the norm the point colours were made with, so that the kept colouring agrees with
    // them.
    coloring.norm = norm;
    one.colorValues = std::move(values);
    one.coloring = std::move(coloring);
    return *this;
}

// An unknown index is ignored. The size limits are stored as given, and Check tests them only if
// there are values.
QJ_Figure &QJ_Figure::SizeBy(std::size_t series, QJ_Values values, int smallest, int largest)
{
    if (series < series_.size()) {
        series_[series].sizes = QJ_SizeBy{std::move(values), smallest, largest};
    }
    return *this;
}

QJ_Figure &QJ_Figure::SetColorBar(QJ_ColorBarPlace place, std::string title)
{
    colorBarPlace_ = place;
    colorBarTitle_ = std::move(title);
    return *this;
}

QJ_Figure &QJ_Figure::ClearSeries()
{
    // Only the series go; views, categories, reference lines, spans and annotations stay. The next
    // series added has index 0 again, which ColorBy, SizeBy and SetErrorBars count by.
    series_.clear();
    return *this;
}

QJ_Figure &QJ_Figure::AddReferenceLine(QJ_AxisSide side, double value, std::string label, std::optional<QJ_Color> color)
{
    // A line is stored as a span whose two ends are equal.
    references_.push_back(QJ_Reference{side, value, value, std::move(label), color});
    return *this;
}

QJ_Figure &QJ_Figure::AddSpan(QJ_AxisSide side, double from, double to, std::string label,
                              std::optional<QJ_Color> color)
{
    // The ends are sorted, so a span from 5 to 2 is stored as 2 to 5.
    references_.push_back(QJ_Reference{side, std::min(from, to), std::max(from, to), std::move(label), color});
    return *this;
}

QJ_Figure &QJ_Figure::SetErrorBars(std::size_t series, QJ_ErrorBars errors)
{
    if (series < series_.size()) {
        series_[series].errors = std::move(errors);
    }
    return *this;
}

QJ_Figure &QJ_Figure::Annotate(double x, double y, std::string text, bool arrow)
{
    annotations_.push_back(QJ_Annotation{x, y, std::move(text), arrow});
    return *this;
}

// An explicit ShowAxis wins. Otherwise bottom and left are shown, while top and right appear only
// when some series is bound to them.
bool QJ_Figure::AxisShown(QJ_AxisSide side) const
{
    if (shown_[Index(side)].has_value()) {
        return *shown_[Index(side)];
    }
    if (side == QJ_AxisSide::Bottom || side == QJ_AxisSide::Left) {
        return true;
    }
    for (const QJ_Series &series : series_) {
        if (series.style.xAxis == side || series.style.yAxis == side) {
            return true;
        }
    }
    return false;
}

// The series' own colour comes first, then the figure's list, then the theme. An index outside the
// series is allowed and skips the first step.
QJ_Color QJ_Figure::SeriesColor(int series) const
{
    if (series >= 0 && static_cast<std::size_t>(series) < series_.size() && series_[series].style.color) {
        return *series_[series].style.color;
    }
    if (seriesColors_.empty()) {
        return theme_.SeriesColor(series);
    }
    // The list repeats: with three colours, series 4 takes colour 1. A negative index is set to 0
    // before the cast, which would otherwise turn it into a huge unsigned number.
    return seriesColors_[static_cast<std::size_t>(series < 0 ? 0 : series) % seriesColors_.size()];
}

// Returns the first problem found, or nothing when there is none. The setters store most input
// unjudged, so this is where wrong lengths, ranges and sides come to light, whatever order the
// setters were called in.
std::optional<std::string> QJ_Figure::Check(int width, int height) const
{
    if (width < 1 || height < 1 || width > maxSize || height > maxSize) {
        return "the output size " + std::to_string(width) + " x " + std::to_string(height) + " lies outside 1 to " +
               std::to_string(maxSize) + " pixels";
    }
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const QJ_Series &series = series_[i];
        // Comes before the length tests, so an empty histogram is reported as having no values.
        if (const std::optional<std::string> problem = StatisticsProblem(series)) {
            return "series " + std::to_string(i) + " (\"" + series.name + "\") " + *problem;
        }
        if (series.x.size() != series.y.size() && !TakesRawValues(series)) {
            return "series " + std::to_string(i) + " (\"" + series.name + "\") has " + std::to_string(series.x.size()) +
                   " x values but " + std::to_string(series.y.size()) + " y values";
        }
        // y already matches x at this point, so only the upper edge is left to compare.
        if (series.kind == QJ_SeriesKind::Band && series.y2.size() != series.x.size()) {
            return "series " + std::to_string(i) + " (\"" + series.name + "\") has " + std::to_string(series.x.size()) +
                   " x values but " + std::to_string(series.y2.size()) + " upper values";
        }
        const std::string which = "series " + std::to_string(i) + " (\"" + series.name + "\") has ";
        // A heatmap from AddHeatmap has empty x and y and passes the tests above as 0 against 0;
        // its data is judged here by the cell count.
        if (series.kind == QJ_SeriesKind::Heatmap &&
            series.cells.values.size() != static_cast<std::size_t>(series.cells.Count())) {
            return which + std::to_string(series.cells.Columns()) + " x " + std::to_string(series.cells.Rows()) +
                   " cells but " + std::to_string(series.cells.values.size()) + " cell values";
        }
        // The length of x stands for the number of points. A histogram, or a box plot without
        // categories, has 0 there, so any colour values, size values or error amounts on it are
        // refused.
        if (!series.colorValues.empty() && series.colorValues.size() != series.x.size()) {
            return which + std::to_string(series.x.size()) + " points but " +
                   std::to_string(series.colorValues.size()) + " colour values";
        }
        if (!series.sizes.values.empty() && series.sizes.values.size() != series.x.size()) {
            return which + std::to_string(series.x.size()) + " points but " +
                   std::to_string(series.sizes.values.size()) + " size values";
        }
        // Equal limits are accepted; the range is tested only when there are values to size by.
        if (!series.sizes.values.empty() && (series.sizes.minSize < 1 || series.sizes.maxSize < series.sizes.minSize ||
                                             series.sizes.maxSize > QJ_Theme::maxMarkerSize)) {
            return which + "marker sizes " + std::to_string(series.sizes.minSize) + " to " +
                   std::to_string(series.sizes.maxSize) + " outside 1 to " + std::to_string(QJ_Theme::maxMarkerSize);
        }
        const QJ_ErrorBars &errors = series.errors;
        // Each column may be left empty on its own, so bars on one side only are allowed.
        for (const QJ_Values *column : {&errors.yLower, &errors.yUpper, &errors.xLower, &errors.xUpper}) {
            if (!column->empty() && column->size() != series.x.size()) {
                return "series " + std::to_string(i) + " (\"" + series.name + "\") has " +
                       std::to_string(series.x.size()) + " points but " + std::to_string(column->size()) +
                       " error amounts";
            }
        }
        // The kind's own test runs after the column lengths are known to agree. It gets the whole
        // figure and an index rather than the series alone.
        if (const auto problem = qj_figure::PartOf(series.kind).Check(*this, static_cast<int>(i))) {
            return "series " + std::to_string(i) + " (\"" + series.name + "\") " + *problem;
        }
        const bool xOk = series.style.xAxis == QJ_AxisSide::Bottom || series.style.xAxis == QJ_AxisSide::Top;
        const bool yOk = series.style.yAxis == QJ_AxisSide::Left || series.style.yAxis == QJ_AxisSide::Right;
        if (!xOk || !yOk) {
            return "series " + std::to_string(i) + " (\"" + series.name +
                   "\") names a vertical side for x or a horizontal side for y";
        }
    }
    // The counter serves both as array slot and, cast, as the side, so this relies on Index giving
    // each side its enum value.
    for (int side = 0; side < 4; ++side) {
        const auto &view = views_[side];
        if (!view) {
            continue;
        }
        const auto axis = static_cast<QJ_AxisSide>(side);
        // Descending ends pass, since they mean a reversed axis; only equal or non-finite ones are
        // refused.
        if (!std::isfinite(view->first) || !std::isfinite(view->second) || view->first == view->second) {
            return std::string("the view of the ") + qj_figure::SideName(axis) +
                   " axis is not a finite range of distinct ends";
        }
        // Testing the lower end is enough, whichever way round the view was given: on a Log10 axis
        // 100 to 0.1 passes, while 0 to 100 does not.
        if (!QJ_Scale(scales_[side]).Shows(std::min(view->first, view->second))) {
            return std::string("the view of the ") + qj_figure::SideName(axis) + " Log10 axis does not lie above zero";
        }
    }
    for (const QJ_AxisSide side : {QJ_AxisSide::Bottom, QJ_AxisSide::Left, QJ_AxisSide::Top, QJ_AxisSide::Right}) {
        // The format is judged against the scale now in force, so a SetScale or SetCategories made
        // after SetLabelFormat can turn an accepted format into an error.
        if (auto wrong = QJ_CheckLabelFormat(scales_[Index(side)], labelFormats_[Index(side)])) {
            return std::string("the label format of the ") + qj_figure::SideName(side) + " axis: " + *wrong;
        }
    }
    return std::nullopt;
}
