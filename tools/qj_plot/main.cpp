// qj_plot: a CSV table in, a finished chart out (PNG, SVG or PDF). Run qj_plot --help for the options.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "font_warm_up.h"
#include "plot_figure.h"
#include "plot_options.h"
#include "plot_output.h"
#include "plot_panels.h"
#include "qj_divo/csv/csv_chart_reader.h"
#include "stream_plot.h"

namespace {

// Exit status for a table that cannot be read or drawn and for an output that cannot be written; a
// wrong command line gives kExitUsage instead.
constexpr int kExitData = 1;
constexpr int kExitUsage = 2;

// Writes text to standard output and flushes it: 0, or kExitData with the reason on standard error
// when it cannot be written (a full disk, a closed pipe), so a lost help or version is no success.
int WriteOut(const std::string &text, const char *what)
{
    errno = 0;
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    const int failure = errno;
    std::fprintf(stderr, "qj_plot: cannot write the %s: %s\n", what,
                 failure != 0 ? std::strerror(failure) : "write error");
    return kExitData;
}

// Each failed output on standard error: 0 when there is none, else kExitData.
int Reported(const std::vector<QJ_PlotOutputFailure> &failures)
{
    for (const QJ_PlotOutputFailure &failure : failures) {
        std::fprintf(stderr, "qj_plot: %s: cannot write: %s\n", failure.path.c_str(), failure.reason.c_str());
    }
    return failures.empty() ? 0 : kExitData;
}

int WriteGrid(const QJ_FigureGrid &grid, const QJ_PlotOptions &options)
{
    return Reported(QJ_WritePlotOutputs(grid, options.outputs, !options.aliased));
}

int Run(const std::vector<std::string> &arguments)
{
    const QJ_PlotCommand command = QJ_ParsePlotCommand(arguments);
    if (!command.ok) {
        std::fprintf(stderr, "qj_plot: %s\n%s\n", command.error.c_str(), QJ_PLOT_USAGE);
        return kExitUsage;
    }
    const QJ_PlotOptions &options = command.options;
    if (options.help) {
        return WriteOut(QJ_PLOT_HELP, "help");
    }
    if (options.version) {
        return WriteOut(std::string("qj_plot ") + QJ_PLOT_VERSION + "\n", "version");
    }
    // The fonts load while the table is read; reading waits for nothing.
    std::optional<QJ_FontWarmUp> fonts(std::in_place);
    if (!options.facet.empty()) {
        const QJ_PlotGrid facets = QJ_MakeFacetGrid(options);
        if (!facets.ok) {
            std::fprintf(stderr, "qj_plot: %s\n", facets.error.c_str());
            return kExitData;
        }
        fonts.reset();
        return WriteGrid(facets.grid, options);
    }
    QJ_CsvChartOptions reading = QJ_PlotReading(options);
    reading.mostY = QJ_PLOT_MOST_DEFAULT_Y;
    const std::string source = options.input == "-" ? std::string(QJ_CSV_STDIN_NAME) : options.input;
    // Lines from a regular file are read twice in bounded memory; anything else is read whole.
    QJ_StreamedPlot streamed;
    if (QJ_PlotStreams(options)) {
        // Texts are measured between the reads, once the fonts are loaded.
        streamed = QJ_StreamPlot(options, reading, [&fonts] { fonts.reset(); });
    }
    if (streamed.outcome == QJ_StreamOutcome::NotStreamed) {
        streamed.read = QJ_ReadCsvFile(options.input, reading);
    }
    QJ_CsvResult &data = streamed.read;
    if (!data.ok) {
        std::fprintf(stderr, "qj_plot: %s\n", data.error.Text().c_str());
        return kExitData;
    }
    if (data.table.yColumnsLeft > 0) {
        std::fprintf(stderr, "qj_plot: %s: drawing the first %zu of %zu y columns; choose others with -y\n",
                     source.c_str(), data.table.series.size(), data.table.series.size() + data.table.yColumnsLeft);
    }
    if (options.panels) {
        const QJ_PlotGrid panels = QJ_MakePanelsGrid(std::move(data.table), options);
        if (!panels.ok) {
            std::fprintf(stderr, "qj_plot: %s: %s\n", source.c_str(), panels.error.c_str());
            return kExitData;
        }
        fonts.reset();
        return WriteGrid(panels.grid, options);
    }
    if (streamed.outcome == QJ_StreamOutcome::NotStreamed) {
        streamed.plot = QJ_MakePlotFigure(std::move(data.table), options);
    }
    if (!streamed.plot.ok) {
        std::fprintf(stderr, "qj_plot: %s: %s\n", source.c_str(), streamed.plot.error.c_str());
        return kExitData;
    }
    fonts.reset();
    std::vector<QJ_PlotOutputFailure> failures;
    if (streamed.outcome == QJ_StreamOutcome::Drawn) {
        for (std::size_t i = 0; i < options.outputs.size(); ++i) {
            const std::vector<QJ_PlotOutputFailure> failed =
                QJ_WritePlotOutputs(streamed.figures[i], {options.outputs[i]});
            failures.insert(failures.end(), failed.begin(), failed.end());
        }
    } else {
        failures = QJ_WritePlotOutputs(streamed.plot.figure, options.outputs);
    }
    return Reported(failures);
}

}  // namespace

int main(int argc, char **argv)
{
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}
