// qj_gallery OUTPUT_DIR [DATA_DIR QJ_PLOT]: draws every chart of the gallery as PNG, SVG and PDF into
// OUTPUT_DIR and writes an index.html that shows them all. With DATA_DIR and QJ_PLOT it also writes
// the gallery's CSV tables into DATA_DIR and draws them with the qj_plot program QJ_PLOT.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "gallery.h"
#include "gallery_page.h"
#include "gallery_text_file.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

// What became of the files: how many were written, and for each that was not, why.
struct Outcome {
    int written = 0;
    std::vector<std::string> failures;
};

// Writes the three files of one chart, each drawn from the chart's figure or grid; prints the time each
// took, and the reason of a failure.
void WriteChart(const GalleryChart &chart, const std::filesystem::path &directory, Outcome &outcome)
{
    const QJ_Figure figure = chart.make != nullptr ? chart.make(chart.width, chart.height) : QJ_Figure();
    const QJ_FigureGrid grid = chart.makeGrid != nullptr ? chart.makeGrid(chart.width, chart.height) : QJ_FigureGrid();
    const auto write = [&](const std::string &path) {
        if (chart.makeGrid == nullptr) {
            return QJ_WriteFigure(figure, path);
        }
        QJ_GridWriteResult drawn = QJ_WriteFigure(grid, path);
        return QJ_WriteResult{drawn.ok, std::move(drawn.failures), {}};
    };
    for (const char *format : {"png", "svg", "pdf"}) {
        const std::string path = (directory / chart.name).string() + "." + format;
        const auto start = std::chrono::steady_clock::now();
        const QJ_WriteResult written = write(path);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        const std::string failure = written.ok ? std::string() : written.Message();
        std::printf("  %-22s %-4s %8.1f ms%s%s", chart.name, format, elapsed.count(),
                    written.ok ? "" : "  FAILED: ", failure.empty() ? "\n" : failure.c_str());
        if (written.ok) {
            ++outcome.written;
        } else {
            outcome.failures.push_back(written.failures.front().path + ": " + written.failures.front().reason);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: qj_gallery OUTPUT_DIR [DATA_DIR QJ_PLOT]\n";
        return 2;
    }
    const std::filesystem::path directory = std::filesystem::absolute(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "qj_gallery: cannot create " << directory.string() << ": " << error.message() << "\n";
        return 1;
    }

    Outcome outcome;
    for (const GalleryChart &chart : GalleryCharts()) {
        WriteChart(chart, directory, outcome);
    }
    std::vector<GalleryPlotChart> plotCharts;
    if (argc == 4) {
        const std::filesystem::path data = std::filesystem::absolute(argv[2]);
        std::vector<std::string> failures = WriteGalleryTables(data);
        if (failures.empty()) {
            failures = PlotGalleryTables(argv[3], data, directory);
        }
        outcome.failures.insert(outcome.failures.end(), failures.begin(), failures.end());
        plotCharts = GalleryPlotCharts();
    }
    const std::filesystem::path index = directory / "index.html";
    const std::string reason = GalleryWriteText(index.string(), GalleryPage(GalleryCharts(), plotCharts));
    if (!reason.empty()) {
        outcome.failures.push_back(index.string() + ": cannot be written: " + reason);
    }

    if (outcome.failures.empty()) {
        std::printf("Wrote %zu charts as PNG, SVG and PDF to %s\nOpen %s\n", GalleryCharts().size(),
                    directory.string().c_str(), index.string().c_str());
        return 0;
    }
    std::fprintf(stderr, "qj_gallery: wrote %d of %zu chart files to %s; %zu failures:\n", outcome.written,
                 3 * GalleryCharts().size(), directory.string().c_str(), outcome.failures.size());
    for (const std::string &failure : outcome.failures) {
        std::fprintf(stderr, "  %s\n", failure.c_str());
    }
    return 1;
}
