// The gallery's CSV tables (made up here, deterministic) and the qj_plot runs that draw them.
#include "gallery_csv.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gallery_text_file.h"

extern char **environ;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic noise in [-1, 1].
double Noise(unsigned seed)
{
    // Unsigned arithmetic wraps by definition, so a seed gives the same value on each run. The
    // remainder lies in 0 to 20000, which the last line maps to -1.0 to 1.0 in steps of 0.0001.
    seed = seed * 1103515245u + 12345u;
    seed ^= seed >> 13;
    seed *= 2654435761u;
    return static_cast<double>(seed % 20001u) / 10000.0 - 1.0;
}

// Daily lowest and highest temperatures of 2024 in a temperate city.
std::string Temperatures()
{
    // February has 29 days because 2024 is a leap year; the sum is the 366 used as the period
    // below.
    static const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string text = "date,lowest,highest\n";
    int dayOfYear = 0;
    char line[64];
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthDays[month - 1]; ++day, ++dayOfYear) {
            // Runs from -1 on 16 January (dayOfYear 15, counted from 0) to +1 on 17 July (198), so
            // the lows centre on -2 in winter and 14 in summer.
            const double season = -std::cos(2 * kPi * (dayOfYear - 15) / 366.0);
            const double low = 6 + 8 * season + 2.5 * Noise(static_cast<unsigned>(dayOfYear));
            // The gap before noise is 4 to 10 degrees and the noise takes at most 2, so the
            // highest stays above the lowest. Adding 1000 keeps these seeds apart from those of
            // the lows, which end at 365.
            const double high = low + 7 + 3 * season + 2 * Noise(static_cast<unsigned>(dayOfYear) + 1000u);
            std::snprintf(line, sizeof line, "2024-%02d-%02d,%.1f,%.1f\n", month, day, low, high);
            text += line;
        }
    }
    return text;
}

// Monthly mean highs and lows of twelve cities, one row per city and month: a table for facets.
std::string Climates()
{
    static const char *const cities[] = {"Oslo",  "Lima",   "Cairo",     "Perth",   "Quito", "Dakar",
                                         "Hanoi", "Tromsø", "Reykjavík", "Nairobi", "Lhasa", "Manaus"};
    std::string text = "city,month,high,low\n";
    char line[96];
    for (int month = 1; month <= 12; ++month) {
        for (int i = 0; i < 12; ++i) {
            // Northern cities peak in July, southern ones in January; the tropics barely change.
            const double swing = (12 - i) * (i % 2 == 0 ? 1 : -1);
            // The sine is -1 in January and +1 in July. Oslo (i = 0, swing 12) goes from -7 to 17,
            // while Manaus (i = 11, swing -1) goes from 33.5 to 31.5.
            const double high = 5 + 2.5 * i + swing * std::sin(2 * kPi * (month - 4) / 12.0);
            std::snprintf(line, sizeof line, "%s,%d,%.1f,%.1f\n", cities[i], month, high, high - 6 - 0.3 * i);
            text += line;
        }
    }
    return text;
}

// Harvests per crop and year, in tonnes; semicolons, as spreadsheets of many countries write.
std::string Harvest()
{
    // The field "Oats; rolled" contains the delimiter, so it needs its quotes to stay one cell.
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
        // With the day and hour computed as here, the gaps are 2 June 06:00 to 09:00 and 3 June
        // 22:00.
        const bool down = (hour >= 30 && hour < 34) || hour == 70;
        // Lowest at 03:00 (0.1) and highest at 15:00 (0.9). The noise factor below lies between
        // 0.70 and 1.00, so the load stays within 7 and 90 percent.
        const double daily = 0.5 - 0.4 * std::cos(2 * kPi * (hour % 24 - 3) / 24.0);
        const double load = 100 * daily * (0.85 + 0.15 * Noise(static_cast<unsigned>(hour) + 7u));
        if (down) {
            // The row is kept with NA, one of the texts QJ_CsvIsMissing accepts, so the hour stays
            // in the table with a missing value.
            std::snprintf(line, sizeof line, "2024-06-%02dT%02d:00,NA\n", day, hour % 24);
        } else {
            std::snprintf(line, sizeof line, "2024-06-%02dT%02d:00,%.1f\n", day, hour % 24, load);
        }
        text += line;
    }
    return text;
}

