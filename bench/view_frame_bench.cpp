// One frame of the GTK viewer drawn as the widget draws it: the scene on a 1280 x 800 image
// surface, for lines of 10^6 and 10^7 points, the whole data and a zoomed view.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/gtk/qj_figure_scene.h"

namespace {

constexpr int frameWidth = 1280;
constexpr int frameHeight = 800;

// A noisy wave of count points on x = 0 .. count - 1.
QJ_Figure WaveFigure(std::int64_t count, int lineWidth)
{
    std::vector<double> x(static_cast<std::size_t>(count)), y(static_cast<std::size_t>(count));
    std::uint64_t state = 42;
    for (std::int64_t i = 0; i < count; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double noise = static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) - 0.5;
        x[static_cast<std::size_t>(i)] = static_cast<double>(i);
        y[static_cast<std::size_t>(i)] = std::sin(static_cast<double>(i) * 2e-5) + 0.3 * noise;
    }
    QJ_Figure figure(frameWidth, frameHeight);
    QJ_SeriesStyle style;
    style.lineWidth = lineWidth;
    figure.AddSeries("wave", std::move(x), std::move(y), QJ_SeriesKind::Line, style);
    return figure;
}

// range(0): points; range(1): the visible share of x in per mille (1000: the whole data, drawn as
// the first frame of a new view, which keeps it for redrawing); range(2): the line width (2 is the
// figure's default; qj_view draws lines with more points than pixel columns 1 wide).
void BM_ViewFrame(benchmark::State &state)
{
    const std::int64_t count = state.range(0);
    const int lineWidth = static_cast<int>(state.range(2));
    const QJ_Figure figure = WaveFigure(count, lineWidth);
    auto scene = std::make_unique<QJ_FigureScene>(figure);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frameWidth, frameHeight);
    cairo_t *context = cairo_create(surface);
    const double share = static_cast<double>(state.range(1)) / 1000;
    const QJ_ViewBox zoomed = {{count * 0.4, count * (0.4 + share)}, {-1.5, 1.5}};
    const QJ_ViewBox *view = state.range(1) < 1000 ? &zoomed : nullptr;
    for (auto _ : state) {
        if (view == nullptr) {
            state.PauseTiming();
            scene = std::make_unique<QJ_FigureScene>(figure);
            state.ResumeTiming();
        }
        const QJ_SceneFrame frame = scene->Draw(context, frameWidth, frameHeight, view);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(frame.ok);
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    state.SetLabel((count >= 10000000 ? std::string("10^7") : std::string("10^6")) + " points, " +
                   (view != nullptr ? "1 % of x in view" : "whole data") + ", line width " + std::to_string(lineWidth));
}
BENCHMARK(BM_ViewFrame)
    ->Args({1000000, 1000, 1})
    ->Args({1000000, 1000, 2})
    ->Args({1000000, 10, 1})
    ->Args({1000000, 10, 2})
    ->Args({10000000, 1000, 1})
    ->Args({10000000, 1000, 2})
    ->Args({10000000, 10, 1})
    ->Args({10000000, 10, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
