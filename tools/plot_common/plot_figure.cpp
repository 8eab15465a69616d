/*
 * Turns a CSV table and the plot options into a finished figure. QJ_PlotReading first settles
 * which columns are read and in what order, an order that QJ_MakePlotFigure later relies on to
 * tell y columns from colours, sizes, band edges and error amounts. QJ_MakePlotFigure starts with
 * QJ_MakePlotFrame, which checks options against the data and sets up titles, axes and scales,
 * then branches to cells, histograms, boxes or plain series. The table is used up on the way, its
 * columns being moved into the figure. Failures come back as ok false with a reason in error.
 */
#include "plot_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Kinds that differ for the reader of the table may share a series kind: heatmaps and 2-D
// histograms are both drawn as cells. QJ_MakePlotFigure has already returned for these two, for
// histograms and for boxes before it asks for a series kind.
QJ_SeriesKind QJ_PlotSeriesKind(QJ_PlotKind kind)
{
    switch (kind) {
        case QJ_PlotKind::Line:
            return QJ_SeriesKind::Line;
        case QJ_PlotKind::Points:
            return QJ_SeriesKind::Points;
        case QJ_PlotKind::LinePoints:
            return QJ_SeriesKind::LinePoints;
        case QJ_PlotKind::Bars:
            return QJ_SeriesKind::Bars;
        case QJ_PlotKind::Stacked:
            return QJ_SeriesKind::StackedBars;
        case QJ_PlotKind::Bars3D:
            return QJ_SeriesKind::Bars3D;
        case QJ_PlotKind::Stacked3D:
            return QJ_SeriesKind::StackedBars3D;
        case QJ_PlotKind::Area:
            return QJ_SeriesKind::Area;
        case QJ_PlotKind::StackedArea:
            return QJ_SeriesKind::StackedArea;
        case QJ_PlotKind::Steps:
            return QJ_SeriesKind::Steps;
        case QJ_PlotKind::Stems:
            return QJ_SeriesKind::Stems;
        case QJ_PlotKind::Heatmap:
        case QJ_PlotKind::Histogram2D:
            return QJ_SeriesKind::Heatmap;
        case QJ_PlotKind::Pie:
            return QJ_SeriesKind::Pie;
        case QJ_PlotKind::HBars:
            return QJ_SeriesKind::HBars;
        case QJ_PlotKind::HStacked:
            return QJ_SeriesKind::HStackedBars;
        case QJ_PlotKind::Histogram:
            return QJ_SeriesKind::Histogram;
        case QJ_PlotKind::Box:
            return QJ_SeriesKind::Box;
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a new kind is not handled.
    return QJ_SeriesKind::Line;
}

namespace {

// Auto shows a legend from two series on, since a lone series needs no telling apart; Inside and
// Outside show one whatever the count.
QJ_LegendPlace LegendPlace(QJ_PlotLegend legend, std::size_t seriesCount)
{
    switch (legend) {
        case QJ_PlotLegend::Auto:
            return seriesCount >= 2 ? QJ_LegendPlace::Best : QJ_LegendPlace::None;
        case QJ_PlotLegend::None:
            return QJ_LegendPlace::None;
        case QJ_PlotLegend::Inside:
            return QJ_LegendPlace::Best;
        case QJ_PlotLegend::Outside:
            return QJ_LegendPlace::OutsideRight;
    }
    return QJ_LegendPlace::None;
}

// The words complete error messages of the form "t" holds dates, so they are plural nouns.
const char *KindName(QJ_CsvColumnKind kind)
{
    switch (kind) {
        case QJ_CsvColumnKind::Number:
            return "numbers";
        case QJ_CsvColumnKind::Date:
            return "dates";
        case QJ_CsvColumnKind::DateTime:
            return "date-times";
        case QJ_CsvColumnKind::Category:
            return "categories";
    }
    return "categories";
}

// Decides whether QJ_MakePlotFrame swaps the two axes, the x column's scale, categories and title
// then going to the left side.
bool Horizontal(QJ_PlotKind kind)
{
    return kind == QJ_PlotKind::HBars || kind == QJ_PlotKind::HStacked;
}

// A pie's sizes, the first y column: each present and not negative, not all 0; the reason with the
// data row and column otherwise.
std::string PieSizesProblem(const QJ_CsvChartTable &table)
{
    if (table.series.empty()) {
        return "a pie needs a y column of sizes";
    }
    const QJ_CsvSeries &sizes = table.series.front();
    bool any = false;
    for (std::size_t row = 0; row < sizes.y.size(); ++row) {
        const double size = sizes.y[row];
        const std::string place = "data row " + std::to_string(row + 1) + ", column \"" + sizes.name + "\": ";
        // NaN has to be tested before the next check, which it would also fail: a missing cell
        // then gets its own reason instead of "not finite".
        if (std::isnan(size)) {
            return place + "a pie's size is missing";
        }
        // A size of -2 is reported as negative, and so is -infinity, because the sign is looked at
        // first; +infinity is "not finite".
        if (!std::isfinite(size) || size < 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", size);
            return place + "the size " + text + " is " + (size < 0 ? "negative" : "not finite") +
                   "; a pie's sizes are 0 or more";
        }
        any = any || size > 0;
    }
    // A table without data rows also ends here with the message, as any never became true.
    return any ? std::string() : "every size in column \"" + sizes.name + "\" is 0; a pie needs one above 0";
}

// The slices of a pie over a numeric or date x column are named by its values.
void NameSlicesByValue(QJ_CsvChartTable &table)
{
    table.categories.clear();
    // Rewrites x in place from values to category indices: x of 7, 7, 9.5 becomes 0, 1, 2 with the
    // texts "7", "7", "9.5". Equal values are not merged, so a row keeps a slice of its own.
    for (double &x : table.x) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", x);
        table.categories.emplace_back(text);
        x = static_cast<double>(table.categories.size() - 1);
    }
    table.xKind = QJ_CsvColumnKind::Category;
}

// A sample of a histogram or box plot: a column's name and values.
struct Sample {
    std::string name;
    std::vector<double> values;
};

// The samples of -k hist and -k box: the x column when it holds numbers and -x was not given, then
// the y columns; a column without a number is an error naming it.
bool TakeSamples(QJ_CsvChartTable &table, const QJ_PlotOptions &options, std::vector<Sample> &samples,
                 std::string &error)
{
    // Without -x the x column is merely the default first one, so if it holds numbers it is data
    // like the rest: a file with the number columns a and b gives two samples. With -x given it is
    // left out.
    if (!options.xGiven && table.xKind == QJ_CsvColumnKind::Number) {
        samples.push_back({table.xName, std::move(table.x)});
    }
    for (QJ_CsvSeries &series : table.series) {
        samples.push_back({std::move(series.name), std::move(series.y)});
    }
    if (samples.empty()) {
        error = "no column of numbers to draw";
        return false;
    }
    // Checked before anything is drawn, so that an all-missing column is reported by name. One
    // finite value is enough to pass.
    for (const Sample &sample : samples) {
        if (std::none_of(sample.values.begin(), sample.values.end(), [](double v) { return std::isfinite(v); })) {
            error = "column \"" + sample.name + "\": an empty sample (no numbers)";
            return false;
        }
    }
    return true;
}

// Histograms of the samples over shared bins, overlaid so that each distribution shows whole.
void AddHistograms(QJ_PlotFigure &result, std::vector<Sample> samples, const QJ_PlotOptions &options)
{
    QJ_Figure &figure = result.figure;
    // The frame chose the bottom scale for the x column, perhaps a calendar; here that axis
    // carries the sample values, so it is set to linear.
    figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Linear);
    // The name is copied before the loop below moves the names away. With several samples no one
    // name fits the axis, which stays untitled unless a label was given.
    figure.SetAxisTitle(QJ_AxisSide::Bottom, !options.xLabel.empty() ? options.xLabel
                                             : samples.size() == 1   ? samples[0].name
                                                                     : std::string());
    figure.SetAxisTitle(QJ_AxisSide::Left, options.yLabel.empty() ? "count" : options.yLabel);
    // Counts the samples, which can be one more than the y columns the frame counted, since the x
    // column may be among them.
    figure.SetLegend(LegendPlace(options.legend, samples.size()));
    QJ_HistogramOptions histogram;
    // A count of 0 or less stands for no wish, and the figure then picks the bins itself.
    histogram.bins = options.bins > 0 ? QJ_HistogramBins::Count : QJ_HistogramBins::Auto;
    histogram.count = options.bins;
    histogram.arrangement = QJ_HistogramArrangement::Overlaid;
    for (Sample &sample : samples) {
        figure.AddHistogram(std::move(sample.name), std::move(sample.values), histogram);
    }
}

