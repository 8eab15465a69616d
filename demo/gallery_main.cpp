// qj_gallery OUTPUT_DIR [DATA_DIR QJ_PLOT]: draws every chart of the gallery as PNG, SVG and PDF into
// OUTPUT_DIR and writes an index.html that shows them all. With DATA_DIR and QJ_PLOT it also writes
// the gallery's CSV tables into DATA_DIR and draws them with the qj_plot program QJ_PLOT.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "gallery.h"
#include "gallery_page.h"
#include "qj_divo/device/cairo_output.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;

// Draws the chart on a white output; false when the output could not be made or drawn.
bool DrawOn(QJ_CairoOutput &output, const GalleryChart &chart)
{
    if (!output.Ok()) {
        return false;
    }
    output.Clear(white);
    QJ_GDI gdi(&output.Device());
    chart.draw(gdi, chart.width, chart.height);
    output.Device().Flush();
    return output.Ok();
}

// What became of the files: how many were written, and for each that was not, why.
struct Outcome {
    int written = 0;
    std::vector<std::string> failures;
};

// Writes the three files of one chart; prints the time each took, and the reason of a failure.
void WriteChart(const GalleryChart &chart, const std::filesystem::path &directory, Outcome &outcome)
{
    const std::string stem = (directory / chart.name).string();
    // write() gives the reason of its failure, or "" when the file was written.
    const auto timed = [&](const char *format, auto &&write) {
        const auto start = std::chrono::steady_clock::now();
        const std::string failure = write();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("  %-16s %-4s %8.1f ms%s%s\n", chart.name, format, elapsed.count(),
                    failure.empty() ? "" : "  FAILED: ", failure.c_str());
        if (failure.empty()) {
            ++outcome.written;
        } else {
            outcome.failures.push_back(failure);
        }
    };
    timed("png", [&]() -> std::string {
        auto output = QJ_CairoOutput::Png(chart.width, chart.height, QJ_Antialias::Default);
        if (!DrawOn(output, chart)) {
            return stem + ".png: " + output.Error();
        }
        errno = 0;
        if (!output.WritePng(stem + ".png")) {
            return stem + ".png: cannot be written: " + (errno != 0 ? std::strerror(errno) : "unknown error");
        }
        return {};
    });
    const auto document = [&](QJ_CairoOutput output) -> std::string {
        return DrawOn(output, chart) && output.Finish() ? std::string() : output.Error();
    };
    timed("svg", [&] {
        return document(QJ_CairoOutput::Svg(stem + ".svg", chart.width, chart.height, QJ_Antialias::Default));
    });
    timed("pdf", [&] {
        return document(QJ_CairoOutput::Pdf(stem + ".pdf", chart.width, chart.height, QJ_Antialias::Default));
    });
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
        if (!WriteGalleryTables(data) || !PlotGalleryTables(argv[3], data, directory)) {
            outcome.failures.push_back(data.string() + ": the CSV tables could not be written or drawn with qj_plot");
        }
        plotCharts = GalleryPlotCharts();
    }
    const std::filesystem::path index = directory / "index.html";
    std::ofstream page(index);
    page << GalleryPage(GalleryCharts(), plotCharts);
    page.close();
    if (page.fail()) {
        outcome.failures.push_back(index.string() + ": cannot be written");
    }

    if (outcome.failures.empty()) {
        std::printf("Wrote %zu charts as PNG, SVG and PDF to %s\nOpen %s\n", GalleryCharts().size(),
                    directory.string().c_str(), index.string().c_str());
        return 0;
    }
    std::fprintf(stderr, "qj_gallery: wrote %d of %zu chart files to %s; %zu files failed:\n", outcome.written,
                 3 * GalleryCharts().size(), directory.string().c_str(), outcome.failures.size());
    for (const std::string &failure : outcome.failures) {
        std::fprintf(stderr, "  %s\n", failure.c_str());
    }
    return 1;
}
