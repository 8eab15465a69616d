// The cost of choosing one axis' ticks and of reading ISO date-times.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/scales/qj_scale.h"

namespace {

// A measurer as cheap as a device's cached text extents: 7 pixels a code point, 13 high.
QJ_TextSize MeasureFixedWidth(std::string_view text)
{
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so the three-byte minus sign
    // U+2212 followed by a 5 counts as 2 code points and measures 14 pixels.
    int points = 0;
    for (const char c : text) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return {7 * points, 13};
}

// One input of ChooseAll, which copies these fields into a scale request; for a calendar axis low
// and high are day numbers.
struct Axis {
    QJ_ScaleKind kind;
    double low;
    double high;
    int lengthPx;
    QJ_AxisOrientation orientation;
};

// Typical axes of a chart: data ranges of every size on horizontal and vertical axes.
const std::vector<Axis> &LinearAxes()
{
    // Built on the first call and kept, so the returned reference stays valid. BM_OneLinearAxis
    // repeats these eight axes below, so a change here belongs there too.
    static const std::vector<Axis> axes = {
        {QJ_ScaleKind::Linear, 0, 1, 640, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Linear, -3.7, 12.2, 480, QJ_AxisOrientation::Vertical},
        {QJ_ScaleKind::Linear, 1e8, 1.4e8, 351, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Linear, 900000, 1100000, 400, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Linear, 1e6, 1e6 + 0.5, 800, QJ_AxisOrientation::Vertical},
        {QJ_ScaleKind::Linear, -2.5e-9, 7.1e-9, 1200, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Linear, 0, 100, 1600, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Linear, 12, 12.5, 120, QJ_AxisOrientation::Vertical},
    };
    return axes;
}

// Each iteration chooses the ticks of every axis once, so with eight axes the reported rate is an
// average over eight different costs. The vector only has to live until the call returns.
void ChooseAll(benchmark::State &state, const std::vector<Axis> &axes)
{
    // The function is wrapped once, outside the timed loop, so only the calls through the wrapper
    // are measured.
    const QJ_MeasureText measure = MeasureFixedWidth;
    for (auto _ : state) {
        for (const Axis &axis : axes) {
            // A fresh request for each axis keeps settings from carrying over; building it is part
            // of the measured time.
            QJ_ScaleRequest request;
            request.kind = axis.kind;
            request.dataMin = axis.low;
            request.dataMax = axis.high;
            request.lengthPx = axis.lengthPx;
            request.orientation = axis.orientation;
            // Without this the compiler could drop work whose result is not used.
            benchmark::DoNotOptimize(QJ_ChooseTicks(request, measure));
        }
    }
    // Items are axes: the time per item is the time per axis.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(axes.size()));
}

void BM_LinearAxis(benchmark::State &state)
{
    ChooseAll(state, LinearAxes());
}
BENCHMARK(BM_LinearAxis);

// Long axes hold many labels, each formatted and measured: the cost grows with what is shown.
void BM_LinearLongAxis(benchmark::State &state)
{
    static const std::vector<Axis> axes = {
        {QJ_ScaleKind::Linear, 0, 100, 5000, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Linear, -3.7, 12.2, 5000, QJ_AxisOrientation::Vertical},
    };
    ChooseAll(state, axes);
}
BENCHMARK(BM_LinearLongAxis);

// One axis a benchmark, so that no slow axis hides in an average: every typical axis, and the long
// and narrow ones whose labels are many or long.
void BM_OneLinearAxis(benchmark::State &state, Axis axis)
{
    // The one-element vector is a temporary that lives until ChooseAll returns, and it makes one
    // item equal one iteration.
    ChooseAll(state, {axis});
}
// The second argument becomes the end of the benchmark's name, after a slash, and the braced
// values initialise the Axis parameter.
BENCHMARK_CAPTURE(BM_OneLinearAxis, 0_1_on_640px_horizontal,
                  {QJ_ScaleKind::Linear, 0, 1, 640, QJ_AxisOrientation::Horizontal});
BENCHMARK_CAPTURE(BM_OneLinearAxis, minus3_7_12_2_on_480px_vertical,
                  {QJ_ScaleKind::Linear, -3.7, 12.2, 480, QJ_AxisOrientation::Vertical});
BENCHMARK_CAPTURE(BM_OneLinearAxis, 1e8_1_4e8_on_351px_horizontal,
                  {QJ_ScaleKind::Linear, 1e8, 1.4e8, 351, QJ_AxisOrientation::Horizontal});
BENCHMARK_CAPTURE(BM_OneLinearAxis, 900000_1100000_on_400px_horizontal,
                  {QJ_ScaleKind::Linear, 900000, 1100000, 400, QJ_AxisOrientation::Horizontal});
BENCHMARK_CAPTURE(BM_OneLinearAxis, 1e6_1e6_plus_half_on_800px_vertical,
                  {QJ_ScaleKind::Linear, 1e6, 1e6 + 0.5, 800, QJ_AxisOrientation::Vertical});
BENCHMARK_CAPTURE(BM_OneLinearAxis, minus2_5e_9_7_1e_9_on_1200px_horizontal,
                  {QJ_ScaleKind::Linear, -2.5e-9, 7.1e-9, 1200, QJ_AxisOrientation::Horizontal});
BENCHMARK_CAPTURE(BM_OneLinearAxis, 0_100_on_1600px_horizontal,
                  {QJ_ScaleKind::Linear, 0, 100, 1600, QJ_AxisOrientation::Horizontal});
BENCHMARK_CAPTURE(BM_OneLinearAxis, 12_12_5_on_120px_vertical,
                  {QJ_ScaleKind::Linear, 12, 12.5, 120, QJ_AxisOrientation::Vertical});
// This axis and the next are the two that BM_LinearLongAxis averages, timed here one by one.
BENCHMARK_CAPTURE(BM_OneLinearAxis, 0_100_on_5000px_horizontal,
                  {QJ_ScaleKind::Linear, 0, 100, 5000, QJ_AxisOrientation::Horizontal});
BENCHMARK_CAPTURE(BM_OneLinearAxis, minus3_7_12_2_on_5000px_vertical,
                  {QJ_ScaleKind::Linear, -3.7, 12.2, 5000, QJ_AxisOrientation::Vertical});
BENCHMARK_CAPTURE(BM_OneLinearAxis, 1e6_1e6_plus_half_on_5000px_vertical,
                  {QJ_ScaleKind::Linear, 1e6, 1e6 + 0.5, 5000, QJ_AxisOrientation::Vertical});
// The span of 3.4e308 is beyond the largest double, about 1.8e308, so a plain high minus low would
// overflow to infinity.
BENCHMARK_CAPTURE(BM_OneLinearAxis, minus1_7e308_1_7e308_on_5000px_horizontal,
                  {QJ_ScaleKind::Linear, -1.7e308, 1.7e308, 5000, QJ_AxisOrientation::Horizontal});
// Four times the length of the 5000-pixel axis with the same range, which shows how the cost grows
// with length alone.
BENCHMARK_CAPTURE(BM_OneLinearAxis, 0_100_on_20000px_horizontal,
                  {QJ_ScaleKind::Linear, 0, 100, 20000, QJ_AxisOrientation::Horizontal});

void BM_LogAxis(benchmark::State &state)
{
    // The ranges go from six decades, through 600 decades on only 480 pixels, to spans within one
    // decade: 2 to 8 holds no power of ten, and 100 to 120 holds only its lower end.
    static const std::vector<Axis> axes = {
        {QJ_ScaleKind::Log10, 1, 1e6, 640, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Log10, 1e-300, 1e300, 480, QJ_AxisOrientation::Vertical},
        {QJ_ScaleKind::Log10, 2, 8, 400, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Log10, 100, 120, 400, QJ_AxisOrientation::Vertical},
    };
    ChooseAll(state, axes);
}
BENCHMARK(BM_LogAxis);

void BM_CalendarAxis(benchmark::State &state)
{
    // Calendar values count days, with the time of day as the fraction: 0.6 is 14:24 and 1.0 /
    // 1440 is one minute. The axes below cover the leap year 2024, one day, one minute and about
    // 120 years.
    const double day = QJ_ParseIsoDateTime("2024-01-01").day;
    const std::vector<Axis> axes = {
        {QJ_ScaleKind::Calendar, day, day + 366, 700, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Calendar, day, day + 1, 700, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Calendar, day + 0.6, day + 0.6 + 1.0 / 1440, 500, QJ_AxisOrientation::Horizontal},
        {QJ_ScaleKind::Calendar, day - 365 * 120, day, 600, QJ_AxisOrientation::Horizontal},
    };
    ChooseAll(state, axes);
}
BENCHMARK(BM_CalendarAxis);

void BM_ParseIsoDateTime(benchmark::State &state)
{
    // The texts vary the form: a date alone, a time without seconds, a space in place of the T,
    // and a trailing Z.
    const std::string_view texts[] = {"2024-03-05", "2024-03-05T14:30", "2024-03-05 14:30:15", "1999-12-31T23:59:59Z"};
    for (auto _ : state) {
        for (const std::string_view text : texts) benchmark::DoNotOptimize(QJ_ParseIsoDateTime(text));
    }
    // The 4 is the number of texts and has to change with them, or the time per item is no longer
    // the time per text.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ParseIsoDateTime);

}  // namespace
