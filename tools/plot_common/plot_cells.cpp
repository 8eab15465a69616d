// qj_plot's values in colour: heatmaps from x, y, value rows or from a matrix, 2-D histograms of
// points, and the columns that colour and size points.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "plot_figure.h"

// Builds the mapping from values to colours, used by the cells below and by QJ_MakePlotFigure for
// coloured series. Limits go through the norm that matches options.logColor and take effect if
// that norm accepts them. With no limits, or limits it refuses, coloring.norm keeps its default
// and no error is raised here.
QJ_ValueColoring QJ_PlotColoring(const QJ_PlotOptions &options)
{
    QJ_ValueColoring coloring;
    coloring.map = options.colorMap;
    coloring.log = options.logColor;
    if (options.colorLimits) {
        const auto [low, high] = *options.colorLimits;
        const QJ_ColorNormResult norm =
            options.logColor ? QJ_ColorNorm::Log10(low, high) : QJ_ColorNorm::Linear(low, high);
        if (norm.ok) {
            coloring.norm = norm.norm;
        }
    }
    return coloring;
}

// Moves a column's values into values and drops its series from table, so that it is not drawn as
// a y column too. With options.y given the text of column is not looked up, since it may be an
// index such as "3" that matches no header name; position decides instead. Otherwise the header
// name is searched, and the first match wins when names repeat.
bool QJ_TakePlotColumn(QJ_CsvChartTable &table, const std::string &column, const QJ_PlotOptions &options,
                       std::optional<QJ_Values> &values, std::string &error)
{
    if (!options.y.empty()) {
        // Read after the y columns, the last first.
        values = QJ_Values(std::move(table.series.back().y));
        table.series.pop_back();
        return true;
    }
    const auto found = std::find_if(table.series.begin(), table.series.end(),
                                    [&](const QJ_CsvSeries &series) { return series.name == column; });
    if (found == table.series.end()) {
        error = "no column named \"" + column + "\" to colour or size by (with -y, an index names one too)";
        return false;
    }
    values = QJ_Values(std::move(found->y));
    table.series.erase(found);
    return true;
}

namespace {

// Takes the result by value and hands it back, so a caller can fail in a single return statement.
// The figure keeps whatever was already set on it.
QJ_PlotFigure Failed(QJ_PlotFigure result, std::string error)
{
    result.ok = false;
    result.error = std::move(error);
    return result;
}

// The finite extent of values, or nothing.
std::optional<std::pair<double, double>> ExtentOf(const std::vector<double> &values)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double value : values) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // Without a finite value low is still +infinity and high -infinity, so the comparison fails
    // and the caller learns that there is no extent.
    if (!(low <= high)) {
        return std::nullopt;
    }
    // Equal ends would give bins of width 0, so the extent is widened by half a unit on both
    // sides: values that are all 5 give 4.5 to 5.5.
    if (!(low < high)) {
        low -= 0.5;
        high += 0.5;
    }
    return std::make_pair(low, high);
}

// Sturges' rule, held to at least 4 bins: 1000 points give ceil(9.97) + 1 = 11. The inner max
// turns 0 points into 1, because log2(0) is -infinity.
int AutoBins(std::size_t points)
{
    const double sturges = std::ceil(std::log2(static_cast<double>(std::max<std::size_t>(points, 1)))) + 1;
    return static_cast<int>(std::clamp(sturges, 4.0, 256.0));
}

