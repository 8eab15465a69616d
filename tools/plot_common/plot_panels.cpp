/*
 * Cuts one table into a chart table per panel, has QJ_MakePlotFigure turn each into a figure
 * titled with its facet value or column name, and places the figures in a grid. The facet route
 * reads the input itself, resolves the column names and deals the rows out to the panels; the
 * other route gets a table already read and gives each series a panel. Both end in GridOf, which
 * settles the grid's shape, shared axes and legend. The first failure ends the work and comes back
 * as a result whose ok is still false.
 */
#include "plot_panels.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "plot_figure.h"

namespace {

// The column a name or 1-based index names: a header name first, else an index.
std::optional<std::size_t> ColumnOf(const QJ_CsvTable &table, const std::string &wanted)
{
    // Names are tried before numbers, so "2" finds a column headed "2" wherever it stands, and the
    // second column only when there is none. Of columns with the same name the first is taken.
    const std::vector<QJ_CsvColumn> &columns = table.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == wanted) {
            return i;
        }
    }
    std::size_t number = 0;
    const auto [end, status] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
    // The whole text must be a number in range: "2x" stops short of the end, "0" is below the
    // first index, and an overflowing number sets status.
    if (status == std::errc{} && end == wanted.data() + wanted.size() && number >= 1 && number <= columns.size()) {
        return number - 1;
    }
    return std::nullopt;
}

std::string NoColumn(const std::string &what, const std::string &wanted)
{
    return "no " + what + " column \"" + wanted + "\"";
}

// The panels side by side in a row: as asked, else near-square.
int ColumnsFor(int panels, int asked)
{
    // Asking for more columns than panels would leave empty columns, so the count is capped.
    if (asked > 0) {
        return std::min(asked, panels);
    }
    // Rounded up: 7 panels give a root of about 2.65, so 3 columns.
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(panels))));
}

// The grid of the panel figures, columns by the options, with the shared axes and one legend when
// the panels have two series or more.
QJ_PlotGrid GridOf(std::vector<QJ_Figure> figures, const QJ_PlotOptions &options, QJ_SharedAxes shared,
                   std::size_t seriesPerPanel)
{
    QJ_PlotGrid result;
    const int count = static_cast<int>(figures.size());
    const int columns = ColumnsFor(count, options.columns);
    // Rounds up so that a part-filled last row counts: 7 panels in 3 columns take (7 + 2) / 3 = 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    // Blank cells of the last row count towards the limit too. Dividing the limit instead of
    // multiplying rows by columns keeps the test clear of integer overflow.
    if (rows > QJ_FigureGrid::maxCells / columns) {
        result.error = std::to_string(count) + " panels in " + std::to_string(columns) + " columns take " +
                       std::to_string(rows) + " rows: at most " + std::to_string(QJ_FigureGrid::maxCells) + " cells";
        return result;
    }
    QJ_FigureGrid grid(rows, columns, options.width, options.height);
    grid.SetTitle(options.title).SetShared(shared);
    if (options.theme) {
        grid.SetTheme(*options.theme);
    }
    // Auto shows a legend only from two series a panel; Inside and Outside both ask for the grid's
    // legend on the right, even for one series.
    const bool legend =
        options.legend != QJ_PlotLegend::None && (seriesPerPanel >= 2 || options.legend != QJ_PlotLegend::Auto);
    grid.SetLegend(legend ? QJ_GridLegend::Right : QJ_GridLegend::PerPanel);
    for (int i = 0; i < count; ++i) {
        QJ_Figure &figure = figures[static_cast<std::size_t>(i)];
        // Each figure's own legend is off in either case, so the grid's is the only one that can
        // appear.
        figure.SetLegend(QJ_LegendPlace::None);
        // Panels fill row by row: in 3 columns, panel 4 goes to row 1, column 1, counting from 0.
        grid.AddPanel(std::move(figure), i / columns, i % columns);
    }
    result.ok = true;
    result.grid = std::move(grid);
    return result;
}

std::string TooMany(std::size_t panels)
{
    return std::to_string(panels) + " panels: at most " + std::to_string(QJ_PLOT_MAX_PANELS);
}

