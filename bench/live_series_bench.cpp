// One frame of a live series: a snapshot and the reduction of its whole extent onto the 1280
// columns of a wide plot, for series of 10^4 to 10^8 points, alone and while a producer thread
// appends 10^6 points a second in blocks of 1000.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "qj_divo/figure/qj_live_series.h"

namespace {

constexpr int frameColumns = 1280;
constexpr std::size_t blockPoints = 1000;
// 10^6 points a second: a block of 1000 every millisecond.
constexpr auto blockInterval = std::chrono::microseconds(1000);

// A noisy walk: x = first, first + 1, ...; y from a generator state carried between blocks.
struct Walk {
    std::uint64_t state = 42;
    double y = 0;
    double x = 0;

    void Block(std::vector<double> &xs, std::vector<double> &ys)
    {
        for (std::size_t k = 0; k < xs.size(); ++k) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            y += static_cast<double>(state >> 40) / static_cast<double>(1ull << 24) - 0.5;
            xs[k] = x;
            ys[k] = y;
            x += 1;
        }
    }
};

// range(0): points before the first frame; range(1): 1 with the producer thread running.
void BM_LiveFrame(benchmark::State &state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    QJ_LiveSeries series;
    Walk walk;
    std::vector<double> xs(blockPoints), ys(blockPoints);
    for (std::size_t done = 0; done < count; done += blockPoints) {
        walk.Block(xs, ys);
        series.Append(xs, ys);
    }
    std::atomic<bool> stop = false;
    std::thread producer;
    if (state.range(1) != 0) {
        producer = std::thread([&] {
            std::vector<double> px(blockPoints), py(blockPoints);
            auto next = std::chrono::steady_clock::now();
            while (!stop.load(std::memory_order_relaxed)) {
                walk.Block(px, py);
                series.Append(px, py);
                next += blockInterval;
                std::this_thread::sleep_until(next);
            }
        });
    }
    QJ_ReducedLine reduced;
    std::size_t points = 0;
    for (auto _ : state) {
        const QJ_LiveSnapshot snapshot = series.Snapshot();
        const QJ_LiveReduction answer =
            snapshot.Reduce(snapshot.X(0), snapshot.X(snapshot.Count() - 1), frameColumns, reduced);
        benchmark::DoNotOptimize(answer.ok);
        points = reduced.x.size();
    }
    stop = true;
    if (producer.joinable()) {
        producer.join();
    }
    const double exponent = std::log10(static_cast<double>(count));
    state.SetLabel("10^" + std::to_string(static_cast<int>(std::lround(exponent))) + " points" +
                   (state.range(1) != 0 ? ", producer appending 10^6/s" : "") + ", " + std::to_string(points) +
                   " drawn");
}
BENCHMARK(BM_LiveFrame)
    ->ArgsProduct({{10000, 100000, 1000000, 10000000, 100000000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