// Draws the table as a grid, with the y columns across and the data rows down; the x column
// supplies only the names of the rows.
QJ_PlotFigure AddMatrix(QJ_PlotFigure result, QJ_CsvChartTable table, const QJ_PlotOptions &options,
                        const QJ_HeatmapStyle &style)
{
    QJ_Figure &figure = result.figure;
    const std::size_t columns = table.series.size();
    const std::size_t rows = table.x.size();
    if (columns == 0 || rows == 0) {
        return Failed(std::move(result), "--matrix needs a column of row names and at least one column of values");
    }
    std::vector<double> values;
    values.reserve(columns * rows);
    std::vector<std::string> columnNames;
    for (std::size_t c = 0; c < columns; ++c) {
        columnNames.push_back(table.series[c].name);
    }
    // Values are laid out row by row, so with 3 columns the cell in row 1, column 2 (from 0) lands
    // at 1 * 3 + 2 = 5. The order must agree with the column and row counts passed to
    // figure.AddMatrix.
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            values.push_back(table.series[c].y[r]);
        }
    }
    // Row names: the first column's texts, or its numbers written out.
    const std::vector<std::string> categories = figure.Categories(QJ_AxisSide::Bottom);
    std::vector<std::string> rowNames;
    for (std::size_t r = 0; r < rows; ++r) {
        const double x = table.x[r];
        // QJ_MakePlotFrame has moved the category texts into the figure, so x is an index into the
        // figure's list. A missing name is NaN, fails both comparisons and is written out as a
        // number below, which also keeps NaN out of the cast.
        if (!categories.empty() && x >= 0 && x < static_cast<double>(categories.size())) {
            rowNames.push_back(categories[static_cast<std::size_t>(x)]);
        } else {
            char text[32];
            std::snprintf(text, sizeof text, "%g", x);
            rowNames.push_back(text);
        }
    }
    // Replaces the titles set by QJ_MakePlotFrame, even with empty text: the x column's name does
    // not belong under the bottom axis here, as its values name the rows.
    figure.SetAxisTitle(QJ_AxisSide::Bottom, options.xLabel).SetAxisTitle(QJ_AxisSide::Left, options.yLabel);
    const std::string error = figure.AddMatrix({}, values, static_cast<int>(columns), static_cast<int>(rows),
                                               std::move(columnNames), std::move(rowNames), style);
    if (!error.empty()) {
        return Failed(std::move(result), error);
    }
    figure.SetColorBar(options.colorBar);
    return result;
}

}  // namespace

// Expects a result that has been through QJ_MakePlotFrame, and overrides that frame's grid, zero
// lines and legend for all three forms: matrix, 2-D histogram and heatmap.
QJ_PlotFigure QJ_AddPlotCells(QJ_PlotFigure result, QJ_CsvChartTable table, const QJ_PlotOptions &options)
{
    QJ_Figure &figure = result.figure;
    figure.SetGrid(QJ_Grid::None).SetZeroLines(false).SetLegend(QJ_LegendPlace::None);
    QJ_HeatmapStyle style;
    style.coloring = QJ_PlotColoring(options);
    if (options.matrix) {
        return AddMatrix(std::move(result), std::move(table), options, style);
    }
    const bool histogram = options.kind == QJ_PlotKind::Histogram2D;
    const std::size_t needed = histogram ? 1 : 2;
    if (table.series.size() < needed) {
        return Failed(std::move(result), histogram ? "-k hist2d needs an x column and a y column"
                                                   : "-k heatmap needs an x column and two more, y and the value "
                                                     "(or --matrix)");
    }
    // The frame takes a left title from a column only when the table has a single series. A
    // heatmap has at least two, so the y column's name is filled in here.
    figure.SetAxisTitle(QJ_AxisSide::Left, options.yLabel.empty() ? table.series[0].name : options.yLabel);
    if (histogram) {
        if (table.xKind != QJ_CsvColumnKind::Number) {
            return Failed(std::move(result), "-k hist2d needs numbers in the x column");
        }
        const auto xs = ExtentOf(table.x);
        const auto ys = ExtentOf(table.series[0].y);
        if (!xs || !ys) {
            return Failed(std::move(result), "-k hist2d: no point has both coordinates");
        }
        // The same number of bins serves both directions, so 1000 rows without a given count make
        // an 11 by 11 grid. Rows with a missing cell count towards the 1000.
        const int bins = options.bins > 0 ? options.bins : AutoBins(table.x.size());
        const QJ_BinGrid grid{bins, bins, xs->first, xs->second, ys->first, ys->second};
        const std::string error =
            figure.AddHistogram2D({}, table.x, table.series[0].y, grid, QJ_BinMeasure::Count, style);
        if (!error.empty()) {
            return Failed(std::move(result), error);
        }
        figure.SetColorBar(options.colorBar, "count");
        return result;
    }
    // The second series is the value of the cell at (x, first series). Series after these two are
    // not used.
    QJ_HeatCellsResult cells = QJ_TableCells(table.x, table.series[0].y, table.series[1].y);
    if (!cells.ok) {
        return Failed(std::move(result), cells.error);
    }
    figure.AddHeatmap({}, std::move(cells.cells), style);
    figure.SetColorBar(options.colorBar, table.series[1].name);
    return result;
}