// The distinct values of the facet column, in order of first appearance, and each row's panel
// (none for a missing cell).
struct Facets {
    // Indexed by panel number; the names become the panel titles.
    std::vector<std::string> names;
    // Shorter than the table when FacetsOf stops early, so it is usable only once the number of
    // names has passed the limit check.
    std::vector<std::optional<std::size_t>> rows;
};

Facets FacetsOf(const QJ_CsvColumn &column)
{
    Facets facets;
    std::vector<double> seen;
    for (const double value : column.values) {
        // This has to come before the cast below, as converting NaN to an integer is undefined.
        if (std::isnan(value)) {
            facets.rows.emplace_back();
            continue;
        }
        // A category cell's value is already the index of its text, so it serves as the panel
        // number and no search is needed.
        if (column.kind == QJ_CsvColumnKind::Category) {
            facets.rows.emplace_back(static_cast<std::size_t>(value));
            continue;
        }
        std::size_t at = 0;
        // Numbers are matched by exact value, not by their printed text. The scan stays short
        // because the loop ends soon after the panel limit.
        while (at < seen.size() && seen[at] != value) {
            ++at;
        }
        if (at == seen.size()) {
            seen.push_back(value);
            char text[32];
            std::snprintf(text, sizeof text, "%g", value);
            facets.names.emplace_back(text);
        }
        facets.rows.emplace_back(at);
        // One value past the limit is enough for the caller to refuse the column, so the remaining
        // rows are not looked at.
        if (seen.size() > static_cast<std::size_t>(QJ_PLOT_MAX_PANELS)) {
            break;
        }
    }
    if (column.kind == QJ_CsvColumnKind::Category) {
        facets.names = column.texts;
    }
    return facets;
}

QJ_PlotGrid FacetGrid(const QJ_PlotOptions &options);

}  // namespace

QJ_PlotGrid QJ_MakeFacetGrid(const QJ_PlotOptions &options)
{
    QJ_PlotGrid result = FacetGrid(options);
    // A located error already begins with the input's name, so adding it again would show it
    // twice.
    if (!result.ok && !result.located) {
        const std::string source = options.input == "-" ? std::string(QJ_CSV_STDIN_NAME) : options.input;
        result.error = source + ": " + result.error;
    }
    return result;
}

