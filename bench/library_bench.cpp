// The library's own cost, on the device that draws nothing: axis setup, PlotData per point for a
// line, a marker and a bar series, and each end-to-end workload without a real device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/device/null_device.h"
#include "workload_chart.h"
#include "workloads.h"

namespace {

constexpr int axisLength = plotRight - plotLeft + 1;

// Reports the time per point: items for items_per_second, and the inverted rate as seconds per point.
void CountPoints(benchmark::State &state, std::int64_t pointsPerIteration)
{
    const auto points = static_cast<std::int64_t>(state.iterations()) * pointsPerIteration;
    state.SetItemsProcessed(points);
    state.counters["time/point"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A numeric axis as a chart builds one: construction, then SetAxe over an untidy range.
void BM_NumericAxisSetup(benchmark::State &state)
{
    QJ_NullDevice device;
    QJ_GDI gdi(&device);
    for (auto _ : state) {
        QJ_Axe axe(&gdi);
        double min = -37.25;
        double max = 1234.5;
        benchmark::DoNotOptimize(axe.SetAxe(axisLength, min, max, 2, LABELS_NUMERIC));
        benchmark::DoNotOptimize(min);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NumericAxisSetup);

// A calendar axis in year, month and day mode (argument 0, 1, 2).
void BM_CalendarAxisSetup(benchmark::State &state)
{
    struct Range {
        const char *first;
        const char *last;
        const char *mode;
    };
    static constexpr Range ranges[] = {
        {"15-Mar-1995", "20-Sep-2003", "years"},
        {"10-Feb-1999", "20-Jul-1999", "months"},
        {"10-Dec-1999", "20-Jan-2000", "days"},
    };
    const Range &range = ranges[state.range(0)];
    const double first = DateToInt(range.first, QJ_DATE_FORMAT_TEXT);
    const double last = DateToInt(range.last, QJ_DATE_FORMAT_TEXT);
    state.SetLabel(range.mode);
    QJ_NullDevice device;
    QJ_GDI gdi(&device);
    for (auto _ : state) {
        QJ_Axe axe(&gdi);
        double min = first;
        double max = last;
        benchmark::DoNotOptimize(axe.SetAxe(axisLength, min, max, 2, LABELS_DATE));
        benchmark::DoNotOptimize(min);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalendarAxisSetup)->DenseRange(0, 2);

// A chart on the null device over the workload's plot area, with the range of the data.
struct NullChart {
    QJ_NullDevice device;
    QJ_GDI gdi{&device};
    QJ_Chart chart{&gdi};

    NullChart(QJ_List &types, int connectorType, int markerSize, QJ_List &colors)
    {
        chart.SetDivoClip(plotLeft, plotTop, plotRight, plotBottom);
        chart.SetColors(&colors, &types, connectorType, markerSize, nullptr, nullptr);
    }
};

// PlotData of one series of state.range(0) points from the line workload's data.
void PlotSeries(benchmark::State &state, int markerType, int connectorType, int markerSize, WorkloadKind kind)
{
    const int count = static_cast<int>(state.range(0));
    const WorkloadData data = MakeWorkloadData({"", kind, count});
    const auto colors = IntList({seriesPalette[0]});
    const auto types = IntList({markerType});
    NullChart null(*types, connectorType, markerSize, *colors);
    null.chart.CalcScale(data.x.data(), 0, 1, count, 0, nullptr);
    null.chart.CalcScale(data.y.data(), 1, 1, count, 0, nullptr);
    for (auto _ : state) {
        null.chart.PlotData(0, data.x.data(), data.y.data(), count, nullptr);
        benchmark::ClobberMemory();
    }
    CountPoints(state, count);
}

// A 1-pixel line: one connector call (MoveTo, LineTo) and one marker call of type 0 per point.
void BM_PlotDataLine(benchmark::State &state)
{
    PlotSeries(state, 0, CONNECTOR_LINE, 1, WorkloadKind::Line);
}
BENCHMARK(BM_PlotDataLine)->Arg(1000)->Arg(1000000);

// Filled squares of size 6 without a line: one filled polygon per point.
void BM_PlotDataMarkers(benchmark::State &state)
{
    PlotSeries(state, MARKER_SQUARE, CONNECTOR_NONE, 6, WorkloadKind::Scatter);
}
BENCHMARK(BM_PlotDataMarkers)->Arg(1000)->Arg(100000);

// Three clustered flat-bar series of state.range(0) categories each; the bar offsets start
// from zero on every iteration (clearing them is part of the measured time, a fraction of a
// nanosecond per bar).
void BM_PlotDataBars(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const WorkloadData data = MakeWorkloadData({"", WorkloadKind::Bars, count});
    const auto colors = IntList({seriesPalette[0], seriesPalette[1], seriesPalette[2]});
    const auto types = IntList({MARKER_BAR, MARKER_BAR, MARKER_BAR});
    NullChart null(*types, CONNECTOR_NONE, 1, *colors);
    null.chart.SetDivoScale(0, 0, count, 1);
    for (int s = 0; s < barSeriesCount; ++s) {
        null.chart.CalcScale(data.series[s].data(), 1, s == 0, count, 0, nullptr);
    }
    std::vector<int> offsets(2 * static_cast<std::size_t>(count));
    for (auto _ : state) {
        std::fill(offsets.begin(), offsets.end(), 0);
        for (int s = 0; s < barSeriesCount; ++s) {
            null.chart.PlotData(s, data.x.data(), data.series[s].data(), count, offsets.data());
        }
        benchmark::ClobberMemory();
    }
    CountPoints(state, static_cast<std::int64_t>(count) * barSeriesCount);
}
BENCHMARK(BM_PlotDataBars)->Arg(200)->Arg(100000);

// A whole end-to-end workload, axes and labels included, on the null device: the library's share
// of the end-to-end time. The data is made once, outside the measurement.
void BM_WorkloadOnNullDevice(benchmark::State &state)
{
    const Workload &workload = AllWorkloads()[static_cast<std::size_t>(state.range(0))];
    const WorkloadData data = MakeWorkloadData(workload);
    state.SetLabel(workload.name);
    QJ_NullDevice device;
    for (auto _ : state) {
        QJ_GDI gdi(&device);
        DrawWorkload(gdi, workload, data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WorkloadOnNullDevice)
    ->DenseRange(0, static_cast<int>(AllWorkloads().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
