// The gallery's CSV tables (made up here, deterministic) and the qj_plot runs that draw them.
#include "gallery_csv.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>

extern char **environ;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic noise in [-1, 1].
double Noise(unsigned seed)
{
    seed = seed * 1103515245u + 12345u;
    seed ^= seed >> 13;
    seed *= 2654435761u;
    return static_cast<double>(seed % 20001u) / 10000.0 - 1.0;
}

// Daily lowest and highest temperatures of 2024 in a temperate city.
std::string Temperatures()
{
    static const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string text = "date,lowest,highest\n";
    int dayOfYear = 0;
    char line[64];
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthDays[month - 1]; ++day, ++dayOfYear) {
            const double season = -std::cos(2 * kPi * (dayOfYear - 15) / 366.0);
            const double low = 6 + 8 * season + 2.5 * Noise(static_cast<unsigned>(dayOfYear));
            const double high = low + 7 + 3 * season + 2 * Noise(static_cast<unsigned>(dayOfYear) + 1000u);
            std::snprintf(line, sizeof line, "2024-%02d-%02d,%.1f,%.1f\n", month, day, low, high);
            text += line;
        }
    }
    return text;
}

// Harvests per crop and year, in tonnes; semicolons, as spreadsheets of many countries write.
std::string Harvest()
{
    return "crop;2022;2023;2024\n"
           "Wheat;412;388;455\n"
           "Barley;230;251;240\n"
           "\"Oats; rolled\";95;120;101\n"
           "Rye;60;48;71\n"
           "Maize;310;342;298\n";
}

// A server's load every hour for four days, with the hours the monitor was down left empty.
std::string ServerLoad()
{
    std::string text = "time,load\n";
    char line[64];
    for (int hour = 0; hour < 96; ++hour) {
        const int day = 1 + hour / 24;
        const bool down = (hour >= 30 && hour < 34) || hour == 70;
        const double daily = 0.5 - 0.4 * std::cos(2 * kPi * (hour % 24 - 3) / 24.0);
        const double load = 100 * daily * (0.85 + 0.15 * Noise(static_cast<unsigned>(hour) + 7u));
        if (down) {
            std::snprintf(line, sizeof line, "2024-06-%02dT%02d:00,NA\n", day, hour % 24);
        } else {
            std::snprintf(line, sizeof line, "2024-06-%02dT%02d:00,%.1f\n", day, hour % 24, load);
        }
        text += line;
    }
    return text;
}

}  // namespace

const std::vector<GalleryPlotChart> &GalleryPlotCharts()
{
    static const std::vector<GalleryPlotChart> charts = {
        {"plot_temperatures",
         "Daily temperatures (qj_plot, dates)",
         "temperatures.csv",
         {"--title", "Daily temperatures, 2024", "--ylabel",
          "\xC2\xB0"
          "C",
          "--xlabel", "Date"}},
        {"plot_harvest",
         "Harvest per crop (qj_plot, categories, 3-D bars)",
         "harvest.csv",
         {"-k", "bars3d", "--title", "Harvest per crop", "--ylabel", "Tonnes", "--legend", "outside"}},
        {"plot_server_load",
         "Server load with gaps (qj_plot, date-times)",
         "server_load.csv",
         {"-k", "linepoints", "--size", "900x400", "--title", "Server load, hourly", "--ylabel", "Load (%)"}},
    };
    return charts;
}

bool WriteGalleryTables(const std::filesystem::path &dataDirectory)
{
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    const std::pair<const char *, std::string> tables[] = {
        {"temperatures.csv", Temperatures()}, {"harvest.csv", Harvest()}, {"server_load.csv", ServerLoad()}};
    bool written = !error;
    for (const auto &[name, text] : tables) {
        std::ofstream file(dataDirectory / name, std::ios::binary);
        file << text;
        file.close();
        written = written && !file.fail();
    }
    return written;
}

std::string GalleryPlotCommand(const GalleryPlotChart &chart)
{
    std::string command = "qj_plot";
    for (const std::string &argument : chart.arguments) {
        const bool plain = argument.find_first_of(" ;'\"()%") == std::string::npos;
        command += " " + (plain ? argument : "'" + argument + "'");
    }
    return command + " demo/data/" + chart.table + " -o " + chart.name + ".png";
}

bool PlotGalleryTables(const std::string &qjPlot, const std::filesystem::path &dataDirectory,
                       const std::filesystem::path &outputDirectory)
{
    bool plotted = true;
    for (const GalleryPlotChart &chart : GalleryPlotCharts()) {
        std::vector<std::string> arguments = {qjPlot};
        arguments.insert(arguments.end(), chart.arguments.begin(), chart.arguments.end());
        arguments.push_back((dataDirectory / chart.table).string());
        for (const char *extension : {".png", ".svg", ".pdf"}) {
            arguments.push_back("-o");
            arguments.push_back((outputDirectory / (chart.name + extension)).string());
        }
        std::vector<char *> argv;
        for (std::string &argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        const bool ran = posix_spawn(&child, qjPlot.c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
                         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::printf("  %-16s qj_plot  %s\n", chart.name.c_str(), ran ? "" : "FAILED");
        plotted = plotted && ran;
    }
    return plotted;
}