// What one qj_plot run said: every line of its standard error when it failed, else nothing.
struct PlotRun {
    // RunPlot puts at least one line here on every failing path, so empty means success.
    std::vector<std::string> failures;
};

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line end adds no empty line: "a\nb\n" gives a and b, and so does "a\nb". Empty lines
    // in between are kept.
    for (std::size_t end = text.find('\n'); start < text.size(); end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Runs qj_plot with its standard error read through a pipe.
PlotRun RunPlot(const std::string &qjPlot, std::vector<std::string> arguments)
{
    // posix_spawn wants writable char pointers, which is why the arguments are taken by value. The
    // pointers refer into these strings, so the vector must not change before the spawn.
    std::vector<char *> argv;
    for (std::string &argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int channel[2];
    // Close-on-exec keeps both pipe ends out of the new program. The copy that dup2 makes on
    // standard error does not inherit the flag and stays open.
    if (pipe2(channel, O_CLOEXEC) != 0) {
        return {{qjPlot + ": cannot be run: " + std::strerror(errno)}};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number instead of setting errno, so the message further down uses spawned.
    // The path is taken as given, with no search through PATH.
    const int spawned = posix_spawn(&child, qjPlot.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed before reading: while it is open, read would never
    // report the end of the stream.
    close(channel[1]);
    std::string said;
    char buffer[4096];
    // Reads to the end before waiting for the child. In the other order, a child that filled the
    // pipe would block on writing while this process blocked on waitpid. A read interrupted by a
    // signal is tried again.
    for (ssize_t got = 0; spawned == 0 && (got = read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            said.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(channel[0]);
    if (spawned != 0) {
        return {{qjPlot + ": cannot be run: " + std::strerror(spawned)}};
    }
    int status = 0;
    while (waitpid(child, &status, 0) != child) {
        if (errno != EINTR) {
            return {{qjPlot + ": lost: " + std::strerror(errno)}};
        }
    }
    // Anything a successful run wrote to standard error is dropped here.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return {};
    }
    PlotRun run{Lines(said)};
    if (run.failures.empty()) {
        // Also reached when a signal ended the child silently. The number is the encoded wait
        // status, not the exit code: on Linux, exit code 2 shows as 512.
        run.failures.push_back(qjPlot + ": failed without a message (status " + std::to_string(status) + ")");
    }
    return run;
}

}  // namespace

const std::vector<GalleryPlotChart> &GalleryPlotCharts()
{
    // Built on the first call and shared afterwards. Each table name must be one that
    // WriteGalleryTables writes. The degree sign stands in a literal of its own because a C
    // directly after \xB0 would be read as another hex digit.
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
        {"plot_facets",
         "Twelve cities, one panel each (qj_plot, facets)",
         "climates.csv",
         {"--facet", "city", "-x", "month", "--size", "1200x900", "--title",
          "Monthly mean temperatures (\xC2\xB0"
          "C)"}},
    };
    return charts;
}

std::vector<std::string> WriteGalleryTables(const std::filesystem::path &dataDirectory)
{
    std::error_code error;
    // This overload reports through error instead of throwing, and a directory that already exists
    // is no error.
    std::filesystem::create_directories(dataDirectory, error);
    if (error) {
        return {dataDirectory.string() + ": cannot be created: " + error.message()};
    }
    const std::pair<const char *, std::string> tables[] = {{"temperatures.csv", Temperatures()},
                                                           {"harvest.csv", Harvest()},
                                                           {"server_load.csv", ServerLoad()},
                                                           {"climates.csv", Climates()}};
    std::vector<std::string> failures;
    for (const auto &[name, text] : tables) {
        const std::string path = (dataDirectory / name).string();
        const std::string reason = GalleryWriteText(path, text);
        if (!reason.empty()) {
            // The loop goes on after a failure, so one call reports every table that could not be
            // written.
            failures.push_back(path + ": cannot be written: " + reason);
        }
    }
    return failures;
}

std::string GalleryPlotCommand(const GalleryPlotChart &chart)
{
    std::string command = "qj_plot";
    for (const std::string &argument : chart.arguments) {
        // Quotes only arguments holding a character listed here: bars3d stays bare, while Harvest
        // per crop becomes 'Harvest per crop'. The result is text for display; RunPlot passes its
        // arguments directly, without a shell.
        const bool plain = argument.find_first_of(" ;'\"()%") == std::string::npos;
        command += " " + (plain ? argument : "'" + argument + "'");
    }
    return command + " demo/data/" + chart.table + " -o " + chart.name + ".png";
}

std::vector<std::string> PlotGalleryTables(const std::string &qjPlot, const std::filesystem::path &dataDirectory,
                                           const std::filesystem::path &outputDirectory)
{
    std::vector<std::string> failures;
    for (const GalleryPlotChart &chart : GalleryPlotCharts()) {
        // The program's own path comes first because RunPlot passes the list on as argv, whose
        // first entry is by convention the program.
        std::vector<std::string> arguments = {qjPlot};
        arguments.insert(arguments.end(), chart.arguments.begin(), chart.arguments.end());
        arguments.push_back((dataDirectory / chart.table).string());
        // One run writes all three formats, each with its own -o, whereas GalleryPlotCommand shows
        // only the PNG.
        for (const char *extension : {".png", ".svg", ".pdf"}) {
            arguments.push_back("-o");
            arguments.push_back((outputDirectory / (chart.name + extension)).string());
        }
        const PlotRun run = RunPlot(qjPlot, arguments);
        std::printf("  %-16s qj_plot  %s\n", chart.name.c_str(), run.failures.empty() ? "" : "FAILED");
        for (const std::string &failure : run.failures) {
            std::printf("      %s\n", failure.c_str());
        }
        // A failed chart does not stop the later ones; its lines are added in chart order.
        failures.insert(failures.end(), run.failures.begin(), run.failures.end());
    }
    return failures;
}
