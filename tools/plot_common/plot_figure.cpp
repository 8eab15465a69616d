#include "plot_figure.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
        case QJ_PlotKind::Histogram:
            return QJ_SeriesKind::Histogram;
        case QJ_PlotKind::Box:
            return QJ_SeriesKind::Box;
    }
    return QJ_SeriesKind::Line;
}

namespace {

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
    figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Linear);
    figure.SetAxisTitle(QJ_AxisSide::Bottom, !options.xLabel.empty() ? options.xLabel
                                             : samples.size() == 1   ? samples[0].name
                                                                     : std::string());
    figure.SetAxisTitle(QJ_AxisSide::Left, options.yLabel.empty() ? "count" : options.yLabel);
    figure.SetLegend(LegendPlace(options.legend, samples.size()));
    QJ_HistogramOptions histogram;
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
        names.push_back(sample.name);
    }
    figure.SetCategories(names);
    figure.SetAxisTitle(QJ_AxisSide::Bottom, options.xLabel);
    figure.SetAxisTitle(QJ_AxisSide::Left, !options.yLabel.empty() ? options.yLabel
                                           : samples.size() == 1   ? samples[0].name
                                                                   : std::string());
    figure.SetLegend(options.legend == QJ_PlotLegend::Auto ? QJ_LegendPlace::None
                                                           : LegendPlace(options.legend, samples.size()));
    for (Sample &sample : samples) {
        figure.AddBoxPlot(std::move(sample.name), std::move(sample.values));
    }
}

}  // namespace

QJ_CsvChartOptions QJ_PlotReading(const QJ_PlotOptions &options)
{
    QJ_CsvChartOptions reading;
    reading.delimiter = options.delimiter;
    reading.header = options.header;
    reading.x = options.x;
    reading.y = options.y;
    return reading;
}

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
    figure.SetAxisTitle(QJ_AxisSide::Bottom, options.xLabel.empty() ? table.xName : options.xLabel);
    const std::string yLabel = !options.yLabel.empty()    ? options.yLabel
                               : table.series.size() == 1 ? table.series[0].name
                                                          : std::string();
    figure.SetAxisTitle(QJ_AxisSide::Left, yLabel);
    switch (table.xKind) {
        case QJ_CsvColumnKind::Number:
            figure.SetScale(QJ_AxisSide::Bottom, options.logX ? QJ_ScaleKind::Log10 : QJ_ScaleKind::Linear);
            break;
        case QJ_CsvColumnKind::Date:
        case QJ_CsvColumnKind::DateTime:
            figure.SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar);
            break;
        case QJ_CsvColumnKind::Category:
            figure.SetCategories(std::move(table.categories));
            break;
    }
    for (const QJ_PlotReference &line : options.hlines) {
        figure.AddReferenceLine(QJ_AxisSide::Left, line.value, line.label);
    }
    for (const QJ_PlotReference &line : options.vlines) {
        figure.AddReferenceLine(QJ_AxisSide::Bottom, line.value, line.label);
    }
    if (options.logY) {
        figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10);
    }
    figure.SetLegend(LegendPlace(options.legend, table.series.size()));
    figure.SetAntialias(!options.aliased);
    result.ok = true;
    return result;
}

QJ_SeriesStyle QJ_PlotSeriesStyle(std::size_t points, const QJ_PlotOptions &options)
{
    QJ_SeriesStyle style;
    // A line with more points than the picture has columns is drawn thin, so it stays legible.
    if (points > static_cast<std::size_t>(options.width)) {
        style.lineWidth = 1;
    }
    return style;
}

QJ_PlotFigure QJ_MakePlotFigure(QJ_CsvChartTable table, const QJ_PlotOptions &options)
{
    QJ_PlotFigure result = QJ_MakePlotFrame(table, options);
    if (!result.ok) {
        return result;
    }
    if (options.kind == QJ_PlotKind::Histogram || options.kind == QJ_PlotKind::Box) {
        if (options.logX) {
            result.ok = false;
            result.error = "--logx does not apply to -k hist or -k box";
            return result;
        }
        if (options.kind == QJ_PlotKind::Box && table.xKind == QJ_CsvColumnKind::Category) {
            // One box per category of the x column for each y column, side by side.
            const QJ_Values categories(std::move(table.x));
            for (QJ_CsvSeries &series : table.series) {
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
    // Every series shares the one x column.
    const QJ_Values x(std::move(table.x));
    for (std::size_t i = 0; i < table.series.size(); ++i) {
        QJ_CsvSeries &series = table.series[i];
        const QJ_SeriesStyle style = QJ_PlotSeriesStyle(series.y.size(), options);
        result.figure.AddSeries(std::move(series.name), x, std::move(series.y), kind, style);
    }
    return result;
}
