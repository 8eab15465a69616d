// Figures of very many rows written through QJ_WriteFigure: a random walk at the default line
// width (2 px) of 10^6 and 10^7 points to PNG, SVG and PDF, and bars by the million, flat on a
// numeric axis and 3-D over 50 repeated categories, aliased and antialiased. The file size is a
// counter of each run. A histogram of 10^6 and 10^7 values to PNG. Files go to a folder of their own under the system's
// temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_files.h"

namespace {

const char *const extensions[] = {".png", ".svg", ".pdf"};

std::filesystem::path Folder()
{
    const auto folder = std::filesystem::temp_directory_path() / "qj_figure_bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// A random walk of count values.
std::vector<double> Walk(std::size_t count)
{
    std::vector<double> values(count);
    std::uint64_t state = 7;
    double value = 0;
    for (double &v : values) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        value += static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) - 0.5;
        v = value;
    }
    return values;
}

std::vector<double> Counting(std::size_t count, std::size_t period)
{
    std::vector<double> x(count);
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = static_cast<double>(period > 0 ? i % period : i);
    }
    return x;
}

void Write(benchmark::State &state, const QJ_Figure &figure, const std::string &name)
{
    const std::string path = (Folder() / name).string();
    for (auto _ : state) {
        const QJ_WriteResult result = QJ_WriteFigure(figure, path);
        if (!result.ok) {
            state.SkipWithError(result.Message().c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// Argument 0: points; 1: the output (0 PNG, 1 SVG, 2 PDF).
void BM_FigureWideLine(benchmark::State &state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    QJ_Figure figure(800, 500);
    figure.AddSeries("walk", Counting(count, 0), Walk(count));
    state.SetLabel(std::to_string(count) + " points, 2 px");
    Write(state, figure, std::string("wide_line") + extensions[state.range(1)]);
}
BENCHMARK(BM_FigureWideLine)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({1000000, 2})
    ->Args({10000000, 0})
    ->Args({10000000, 1})
    ->Unit(benchmark::kMillisecond);

// Argument 0: rows; 1: 0 flat bars at every x, 1 3-D bars of two series over 50 repeated
// categories; 2: antialiased (1) or aliased (0). PNG.
void BM_FigureBars(benchmark::State &state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    const bool categories = state.range(1) == 1;
    QJ_Figure figure(800, 500);
    figure.SetAntialias(state.range(2) == 1);
    if (categories) {
        std::vector<std::string> names;
        for (int i = 0; i < 50; ++i) {
            names.push_back("c" + std::to_string(i));
        }
        figure.SetCategories(names);
        figure.AddSeries("a", Counting(rows, 50), Walk(rows), QJ_SeriesKind::Bars3D);
        figure.AddSeries("b", Counting(rows, 50), Walk(rows), QJ_SeriesKind::Bars3D);
    } else {
        figure.AddSeries("bars", Counting(rows, 0), Walk(rows), QJ_SeriesKind::Bars);
    }
    state.SetLabel(std::to_string(rows) + (categories ? " rows of 3-D bars on 50 categories" : " flat bars") +
                   (state.range(2) == 1 ? ", antialiased" : ", aliased"));
    Write(state, figure, "bars.png");
}
BENCHMARK(BM_FigureBars)
    ->Args({1000000, 0, 1})
    ->Args({10000000, 0, 1})
    ->Args({100000, 1, 0})
    ->Args({1000000, 1, 0})
    ->Args({100000, 1, 1})
    ->Unit(benchmark::kMillisecond);

// A histogram of a random walk's values, made and written as a user does: AddHistogram (sharing
// the values) and QJ_WriteFigure to PNG, the bins counted on every write. Argument 0: values;
// target 100 ms for 10^7.
void BM_FigureHistogram(benchmark::State &state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const QJ_Values values(Walk(count));
    const std::string path = (Folder() / "histogram.png").string();
    for (auto _ : state) {
        QJ_Figure figure(800, 500);
        figure.AddHistogram("walk", values);
        const QJ_WriteResult result = QJ_WriteFigure(figure, path);
        if (!result.ok) {
            state.SkipWithError(result.Message().c_str());
            return;
        }
    }
    state.SetLabel(std::to_string(count) + " values, automatic bins");
}
BENCHMARK(BM_FigureHistogram)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
