// qj_gallery OUTPUT_DIR [DATA_DIR QJ_PLOT]: draws every chart of the gallery as PNG, SVG and PDF into
// OUTPUT_DIR and writes an index.html that shows them all. With DATA_DIR and QJ_PLOT it also writes
// the gallery's CSV tables into DATA_DIR and draws them with the qj_plot program QJ_PLOT.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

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

// Writes the three files of one chart; prints the time each took.
bool WriteChart(const GalleryChart &chart, const std::filesystem::path &directory)
{
    const std::string stem = (directory / chart.name).string();
    bool written = true;
    const auto timed = [&](const char *format, auto &&write) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = write();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("  %-16s %-4s %8.1f ms%s\n", chart.name, format, elapsed.count(), ok ? "" : "  FAILED");
        written = written && ok;
    };
    timed("png", [&] {
        auto output = QJ_CairoOutput::Png(chart.width, chart.height, QJ_Antialias::Default);
        return DrawOn(output, chart) && output.WritePng(stem + ".png");
    });
    timed("svg", [&] {
        auto output = QJ_CairoOutput::Svg(stem + ".svg", chart.width, chart.height, QJ_Antialias::Default);
        return DrawOn(output, chart) && output.Finish();
    });
    timed("pdf", [&] {
        auto output = QJ_CairoOutput::Pdf(stem + ".pdf", chart.width, chart.height, QJ_Antialias::Default);
        return DrawOn(output, chart) && output.Finish();
    });
    return written;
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

    bool written = true;
    for (const GalleryChart &chart : GalleryCharts()) {
        written = WriteChart(chart, directory) && written;
    }
    std::vector<GalleryPlotChart> plotCharts;
    if (argc == 4) {
        const std::filesystem::path data = std::filesystem::absolute(argv[2]);
        written = WriteGalleryTables(data) && PlotGalleryTables(argv[3], data, directory) && written;
        plotCharts = GalleryPlotCharts();
    }
    const std::filesystem::path index = directory / "index.html";
    std::ofstream page(index);
    page << GalleryPage(GalleryCharts(), plotCharts);
    page.close();
    written = written && !page.fail();

    std::printf("Wrote %zu charts as PNG, SVG and PDF to %s\nOpen %s\n", GalleryCharts().size(),
                directory.string().c_str(), index.string().c_str());
    return written ? 0 : 1;
}
