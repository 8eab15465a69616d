// Where the end-to-end time of our program goes on the cairo device: drawing each workload
// (without the PNG), and writing the PNG of a drawn chart, antialiased and aliased.
#include <benchmark/benchmark.h>

#include <string>

#include "qj_divo/device/cairo_output.h"
#include "workload_chart.h"
#include "workloads.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;

QJ_Antialias AntialiasOf(benchmark::State &state)
{
    return state.range(1) != 0 ? QJ_Antialias::Default : QJ_Antialias::None;
}

void Label(benchmark::State &state, const Workload &workload)
{
    state.SetLabel(workload.name + (state.range(1) != 0 ? " antialiased" : " aliased"));
}

// A new output, cleared, with the workload drawn and everything handed to cairo.
QJ_CairoOutput DrawnOutput(const Workload &workload, const WorkloadData &data, QJ_Antialias antialias)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(chartWidth, chartHeight, antialias);
    output.Clear(white);
    QJ_GDI gdi(&output.Device());
    DrawWorkload(gdi, workload, data);
    output.Device().Flush();
    return output;
}

// Making the output and drawing the workload, without writing the PNG.
void BM_CairoDraw(benchmark::State &state)
{
    const Workload &workload = AllWorkloads()[static_cast<std::size_t>(state.range(0))];
    const WorkloadData data = MakeWorkloadData(workload);
    const QJ_Antialias antialias = AntialiasOf(state);
    Label(state, workload);
    for (auto _ : state) {
        QJ_CairoOutput output = DrawnOutput(workload, data, antialias);
        benchmark::DoNotOptimize(output.Surface());
    }
}
BENCHMARK(BM_CairoDraw)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(AllWorkloads().size()) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Writing the PNG of a drawn workload (to /dev/null, so no disk is involved).
void BM_CairoWritePng(benchmark::State &state)
{
    const Workload &workload = AllWorkloads()[static_cast<std::size_t>(state.range(0))];
    const WorkloadData data = MakeWorkloadData(workload);
    Label(state, workload);
    QJ_CairoOutput output = DrawnOutput(workload, data, AntialiasOf(state));
    for (auto _ : state) {
        if (!output.WritePng("/dev/null")) {
            state.SkipWithError("the PNG could not be written");
            break;
        }
    }
}
BENCHMARK(BM_CairoWritePng)->Args({0, 1})->Args({3, 1})->Args({4, 1})->Args({5, 1})->Unit(benchmark::kMillisecond);

}  // namespace
