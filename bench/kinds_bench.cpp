// The cost of the statistics behind histograms, box plots, violins and pies: binning ten million
// values (equal bins by arithmetic, explicit edges by binary search, automatic bins with their
// quartiles), the box of ten million, the density of a hundred thousand, labels of forty slices.
#include <benchmark/benchmark.h>

#include <random>
#include <span>
#include <vector>

#include "qj_divo/figure/qj_box_stats.h"
#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/qj_kernel_density.h"
#include "qj_divo/figure/qj_pie_layout.h"

namespace {

// Keeps a single vector for the whole process and refills it when count changes. A call with
// another count changes the values behind every reference and span handed out earlier, so all
// callers here pass kTenMillion and the values are drawn once.
const std::vector<double> &NormalValues(std::size_t count)
{
    static std::vector<double> values;
    if (values.size() != count) {
        // The fixed seed gives every benchmark and every run of the program the same values.
        std::mt19937_64 random(1);
        std::normal_distribution<double> normal(50, 12);
        values.resize(count);
        for (double &value : values) value = normal(random);
    }
    return values;
}

constexpr std::size_t kTenMillion = 10000000;

void CountBins(benchmark::State &state)
{
    // The span views the static vector without copying it. The array has one element because the
    // binning functions take a list of samples.
    const std::span<const double> samples[] = {NormalValues(kTenMillion)};
    for (auto _ : state) {
        // The edges are worked out inside the loop, so their cost counts here, unlike in
        // ExplicitEdges.
        const QJ_BinEdges bins = QJ_CountBinEdges(samples, 100);
        benchmark::DoNotOptimize(QJ_CountInBins(samples, bins, QJ_HistogramHeight::Count));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTenMillion));
}
BENCHMARK(CountBins)->Unit(benchmark::kMillisecond);

void ExplicitEdges(benchmark::State &state)
{
    const std::span<const double> samples[] = {NormalValues(kTenMillion)};
    std::vector<double> edges;
    // 101 edges make 100 bins: 0, 1.01, 2.04 and so on up to 200. Bin i is 1.01 + 0.02 * i wide,
    // from 1.01 to 2.99, so a value's bin cannot be found by one division.
    for (int i = 0; i <= 100; ++i) edges.push_back(i + 0.01 * i * i);  // unequal widths
    const QJ_BinEdges bins = QJ_ExplicitBinEdges(edges);
    for (auto _ : state) benchmark::DoNotOptimize(QJ_CountInBins(samples, bins, QJ_HistogramHeight::Density));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTenMillion));
}
BENCHMARK(ExplicitEdges)->Unit(benchmark::kMillisecond);

void AutoBins(benchmark::State &state)
{
    const std::span<const double> samples[] = {NormalValues(kTenMillion)};
    for (auto _ : state) {
        const QJ_BinEdges bins = QJ_AutoBinEdges(samples);
        benchmark::DoNotOptimize(QJ_CountInBins(samples, bins, QJ_HistogramHeight::Count));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTenMillion));
}
BENCHMARK(AutoBins)->Unit(benchmark::kMillisecond);

void BoxStats(benchmark::State &state)
{
    const std::vector<double> &values = NormalValues(kTenMillion);
    // The input is const, so each iteration meets the values in the same unsorted order.
    for (auto _ : state) benchmark::DoNotOptimize(QJ_ComputeBoxStats(values));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTenMillion));
}
BENCHMARK(BoxStats)->Unit(benchmark::kMillisecond);

void KernelDensity(benchmark::State &state)
{
    // Copies the first 100,000 values. Both calls return the same vector, which makes the two
    // iterators a valid pair; asking NormalValues for 100,000 would shrink the shared vector and
    // force a refill for the next benchmark.
    const std::vector<double> values(NormalValues(kTenMillion).begin(), NormalValues(kTenMillion).begin() + 100000);
    for (auto _ : state) benchmark::DoNotOptimize(QJ_KernelDensity(values));
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(KernelDensity)->Unit(benchmark::kMillisecond);

void PieLabels(benchmark::State &state)
{
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> size(0, 10);
    std::vector<double> sizes(40);
    for (double &one : sizes) one = size(random);
    // All labels have one fixed size, so no text measuring enters the time.
    const std::vector<QJ_TextSize> labels(40, QJ_TextSize{80, 14});
    for (auto _ : state) {
        // Layout and label placement are timed together, on the same forty sizes each round.
        const QJ_PieSlices pie = QJ_LayOutPie({sizes});
        benchmark::DoNotOptimize(QJ_PlacePieLabels(pie, {320, 240, 150}, labels, {0, 0, 640, 480}));
    }
}
BENCHMARK(PieLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
