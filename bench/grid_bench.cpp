// Dashed and dotted grids over very many minor ticks on a cairo image: a date axis ending at the
// "forever" date 31-Dec-9999 (about 96,000 monthly minor ticks) with a dotted grid, and a numeric
// axis at the largest number of minor ticks with a dash-dot-dot grid, each through DrawAxes, on a
// PNG image at 640 x 400 and 1600 x 1000, and on an SVG and a PDF document (to /dev/null) at
// 1600 x 1000.
#include <benchmark/benchmark.h>

#include <string>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/device/cairo_output.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;
constexpr int black = 0;
constexpr int silver = 7;
// Argument 0: the image at 640 x 400, 1: the image at 1600 x 1000, 2: SVG, 3: PDF at 1600 x 1000.
constexpr int sizes[][2] = {{640, 400}, {1600, 1000}, {1600, 1000}, {1600, 1000}};
const char *const outputNames[] = {"PNG", "PNG", "SVG", "PDF"};

QJ_CairoOutput MakeOutput(int kind, int width, int height)
{
    if (kind == 2) {
        return QJ_CairoOutput::Svg("/dev/null", width, height);
    }
    if (kind == 3) {
        return QJ_CairoOutput::Pdf("/dev/null", width, height);
    }
    return QJ_CairoOutput::Png(width, height);
}

struct Grid {
    double xMin;
    double xMax;
    int xSubmarks;
    int xLabels;
    int ySubmarks;
    int penStyle;
};

void DrawGrid(benchmark::State &state, const Grid &grid)
{
    const int kind = static_cast<int>(state.range(0));
    const int width = sizes[kind][0];
    const int height = sizes[kind][1];
    state.SetLabel(std::string(outputNames[kind]) + " " + std::to_string(width) + " x " + std::to_string(height));
    for (auto _ : state) {
        QJ_CairoOutput output = MakeOutput(kind, width, height);
        output.Clear(white);
        QJ_GDI gdi(&output.Device());
        QJ_Chart chart(&gdi);
        chart.SetDivoClip(70, 20, width - 30, height - 50);
        chart.SetDivoScale(grid.xMin, 0, grid.xMax, 100);
        chart.SetAxe(AXIS_BOTTOM, grid.xSubmarks, 0, grid.xLabels);
        chart.SetAxe(AXIS_LEFT, grid.ySubmarks, 0, LABELS_NUMERIC);
        chart.DrawAxes(black, black, grid.penStyle, silver, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
        benchmark::DoNotOptimize(output.Finish());
    }
}

void BM_DottedGridToSentinelDate(benchmark::State &state)
{
    const double first = DateToInt("01-Jan-2000", QJ_DATE_FORMAT_TEXT);
    const double last = DateToInt("31-Dec-9999", QJ_DATE_FORMAT_TEXT);
    DrawGrid(state, {first, last, 2, LABELS_DATE, 2, QJ_PEN_DOT});
}
BENCHMARK(BM_DottedGridToSentinelDate)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_DashDotDotGridMostMinorTicks(benchmark::State &state)
{
    DrawGrid(state, {0, 10, 1000000, LABELS_NUMERIC, 1000000, QJ_PEN_DASHDOTDOT});
}
BENCHMARK(BM_DashDotDotGridMostMinorTicks)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