// A box per sample at a slot named by it.
void AddBoxes(QJ_PlotFigure &result, std::vector<Sample> samples, const QJ_PlotOptions &options)
{
    QJ_Figure &figure = result.figure;
    std::vector<std::string> names;
    for (const Sample &sample : samples) {
        // Copied and not moved, since the loop at the end still passes the same names on with the
        // values.
        names.push_back(sample.name);
    }
    figure.SetCategories(names);
    figure.SetAxisTitle(QJ_AxisSide::Bottom, options.xLabel);
    figure.SetAxisTitle(QJ_AxisSide::Left, !options.yLabel.empty() ? options.yLabel
                                           : samples.size() == 1   ? samples[0].name
                                                                   : std::string());
    // The category axis already names the boxes, so Auto means no legend here, however many
    // samples there are. An explicit choice is still followed.
    figure.SetLegend(options.legend == QJ_PlotLegend::Auto ? QJ_LegendPlace::None
                                                           : LegendPlace(options.legend, samples.size()));
    for (Sample &sample : samples) {
        figure.AddBoxPlot(std::move(sample.name), std::move(sample.values));
    }
}

}  // namespace

// Translates the plot options into what the CSV reader should fetch. The order built here is a
// contract with QJ_MakePlotFigure, which finds the additional columns by position.
QJ_CsvChartOptions QJ_PlotReading(const QJ_PlotOptions &options)
{
    QJ_CsvChartOptions reading;
    reading.delimiter = options.delimiter;
    reading.header = options.header;
    reading.x = options.x;
    reading.y = options.y;
    // Band edges come first and error amounts after them; QJ_MakePlotFigure walks them in this
    // order.
    reading.also = options.band;
    reading.also.insert(reading.also.end(), options.yerr.begin(), options.yerr.end());
    // The columns of colours and sizes are read after the y columns (with every column read when
    // -y names none, they are found by name among them).
    if (!reading.y.empty()) {
        // Colour goes before size: y of "a" with colour "c" and size "s" is read as "a", "c", "s".
        // QJ_MakePlotFigure removes the size first, so changing the order here would swap the two.
        for (const std::string *column : {&options.colorBy, &options.sizeBy}) {
            if (!column->empty()) {
                reading.y.push_back(*column);
            }
        }
    }
    return reading;
}

