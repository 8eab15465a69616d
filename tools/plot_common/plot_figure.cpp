#include "plot_figure.h"

#include <utility>

namespace {

QJ_SeriesKind SeriesKind(QJ_PlotKind kind)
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
    }
    return QJ_SeriesKind::Line;
}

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

QJ_PlotFigure QJ_MakePlotFigure(QJ_CsvChartTable table, const QJ_PlotOptions &options)
{
    QJ_PlotFigure result{false, {}, QJ_Figure(options.width, options.height)};
    if (options.logX && table.xKind != QJ_CsvColumnKind::Number) {
        result.error = "--logx needs numbers in the x column; \"" + table.xName + "\" holds " + KindName(table.xKind);
        return result;
    }
    QJ_Figure &figure = result.figure;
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
    if (options.logY) {
        figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10);
    }
    if (options.symLogY) {
        figure.SetScale(QJ_AxisSide::Left, QJ_ScaleKind::SymLog);
    }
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
    const QJ_SeriesKind kind = SeriesKind(options.kind);
    for (std::size_t i = 0; i < table.series.size(); ++i) {
        QJ_CsvSeries &series = table.series[i];
        // The last series takes the x column itself; the others copies.
        std::vector<double> x = i + 1 == table.series.size() ? std::move(table.x) : table.x;
        QJ_SeriesStyle style;
        // A line with more points than the picture has columns is drawn thin, so it stays legible.
        if (series.y.size() > static_cast<std::size_t>(options.width)) {
            style.lineWidth = 1;
        }
        figure.AddSeries(std::move(series.name), std::move(x), std::move(series.y), kind, style);
    }
    result.ok = true;
    return result;
}
