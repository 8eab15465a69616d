// One frame of the GTK viewer drawn as the widget draws it: the scene on a 1280 x 800 image
// surface, for lines of 10^6 and 10^7 points, the whole data and a zoomed view.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "qj_divo/gtk/qj_series_scene.h"

namespace {

constexpr int frameWidth = 1280;
constexpr int frameHeight = 800;

// A noisy wave of count points on x = 0 .. count - 1.
QJ_SeriesScene WaveScene(std::int64_t count)
{
    QJ_LineSeries series;
    series.name = "wave";
    series.x.resize(static_cast<std::size_t>(count));
    series.y.resize(static_cast<std::size_t>(count));
    std::uint64_t state = 42;
    for (std::int64_t i = 0; i < count; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double noise = static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) - 0.5;
        series.x[static_cast<std::size_t>(i)] = static_cast<double>(i);
        series.y[static_cast<std::size_t>(i)] = std::sin(static_cast<double>(i) * 2e-5) + 0.3 * noise;
    }
    return QJ_SeriesScene({std::move(series)});
}

// range(0): points; range(1): the visible share of x in per mille (1000: the whole data).
void BM_ViewFrame(benchmark::State &state)
{
    const std::int64_t count = state.range(0);
    const QJ_SeriesScene scene = WaveScene(count);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frameWidth, frameHeight);
    cairo_t *context = cairo_create(surface);
    const double share = static_cast<double>(state.range(1)) / 1000;
    const QJ_ViewBox zoomed = {{count * 0.4, count * (0.4 + share)}, scene.DataExtent().y};
    const QJ_ViewBox *view = state.range(1) < 1000 ? &zoomed : nullptr;
    for (auto _ : state) {
        const QJ_SceneFrame frame = scene.Draw(context, frameWidth, frameHeight, view);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(frame.ok);
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    state.SetLabel((count >= 10000000 ? std::string("10^7") : std::string("10^6")) + " points, " +
                   (view != nullptr ? "1 % of x in view" : "whole data"));
}
BENCHMARK(BM_ViewFrame)
    ->Args({1000000, 1000})
    ->Args({1000000, 10})
    ->Args({10000000, 1000})
    ->Args({10000000, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
