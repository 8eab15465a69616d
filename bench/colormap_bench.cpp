// The cost of the heatmap's parts: binning points into a grid, turning a matrix into pixels through
// a colour map, and drawing the image on a cairo image surface and into an SVG.
#include <benchmark/benchmark.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/figure/qj_bin2d.h"
#include "qj_divo/figure/qj_value_image.h"

namespace {

constexpr std::size_t pointCount = 10'000'000;
constexpr int matrixSide = 4000;

// Normally distributed points around the origin, a few of them NaN or outside the ranges.
struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

const Points &ScatteredPoints()
{
    static const Points points = [] {
        Points made;
        made.x.resize(pointCount);
        made.y.resize(pointCount);
        std::mt19937_64 random(7);
        std::normal_distribution<double> normal(0.0, 1.0);
        for (std::size_t k = 0; k < pointCount; ++k) {
            made.x[k] = k % 1000 == 0 ? NAN : normal(random);
            made.y[k] = normal(random);
        }
        return made;
    }();
    return points;
}

// A smooth field with a NaN now and then.
const std::vector<double> &Field()
{
    static const std::vector<double> field = [] {
        std::vector<double> values(static_cast<std::size_t>(matrixSide) * matrixSide);
        for (int j = 0; j < matrixSide; ++j) {
            for (int i = 0; i < matrixSide; ++i) {
                const double v = std::sin(i * 0.01) * std::cos(j * 0.013) + 1.5;
                values[static_cast<std::size_t>(j) * matrixSide + i] = (i * 7 + j) % 997 == 0 ? NAN : v;
            }
        }
        return values;
    }();
    return field;
}

void BinTenMillionPoints(benchmark::State &state)
{
    const Points &points = ScatteredPoints();
    const int side = static_cast<int>(state.range(0));
    const QJ_BinGrid grid{side, side, -4, 4, -4, 4};
    for (auto _ : state) {
        QJ_Bins2DResult result = QJ_Bin2D(points.x, points.y, grid);
        benchmark::DoNotOptimize(result.bins.values.data());
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(pointCount));
}
BENCHMARK(BinTenMillionPoints)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void MapMatrixToPixels(benchmark::State &state)
{
    const std::vector<double> &field = Field();
    QJ_ValueImageStyle style;
    style.norm = state.range(0) == 0 ? QJ_ColorNorm::Linear(0.5, 2.5).norm : QJ_ColorNorm::Log10(0.5, 2.5).norm;
    for (auto _ : state) {
        QJ_ValueImageResult result = QJ_ValueImage(field, matrixSide, matrixSide, style);
        benchmark::DoNotOptimize(result.image.Pixels().data());
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * matrixSide * matrixSide);
    state.SetLabel(state.range(0) == 0 ? "linear" : "log10");
}
BENCHMARK(MapMatrixToPixels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same into one image kept between calls: no new memory to fault in.
void MapMatrixIntoKeptImage(benchmark::State &state)
{
    const std::vector<double> &field = Field();
    QJ_ValueImageStyle style;
    style.norm = state.range(0) == 0 ? QJ_ColorNorm::Linear(0.5, 2.5).norm : QJ_ColorNorm::Log10(0.5, 2.5).norm;
    QJ_Image image;
    for (auto _ : state) {
        const std::string error = QJ_FillValueImage(field, matrixSide, matrixSide, style, image);
        benchmark::DoNotOptimize(image.Pixels().data());
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * matrixSide * matrixSide);
    state.SetLabel(state.range(0) == 0 ? "linear" : "log10");
}
BENCHMARK(MapMatrixIntoKeptImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const QJ_Image &FieldImage()
{
    static const QJ_Image image = QJ_ValueImage(Field(), matrixSide, matrixSide).image;
    return image;
}

// The 4000 x 4000 image into an 800 x 600 destination on an 1000 x 800 image surface.
void DrawImageOnCairoImage(benchmark::State &state)
{
    const QJ_Image &image = FieldImage();
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1000, 800);
    cairo_t *context = cairo_create(surface);
    {
        QJ_CairoDevice device(context);
        for (auto _ : state) {
            device.DrawImage(100, 100, 800, 600, image.View());
            device.Flush();
        }
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}
BENCHMARK(DrawImageOnCairoImage)->Unit(benchmark::kMillisecond);

cairo_status_t Discard(void *, const unsigned char *, unsigned int)
{
    return CAIRO_STATUS_SUCCESS;
}

// The same into an SVG written to nowhere: the embedded image and its compression.
void DrawImageIntoSvg(benchmark::State &state)
{
    const QJ_Image &image = FieldImage();
    for (auto _ : state) {
        cairo_surface_t *surface = cairo_svg_surface_create_for_stream(Discard, nullptr, 1000, 800);
        cairo_t *context = cairo_create(surface);
        {
            QJ_CairoDevice device(context);
            device.DrawImage(100, 100, 800, 600, image.View());
        }
        cairo_destroy(context);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(DrawImageIntoSvg)->Unit(benchmark::kMillisecond);

}  // namespace
