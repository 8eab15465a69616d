// The gallery's qj_plot charts: three CSV tables the gallery writes itself, and the qj_plot command
// lines that draw them, run as a user runs the tool.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One chart drawn by qj_plot from a CSV table of the gallery.
struct GalleryPlotChart {
    std::string name;                    // file name of the pictures, without extension
    std::string title;                   // the page's heading for it
    std::string table;                   // the CSV file it reads, in the data folder
    std::vector<std::string> arguments;  // qj_plot's options (the input and outputs added)
};

// The charts, in the order of the page.
const std::vector<GalleryPlotChart> &GalleryPlotCharts();

// Writes every chart's CSV table into dataDirectory; for each that cannot be written, "PATH: reason"
// (none when all were written).
std::vector<std::string> WriteGalleryTables(const std::filesystem::path &dataDirectory);

// Runs qjPlot for each chart, writing NAME.png, NAME.svg and NAME.pdf into outputDirectory. The
// answer holds what the failed runs said on standard error, one line each ("qj_plot: PATH:
// reason"), or why a run could not be started or ended without a message; none when all ran.
std::vector<std::string> PlotGalleryTables(const std::string &qjPlot, const std::filesystem::path &dataDirectory,
                                           const std::filesystem::path &outputDirectory);

// The command line shown under a chart: qj_plot OPTIONS TABLE -o NAME.png.
std::string GalleryPlotCommand(const GalleryPlotChart &chart);
