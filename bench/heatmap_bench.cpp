// A heatmap of a 4000 x 4000 matrix drawn as a figure on an 800 x 800 image, and written to a PNG
// file: the cost follows the plot's pixels, not the matrix's cells.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

// The matrix holds kSide * kSide = 16,000,000 doubles, 128 MB, while the image has 640,000 pixels,
// so about 25 cells fall on each pixel.
constexpr int kSide = 4000;
constexpr int kOutput = 800;

QJ_Figure Heatmap()
{
    std::vector<double> values(static_cast<std::size_t>(kSide) * kSide);
    for (int j = 0; j < kSide; ++j) {
        for (int i = 0; i < kSide; ++i) {
            // Cells are stored row by row, j being the row. i * j is at most 3999 * 3999 =
            // 15,992,001, which fits an int. 7919 is a prime above both indices, so the product is
            // a multiple of it just where i or j is 0: row 0 and column 0 are NAN.
            values[static_cast<std::size_t>(j) * kSide + static_cast<std::size_t>(i)] =
                (i * j) % 7919 == 0 ? NAN : std::sin(i * 0.01) * std::cos(j * 0.013);
        }
    }
    QJ_Figure figure(kOutput, kOutput);
    figure.SetTitle("4000 x 4000").SetColorBar(QJ_ColorBarPlace::Right, "value");
    figure.AddHeatmap({}, QJ_MatrixCells(values, kSide, kSide).cells);
    return figure;
}

// Built on the first call and shared by both benchmarks, which call it ahead of their timed loops
// so that filling the matrix is not measured.
const QJ_Figure &Figure()
{
    static const QJ_Figure figure = Heatmap();
    return figure;
}

void BM_HeatmapDraw(benchmark::State &state)
{
    const QJ_Figure &figure = Figure();
    for (auto _ : state) {
        // A new output per iteration, so its creation is timed along with the drawing.
        QJ_CairoOutput output = QJ_CairoOutput::Png(kOutput, kOutput);
        benchmark::DoNotOptimize(figure.Draw(output.Device()).ok);
    }
}
BENCHMARK(BM_HeatmapDraw)->Unit(benchmark::kMillisecond);

void BM_HeatmapPng(benchmark::State &state)
{
    const QJ_Figure &figure = Figure();
    const std::string path = (std::filesystem::temp_directory_path() / "qj_heatmap_bench.png").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QJ_WriteFigure(figure, path).ok);
    }
    // Every iteration writes to the same path, so one removal after the loop is enough.
    std::filesystem::remove(path);
}
BENCHMARK(BM_HeatmapPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
