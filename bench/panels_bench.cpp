// A 2 x 2 grid of panels, each a line of a million points, against the four figures drawn alone at
// the size of a panel, on an 800 x 600 cairo image: what laying the panels out together costs
// beyond drawing them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure_grid.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::size_t kPoints = 1000000;

// Four lines of a million points, of values far apart so their tick labels differ in width.
const std::vector<QJ_Figure> &Figures()
{
    static const std::vector<QJ_Figure> figures = [] {
        std::vector<QJ_Figure> made;
        auto x = std::make_shared<std::vector<double>>(kPoints);
        for (std::size_t i = 0; i < kPoints; ++i) {
            (*x)[i] = static_cast<double>(i);
        }
        const QJ_Values shared{std::shared_ptr<const std::vector<double>>(x)};
        for (int k = 0; k < 4; ++k) {
            std::vector<double> y(kPoints);
            const double scale = std::pow(10.0, 3 * k - 3);
            for (std::size_t i = 0; i < kPoints; ++i) {
                y[i] = scale * std::sin(1e-4 * static_cast<double>(i) + k) * (1 + 0.1 * std::sin(0.37 * i));
            }
            QJ_Figure figure(kWidth / 2, kHeight / 2);
            figure.SetTitle("Panel " + std::to_string(k)).AddSeries("wave", shared, std::move(y));
            made.push_back(std::move(figure));
        }
        return made;
    }();
    return figures;
}

void GridOfFour(benchmark::State &state)
{
    QJ_FigureGrid grid(2, 2, kWidth, kHeight);
    for (int k = 0; k < 4; ++k) {
        grid.AddPanel(Figures()[static_cast<std::size_t>(k)], k / 2, k % 2);
    }
    for (auto _ : state) {
        QJ_CairoOutput output = QJ_CairoOutput::Png(kWidth, kHeight);
        benchmark::DoNotOptimize(grid.Draw(output.Device()).ok);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(4 * kPoints));
}
BENCHMARK(GridOfFour)->Unit(benchmark::kMillisecond);

void FourFiguresAlone(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QJ_Figure &figure : Figures()) {
            QJ_CairoOutput output = QJ_CairoOutput::Png(kWidth / 2, kHeight / 2);
            benchmark::DoNotOptimize(figure.Draw(output.Device()).ok);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(4 * kPoints));
}
BENCHMARK(FourFiguresAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
