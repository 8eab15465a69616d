// Lines from a regular file are read twice in bounded memory: the installed qj_plot must draw
// exactly the pixels it draws when it holds every row (the same table on standard input, which it
// reads whole), while holding far less than the rows.
#include <charconv>
#include <cmath>
#include <random>

#include "plot_support.h"
#include "qj_divo/device/cairo_output.h"
#include "stream_plot.h"

namespace {

// A number as the table writes it: the shortest text that reads back as the same double.
void Append(std::string &text, double value)
{
    char buffer[32];
    const auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

// A table of header and rows rows, each row made by row(i, text) appending its cells.
template <typename Row>
std::string Table(const std::string &header, std::size_t rows, Row row)
{
    std::string text = header + "\n";
    for (std::size_t i = 0; i < rows; ++i) {
        row(i, text);
        text += '\n';
    }
    return text;
}

// Whether qj_plot streams the file with these arguments: its streamed read, run here.
bool Streams(const std::vector<std::string> &arguments)
{
    const QJ_PlotCommand command = QJ_ParsePlotCommand(arguments);
    if (!command.ok || !QJ_PlotStreams(command.options)) {
        return false;
    }
    QJ_CsvChartOptions reading = QJ_PlotReading(command.options);
    reading.mostY = QJ_PLOT_MOST_DEFAULT_Y;
    return QJ_StreamPlot(command.options, reading).outcome == QJ_StreamOutcome::Drawn;
}

// Runs qj_plot on the file (streamed) and on standard input from it (held whole) with the same
// arguments, and expects pictures equal pixel for pixel and showing some of the first series.
void ExpectSamePixels(const std::filesystem::path &directory, const std::string &csv,
                      const std::vector<std::string> &arguments)
{
    const auto input = directory / "table.csv";
    QJ_WriteText(input, csv);
    std::vector<std::string> streamedArguments = arguments;
    streamedArguments.insert(streamedArguments.end(), {input.string(), "-o", (directory / "streamed.png").string()});
    std::vector<std::string> wholeArguments = arguments;
    wholeArguments.insert(wholeArguments.end(), {"-", "-o", (directory / "whole.png").string()});
    EXPECT_TRUE(Streams(streamedArguments)) << "the file is streamed, not read whole";
    const QJ_PlotRun streamedRun = QJ_RunPlot(streamedArguments);
    const QJ_PlotRun wholeRun = QJ_RunPlot(wholeArguments, input.string());
    EXPECT_EQ(streamedRun.status, 0) << streamedRun.err;
    EXPECT_EQ(wholeRun.status, 0) << wholeRun.err;
    EXPECT_EQ(streamedRun.err, wholeRun.err);
    const QJ_Picture streamed = QJ_ReadPng(directory / "streamed.png");
    const QJ_Picture whole = QJ_ReadPng(directory / "whole.png");
    EXPECT_GT(QJ_FindColor(whole, QJ_PlotSeriesColor(0)).count, 100) << "the first series is drawn";
    EXPECT_EQ(streamed.width, whole.width);
    EXPECT_EQ(streamed.height, whole.height);
    if (streamed.pixels.size() == whole.pixels.size()) {
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            differing += streamed.pixels[i] != whole.pixels[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << "pixels differ between the streamed and the whole table";
    }
}

struct StreamCase {
    const char *name;
    std::size_t rows;
    std::string (*make)(std::size_t rows);
};

// A random walk at x = 0, 1, 2, ...
std::string SortedWalk(std::size_t rows)
{
    std::mt19937 random(1);
    std::normal_distribution<double> step;
    double y = 0;
    return Table("x,walk", rows, [&](std::size_t i, std::string &text) {
        y += step(random);
        Append(text, static_cast<double>(i));
        text += ',';
        Append(text, y);
    });
}

// x sweeps back and forth three times with y a random walk: x is unsorted, and its extremes lie
// where it turns, inside runs of points that share a pixel column.
std::string SweepingX(std::size_t rows)
{
    std::mt19937 random(2);
    std::normal_distribution<double> step;
    double y = 0;
    return Table("x,walk", rows, [&](std::size_t i, std::string &text) {
        y += step(random);
        Append(text, 100 * std::sin(static_cast<double>(i) * 6 * 3.14159265358979 / static_cast<double>(rows)));
        text += ',';
        Append(text, y);
    });
}

// x in no order at all: nearly nothing shares a column with its neighbour.
std::string ShuffledX(std::size_t rows)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> any(-50, 50);
    return Table("x,y", rows, [&](std::size_t, std::string &text) {
        const double x = any(random);
        Append(text, x);
        text += ',';
        Append(text, std::sin(x / 7) * 10 + any(random) / 20);
    });
}

// The lowest x lies inside the first pixel column's run of points, neither first nor last nor
// lowest nor highest there, so the reduction leaves it out; the rest rise, a few per column.
std::string HiddenLowestX(std::size_t rows)
{
    return Table("x,y", rows, [&](std::size_t i, std::string &text) {
        static constexpr double kStart[][2] = {{0.3, 0}, {0, 0.5}, {0.3, 1}, {0.3, 0.2}};
        if (i < 4) {
            Append(text, kStart[i][0]);
            text += ',';
            Append(text, kStart[i][1]);
            return;
        }
        Append(text, static_cast<double>(i) / 4);
        text += ',';
        Append(text, std::sin(static_cast<double>(i) / 500));
    });
}

// Missing cells in runs of one to five, empty and NaN, in both columns.
std::string Gaps(std::size_t rows)
{
    std::mt19937 random(4);
    std::normal_distribution<double> step;
    std::uniform_int_distribution<int> gap(0, 2000);
    double y = 0;
    int missing = 0;
    return Table("x,walk", rows, [&](std::size_t i, std::string &text) {
        y += step(random);
        if (missing == 0 && gap(random) == 0) {
            missing = 1 + static_cast<int>(i % 5);
        }
        if (missing > 0) {
            --missing;
            text += i % 3 == 0 ? "," : i % 3 == 1 ? "1,NaN" : ",";
            return;
        }
        Append(text, static_cast<double>(i));
        text += ',';
        Append(text, y);
    });
}

// ISO date-times a minute apart.
std::string DateTimes(std::size_t rows)
{
    std::mt19937 random(5);
    std::normal_distribution<double> step;
    double y = 0;
    return Table("when,walk", rows, [&](std::size_t i, std::string &text) {
        const std::size_t minutes = i;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "2024-%02zu-%02zuT%02zu:%02zu:00", 1 + minutes / (28 * 24 * 60) % 12,
                      1 + minutes / (24 * 60) % 28, minutes / 60 % 24, minutes % 60);
        y += step(random);
        text += stamp;
        text += ',';
        Append(text, y);
    });
}

// Three walks of different spread: a legend, and three series reduced side by side.
std::string ThreeWalks(std::size_t rows)
{
    std::mt19937 random(6);
    std::normal_distribution<double> step;
    double a = 0;
    double b = 0;
    double c = 0;
    return Table("x,a,b,c", rows, [&](std::size_t i, std::string &text) {
        a += step(random);
        b += 2 * step(random);
        c += step(random) / 2;
        Append(text, static_cast<double>(i));
        for (const double y : {a, b, c}) {
            text += ',';
            Append(text, y);
        }
    });
}

// A walk of positive values with zeros and negatives among them, for a Log10 y axis.
std::string PositiveWalk(std::size_t rows)
{
    std::mt19937 random(7);
    std::normal_distribution<double> step;
    double y = 0;
    return Table("x,walk", rows, [&](std::size_t i, std::string &text) {
        y += step(random);
        Append(text, static_cast<double>(i + 1));
        text += ',';
        Append(text, i % 997 == 0 ? -1.0 : std::exp(y / 30));
    });
}

const StreamCase kCases[] = {
    {"sorted", 400000, SortedWalk},
    {"unsorted", 400000, SweepingX},
    {"shuffled", 20000, ShuffledX},
    {"hidden_lowest_x", 400000, HiddenLowestX},
    {"gaps", 400000, Gaps},
    {"date_times", 300000, DateTimes},
    {"three_series", 300000, ThreeWalks},
    {"log_y", 300000, PositiveWalk},
};

class PlotStream : public testing::TestWithParam<StreamCase> {};

TEST_P(PlotStream, TheFileDrawsThePixelsOfTheWholeTable)
{
    const StreamCase &which = GetParam();
    const auto directory = QJ_PlotWorkDir(std::string("stream_") + which.name);
    const std::string csv = which.make(which.rows);
    const std::vector<std::string> modes[] = {{}, {"--aliased"}};
    for (const std::vector<std::string> &mode : modes) {
        SCOPED_TRACE(mode.empty() ? "antialiased" : "aliased");
        std::vector<std::string> arguments = mode;
        if (std::string(which.name) == "log_y") {
            arguments.push_back("--logy");
        }
        ExpectSamePixels(directory, csv, arguments);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PlotStream, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StreamCase> &param) { return std::string(param.param.name); });

// A cloud of points about a centre, in no order: many markers fall on each pixel, over each other.
std::string Cloud(std::size_t rows)
{
    std::mt19937 random(9);
    std::normal_distribution<double> spread;
    return Table("x,y,z", rows, [&](std::size_t, std::string &text) {
        const double x = spread(random);
        Append(text, x);
        text += ',';
        Append(text, spread(random) + x / 2);
        text += ',';
        Append(text, spread(random) / 3 - x);
    });
}

struct MarkerCase {
    const char *name;
    const char *kind;
    std::size_t rows;
    std::string (*make)(std::size_t rows);
};

const MarkerCase kMarkerCases[] = {
    {"points_cloud", "points", 300000, Cloud},
    {"points_walk", "points", 300000, SortedWalk},
    {"linepoints_walk", "linepoints", 300000, SortedWalk},
    {"linepoints_gaps", "linepoints", 300000, Gaps},
    {"linepoints_unsorted", "linepoints", 300000, SweepingX},
};

class PlotStreamMarkers : public testing::TestWithParam<MarkerCase> {};

// Aliased markers are drawn alike wherever they fall on the same pixel: the last at each pixel,
// in row order, paints what every one of them paints.
TEST_P(PlotStreamMarkers, AliasedMarkersDrawThePixelsOfEveryRow)
{
    const MarkerCase &which = GetParam();
    const auto directory = QJ_PlotWorkDir(std::string("stream_markers_") + which.name);
    ExpectSamePixels(directory, which.make(which.rows), {"--aliased", "-k", which.kind});
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlotStreamMarkers, testing::ValuesIn(kMarkerCases),
                         [](const testing::TestParamInfo<MarkerCase> &param) { return std::string(param.param.name); });

// Antialiased markers blend at their edges each time one is drawn: the table is read whole.
TEST(PlotStreamMarkers, AntialiasedMarkersReadTheWholeTable)
{
    const QJ_PlotCommand command = QJ_ParsePlotCommand({"-k", "points", "table.csv", "-o", "out.png"});
    ASSERT_TRUE(command.ok);
    EXPECT_FALSE(QJ_PlotStreams(command.options));
}

// Two series over x in [0, 1): the first takes shape's y from 0 to 1 with a little noise, the
// second stays in the middle; the legend goes where the first leaves a corner free.
struct LegendCase {
    const char *name;
    double (*shape)(double u);
    QJ_LegendPlace place;
};

// A line from (a, from) to (b, to), flat before and after.
double Ramp(double u, double a, double b, double from, double to)
{
    return u <= a ? from : u >= b ? to : from + (to - from) * (u - a) / (b - a);
}

const LegendCase kLegendCases[] = {
    {"upper_right_free", [](double u) { return Ramp(u, 0.05, 0.1, 1, 0); }, QJ_LegendPlace::UpperRight},
    {"upper_left_free", [](double u) { return Ramp(u, 0.9, 0.95, 0, 1); }, QJ_LegendPlace::UpperLeft},
    {"lower_left_free", [](double u) { return u < 0.5 ? Ramp(u, 0.4, 0.45, 1, 0) : Ramp(u, 0.92, 0.95, 0, 1); },
     QJ_LegendPlace::LowerLeft},
    {"lower_right_free", [](double u) { return u < 0.1 ? Ramp(u, 0.02, 0.05, 1, 0) : Ramp(u, 0.1, 0.2, 0, 1); },
     QJ_LegendPlace::LowerRight},
    {"every_corner_covered", [](double u) { return std::fmod(u * 1000, 1.0) < 0.5 ? 0.0 : 1.0; },
     QJ_LegendPlace::OutsideRight},
};

class PlotStreamLegend : public testing::TestWithParam<LegendCase> {};

TEST_P(PlotStreamLegend, TheLegendTakesTheCornerOfTheWholeTable)
{
    const LegendCase &which = GetParam();
    const auto directory = QJ_PlotWorkDir(std::string("stream_legend_") + which.name);
    constexpr std::size_t kRows = 200000;
    std::mt19937 random(8);
    std::uniform_real_distribution<double> noise(-0.01, 0.01);
    const std::string csv = Table("x,edge,middle", kRows, [&](std::size_t i, std::string &text) {
        const double u = static_cast<double>(i) / kRows;
        Append(text, u);
        text += ',';
        Append(text, which.shape(u) + noise(random));
        text += ',';
        Append(text, 0.5 + noise(random));
    });
    ExpectSamePixels(directory, csv, {"--aliased"});
    // Where the streamed figure put its legend.
    const QJ_PlotCommand command =
        QJ_ParsePlotCommand({"--aliased", (directory / "table.csv").string(), "-o", (directory / "s.png").string()});
    ASSERT_TRUE(command.ok);
    QJ_CsvChartOptions reading = QJ_PlotReading(command.options);
    const QJ_StreamedPlot streamed = QJ_StreamPlot(command.options, reading);
    ASSERT_EQ(streamed.outcome, QJ_StreamOutcome::Drawn);
    ASSERT_EQ(streamed.figures.size(), 1u);
    QJ_CairoOutput measuring = QJ_CairoOutput::Png(1, 1);
    EXPECT_EQ(streamed.figures[0].Layout(measuring.Device()).legendPlace, which.place);
}

INSTANTIATE_TEST_SUITE_P(Corners, PlotStreamLegend, testing::ValuesIn(kLegendCases),
                         [](const testing::TestParamInfo<LegendCase> &param) { return std::string(param.param.name); });

// Ten times the rows take about the memory of the few (a table large enough to fill the reader's
// buffers): the rows are not held. Holding them takes 8 bytes a cell, 61 MiB here.
TEST(PlotStreamMemory, PeakMemoryDoesNotFollowTheRows)
{
    const auto directory = QJ_PlotWorkDir("stream_memory");
    constexpr std::size_t kFew = 200000;
    constexpr std::size_t kMany = 10 * kFew;
    const auto few = directory / "few.csv";
    const auto many = directory / "many.csv";
    QJ_WriteText(few, ThreeWalks(kFew));
    QJ_WriteText(many, ThreeWalks(kMany));
    const QJ_PlotRun small = QJ_RunPlot({few.string(), "-o", (directory / "few.png").string()});
    const QJ_PlotRun large = QJ_RunPlot({many.string(), "-o", (directory / "many.png").string()});
    ASSERT_EQ(small.status, 0) << small.err;
    ASSERT_EQ(large.status, 0) << large.err;
    const long heldKiB = static_cast<long>(kMany * 4 * sizeof(double) / 1024);
    EXPECT_LT(large.peakKiB, small.peakKiB + heldKiB / 8)
        << kMany << " rows: " << large.peakKiB << " KiB; " << kFew << " rows: " << small.peakKiB << " KiB";
}

}  // namespace