// Changes table as well as reading it: category texts are moved into the figure, and a pie's
// numeric x column is rewritten as indices. The result starts with ok false and turns true only
// after the last check, so an early return is a failure with error set.
QJ_PlotFigure QJ_MakePlotFrame(QJ_CsvChartTable &table, const QJ_PlotOptions &options)
{
    QJ_PlotFigure result{false, {}, QJ_Figure(options.width, options.height)};
    if (options.logX && table.xKind != QJ_CsvColumnKind::Number) {
        result.error = "--logx needs numbers in the x column; \"" + table.xName + "\" holds " + KindName(table.xKind);
        return result;
    }
    QJ_Figure &figure = result.figure;
    if (options.theme) {
        figure.SetTheme(*options.theme);
    }
    if (!options.title.empty()) {
        figure.SetTitle(options.title);
    }
    // Horizontal bars have their x column on the left and their values along the bottom.
    const bool horizontal = Horizontal(options.kind);
    const QJ_AxisSide xSide = horizontal ? QJ_AxisSide::Left : QJ_AxisSide::Bottom;
    const QJ_AxisSide ySide = horizontal ? QJ_AxisSide::Bottom : QJ_AxisSide::Left;
    // Has to run before the switch on xKind below: NameSlicesByValue turns the column into a
    // category one, which the switch then hands to the figure as categories.
    if (options.kind == QJ_PlotKind::Pie) {
        if (const std::string problem = PieSizesProblem(table); !problem.empty()) {
            result.error = problem;
            return result;
        }
        if (table.xKind != QJ_CsvColumnKind::Category) {
            NameSlicesByValue(table);
        }
    }
    figure.SetAxisTitle(xSide, options.xLabel.empty() ? table.xName : options.xLabel);
    const std::string yLabel = !options.yLabel.empty()    ? options.yLabel
                               : table.series.size() == 1 ? table.series[0].name
                                                          : std::string();
    figure.SetAxisTitle(ySide, yLabel);
    switch (table.xKind) {
        case QJ_CsvColumnKind::Number:
            figure.SetScale(xSide, options.logX ? QJ_ScaleKind::Log10 : QJ_ScaleKind::Linear);
            break;
        case QJ_CsvColumnKind::Date:
        case QJ_CsvColumnKind::DateTime:
            figure.SetScale(xSide, QJ_ScaleKind::Calendar);
            break;
        case QJ_CsvColumnKind::Category:
            // From here on table.categories is spent, while table.x still holds indices into it.
            // Code that needs the texts later asks the figure for them, as AddMatrix does.
            figure.SetCategories(xSide, std::move(table.categories));
            break;
    }
    // Reference lines go by the role of an axis: an hline marks a value, so with horizontal bars
    // it is put on the bottom axis.
    for (const QJ_PlotReference &line : options.hlines) {
        figure.AddReferenceLine(ySide, line.value, line.label);
    }
    for (const QJ_PlotReference &line : options.vlines) {
        figure.AddReferenceLine(xSide, line.value, line.label);
    }
    if (options.logY) {
        figure.SetScale(ySide, QJ_ScaleKind::Log10);
    }
    if (options.symLogY) {
        figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::SymLog);
    }
    // The format is checked against the scale of the axis, so this has to come after the scales
    // are set. A returned text is the reason for refusal; nothing returned means that the format
    // fits.
    if (auto wrong = QJ_CheckLabelFormat(figure.Scale(QJ_AxisSide::Bottom), options.xFormat)) {
        result.error = "--xformat: \"" + table.xName + "\" holds " + KindName(table.xKind) + ": " + *wrong;
        return result;
    }
    if (auto wrong = QJ_CheckLabelFormat(figure.Scale(QJ_AxisSide::Left), options.yFormat)) {
        result.error = "--yformat: " + *wrong;
        return result;
    }
    figure.SetReversed(QJ_AxisSide::Bottom, options.reverseX).SetReversed(QJ_AxisSide::Left, options.reverseY);
    figure.SetTimeZone(QJ_AxisSide::Bottom, options.timeZone);
    figure.SetLabelFormat(QJ_AxisSide::Bottom, options.xFormat);
    figure.SetLabelFormat(QJ_AxisSide::Left, options.yFormat);
    figure.SetLegend(LegendPlace(options.legend, table.series.size()));
    figure.SetAntialias(!options.aliased);
    result.ok = true;
    return result;
}