namespace {

QJ_PlotGrid FacetGrid(const QJ_PlotOptions &options)
{
    QJ_PlotGrid result;
    QJ_CsvOptions reading;
    reading.delimiter = options.delimiter;
    reading.header = options.header;
    const QJ_CsvTable table = QJ_ReadCsv(options.input, reading);
    if (!table.ok) {
        result.error = table.error.Text();
        result.located = true;
        return result;
    }
    const std::vector<QJ_CsvColumn> &columns = table.Columns();
    const std::optional<std::size_t> facet = ColumnOf(table, options.facet);
    if (!facet) {
        result.error = NoColumn("facet", options.facet);
        return result;
    }
    const std::optional<std::size_t> x = ColumnOf(table, options.x);
    if (!x) {
        result.error = NoColumn("x", options.x);
        return result;
    }
    const QJ_CsvColumn &facetColumn = columns[*facet];
    if (facetColumn.kind != QJ_CsvColumnKind::Category && facetColumn.kind != QJ_CsvColumnKind::Number) {
        result.error = "the facet column \"" + facetColumn.name + "\" holds dates: facets are categories or numbers";
        return result;
    }
    std::vector<std::size_t> ys;
    // By default, columns of text or dates are passed over silently; below, naming such a column
    // with -y is an error.
    if (options.y.empty()) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i != *x && i != *facet && columns[i].kind == QJ_CsvColumnKind::Number) {
                ys.push_back(i);
            }
        }
    }
    for (const std::string &wanted : options.y) {
        const std::optional<std::size_t> y = ColumnOf(table, wanted);
        if (!y) {
            result.error = NoColumn("y", wanted);
            return result;
        }
        if (columns[*y].kind != QJ_CsvColumnKind::Number) {
            result.error = "the y column \"" + columns[*y].name + "\" does not hold numbers";
            return result;
        }
        ys.push_back(*y);
    }
    if (ys.empty()) {
        result.error = "no column of numbers to draw besides x and the facet";
        return result;
    }
    const Facets facets = FacetsOf(facetColumn);
    // Happens when there are no rows or each facet cell is missing. Going on would have GridOf
    // divide by zero columns.
    if (facets.names.empty()) {
        result.error = "the facet column \"" + facetColumn.name + "\" has no values";
        return result;
    }
    if (facets.names.size() > static_cast<std::size_t>(QJ_PLOT_MAX_PANELS)) {
        // Categories are all counted, but FacetsOf stops counting numbers just past the limit, so
        // their exact total is unknown here.
        const std::string count = facetColumn.kind == QJ_CsvColumnKind::Category
                                      ? std::to_string(facets.names.size())
                                      : "more than " + std::to_string(QJ_PLOT_MAX_PANELS);
        result.error = "the facet column \"" + facetColumn.name + "\" has " + count + " values: at most " +
                       std::to_string(QJ_PLOT_MAX_PANELS) + " panels";
        return result;
    }
    const QJ_CsvColumn &xColumn = columns[*x];
    std::vector<QJ_CsvChartTable> tables(facets.names.size());
    for (QJ_CsvChartTable &panel : tables) {
        panel.xName = xColumn.name;
        panel.xKind = xColumn.kind;
        if (xColumn.kind == QJ_CsvColumnKind::Category) {
            // Each panel gets the full list, even categories it has no rows for, because the x
            // values copied below are indexes into it.
            panel.categories = xColumn.texts;
        }
        for (const std::size_t y : ys) {
            // Series are made in the order of ys, which lets the row loop fill them by the same
            // index.
            panel.series.push_back({columns[y].name, {}});
        }
    }
    // Facet cells a, b, a send rows 0 and 2 to panel 0 and row 1 to panel 1. Each row adds one x
    // and one value to each series, keeping their lengths equal; a row with no facet value is in
    // no panel.
    for (std::size_t row = 0; row < facets.rows.size(); ++row) {
        if (!facets.rows[row]) {
            continue;
        }
        QJ_CsvChartTable &panel = tables[*facets.rows[row]];
        panel.x.push_back(xColumn.values[row]);
        for (std::size_t i = 0; i < ys.size(); ++i) {
            panel.series[i].y.push_back(columns[ys[i]].values[row]);
        }
    }
    std::vector<QJ_Figure> figures;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        QJ_PlotOptions panelOptions = options;
        // Set on a copy of the options, because the title asked for belongs to the whole grid.
        panelOptions.title = facets.names[i];
        QJ_PlotFigure made = QJ_MakePlotFigure(std::move(tables[i]), panelOptions);
        if (!made.ok) {
            result.error = made.error;
            return result;
        }
        figures.push_back(std::move(made.figure));
    }
    return GridOf(std::move(figures), options, options.freeY ? QJ_SharedAxes::AllX : QJ_SharedAxes::All, ys.size());
}

}  // namespace

QJ_PlotGrid QJ_MakePanelsGrid(QJ_CsvChartTable table, const QJ_PlotOptions &options)
{
    QJ_PlotGrid result;
    if (table.series.size() > static_cast<std::size_t>(QJ_PLOT_MAX_PANELS)) {
        result.error = TooMany(table.series.size());
        return result;
    }
    std::vector<QJ_Figure> figures;
    for (std::size_t i = 0; i < table.series.size(); ++i) {
        QJ_CsvSeries &series = table.series[i];
        QJ_CsvChartTable one;
        one.xName = table.xName;
        one.xKind = table.xKind;
        one.categories = table.categories;
        // Copied rather than moved, since the next panels need the same x values.
        one.x = table.x;
        QJ_PlotOptions panelOptions = options;
        // The name has to be read before the series is moved into its table.
        panelOptions.title = series.name;
        one.series.push_back(std::move(series));
        QJ_PlotFigure made = QJ_MakePlotFigure(std::move(one), panelOptions);
        if (!made.ok) {
            result.error = made.error;
            return result;
        }
        // Each column in its own colour of the cycle, as it would be in one chart.
        made.figure.SetSeriesColors({made.figure.SeriesColor(static_cast<int>(i))});
        figures.push_back(std::move(made.figure));
    }
    // Only x is shared, so each column keeps a y axis to its own scale. With one series a panel,
    // an Auto legend stays off.
    return GridOf(std::move(figures), options, QJ_SharedAxes::AllX, 1);
}