// With a width of 800, 801 points get a line width of 1, while 800 keep the default width.
QJ_SeriesStyle QJ_PlotSeriesStyle(std::size_t points, const QJ_PlotOptions &options)
{
    QJ_SeriesStyle style;
    // A line with more points than the picture has columns is drawn thin, so it stays legible.
    if (points > static_cast<std::size_t>(options.width)) {
        style.lineWidth = 1;
    }
    style.valueLabels = options.labels;
    return style;
}

// Takes the table by value because its columns are moved into the figure piece by piece. The steps
// depend on their order: the frame first, then the kinds drawn as cells, then the removal of
// colour and size columns, so that what is left in table.series is there to be drawn.
QJ_PlotFigure QJ_MakePlotFigure(QJ_CsvChartTable table, const QJ_PlotOptions &options)
{
    QJ_PlotFigure result = QJ_MakePlotFrame(table, options);
    if (!result.ok) {
        return result;
    }
    if (options.kind == QJ_PlotKind::Heatmap || options.kind == QJ_PlotKind::Histogram2D) {
        return QJ_AddPlotCells(std::move(result), std::move(table), options);
    }
    std::optional<QJ_Values> colors;
    std::optional<QJ_Values> sizes;
    if (!options.colorBy.empty() || !options.sizeBy.empty()) {
        // Taken out last to first, so the colour column's place stays where it was read.
        const bool taken =
            (options.sizeBy.empty() || QJ_TakePlotColumn(table, options.sizeBy, options, sizes, result.error)) &&
            (options.colorBy.empty() || QJ_TakePlotColumn(table, options.colorBy, options, colors, result.error));
        // The first column that cannot be taken stops the chain, and its reason is already in
        // result.error. The flag must be cleared because the frame had set ok to true.
        if (!taken) {
            result.ok = false;
            return result;
        }
        // Happens when, for instance, the table's single y column is itself the one to colour by.
        if (table.series.empty()) {
            result.ok = false;
            result.error = "no y column is left beside the colour and size columns";
            return result;
        }
    }
    if (options.kind == QJ_PlotKind::Histogram || options.kind == QJ_PlotKind::Box) {
        if (options.logX) {
            result.ok = false;
            result.error = "--logx does not apply to -k hist or -k box";
            return result;
        }
        // Here x holds category indices, and the frame has already put their texts on the bottom
        // axis. A box plot over any other x column goes through TakeSamples, with a slot per
        // column.
        if (options.kind == QJ_PlotKind::Box && table.xKind == QJ_CsvColumnKind::Category) {
            // One box per category of the x column for each y column, side by side.
            const QJ_Values categories(std::move(table.x));
            for (QJ_CsvSeries &series : table.series) {
                // Tested before the series name is moved, as the message needs it. Boxes of
                // earlier columns may already be in the figure, but ok is false then.
                if (std::none_of(series.y.begin(), series.y.end(), [](double v) { return std::isfinite(v); })) {
                    result.ok = false;
                    result.error = "column \"" + series.name + "\": an empty sample (no numbers)";
                    return result;
                }
                result.figure.AddBoxPlot(std::move(series.name), categories, std::move(series.y));
            }
            return result;
        }
        std::vector<Sample> samples;
        if (!TakeSamples(table, options, samples, result.error)) {
            result.ok = false;
            return result;
        }
        if (options.kind == QJ_PlotKind::Histogram) {
            AddHistograms(result, std::move(samples), options);
        } else {
            AddBoxes(result, std::move(samples), options);
        }
        return result;
    }
    const QJ_SeriesKind kind = QJ_PlotSeriesKind(options.kind);
    // The band's edges and the error amounts were read last, after the y columns.
    const std::size_t extras = options.band.size() + options.yerr.size();
    // The extras are told apart by counting back from the end: 5 series with a band of 2 and 1
    // error column leave 2 to plot, at 0 and 1. The comparison keeps the unsigned subtraction from
    // wrapping round when there are fewer series than extras.
    const std::size_t plotted = table.series.size() >= extras ? table.series.size() - extras : 0;
    // Every series shares the one x column.
    const QJ_Values x(std::move(table.x));
    // A pie is drawn alone: its sizes are the first y column.
    const std::size_t count = options.kind == QJ_PlotKind::Pie ? std::min<std::size_t>(1, plotted) : plotted;
    for (std::size_t i = 0; i < count; ++i) {
        QJ_CsvSeries &series = table.series[i];
        // The number of points is read before the next statement moves the values away.
        const QJ_SeriesStyle style = QJ_PlotSeriesStyle(series.y.size(), options);
        result.figure.AddSeries(std::move(series.name), x, std::move(series.y), kind, style);
        if (colors) {
            // The loop index doubles as the figure's series index, so nothing may add a series to
            // the figure ahead of this loop.
            result.figure.ColorBy(i, *colors, QJ_PlotColoring(options));
        }
        if (sizes) {
            result.figure.SizeBy(i, *sizes);
        }
    }
    // Set once after the loop, as the plotted series all share the same colour values and
    // colouring.
    if (colors) {
        result.figure.SetColorBar(options.colorBar, options.colorBy);
    }
    // Walks the additional columns. In the example of 5 series, the band takes 2 and 3 and moves
    // next on to 4, where the error amounts are found.
    std::size_t next = plotted;
    if (!options.band.empty() && next + 2 <= table.series.size()) {
        QJ_CsvSeries &low = table.series[next];
        QJ_CsvSeries &high = table.series[next + 1];
        QJ_SeriesStyle style;
        // The band borrows the colour of the first series, so it has to be added after the series.
        style.color = result.figure.SeriesColor(0);
        result.figure.FillBetween(low.name + " to " + high.name, x, std::move(low.y), std::move(high.y), style);
        next += 2;
    }
    // Error bars hang on series 0, so at least one plotted series must exist. If the columns are
    // not all present, no bars are drawn.
    if (!options.yerr.empty() && plotted > 0 && next + options.yerr.size() <= table.series.size()) {
        QJ_Values lower(std::move(table.series[next].y));
        // One column serves as both amounts: 0.5 at a value of 3 spans 2.5 to 3.5. With two
        // columns the first is the amount below and the second the amount above.
        const QJ_Values upper = options.yerr.size() == 2 ? QJ_Values(std::move(table.series[next + 1].y)) : lower;
        result.figure.SetErrorBars(0, QJ_ErrorBars::Y(lower, upper));
    }
    return result;
}
