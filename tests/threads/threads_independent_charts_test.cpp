// Independent charts drawn at once from eight threads: each thread draws on outputs of its own,
// image, SVG and empty (moved-from) ones, with text, grids and series, and gets the very picture
// one thread alone draws. Built also under ThreadSanitizer (make test-tsan), which reports any
// state two threads share without a lock: empty outputs once all handed out one device, and two
// threads drawing text on theirs aborted in cairo.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"

namespace {

constexpr int threadCount = 8;
constexpr int rounds = 6;
constexpr int width = 240;
constexpr int height = 160;

// A small chart whose data depend on seed: a dotted grid, axes with labels, a line and markers.
void DrawChart(QJ_DeviceContext &device, int seed)
{
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(40, 10, width - 10, height - 30);
    chart.SetColors(0, 15, MARKER_SQUARE, CONNECTOR_LINE, 4, 1, 1);
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i < 40; ++i) {
        x.push_back(i);
        y.push_back((i * (seed + 3)) % 17 - 4);
    }
    chart.CalcScale(x.data(), 0, 1, static_cast<int>(x.size()), 0, nullptr);
    chart.CalcScale(y.data(), 1, 1, static_cast<int>(y.size()), 0, nullptr);
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(0, 0, QJ_PEN_DOT, 7, 1, 4, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.PlotData(0, x.data(), y.data(), static_cast<int>(x.size()), nullptr);
    device.SelectFont({"Courier New", 12 + seed % 3, 400, seed % 2});
    device.TextOut(50, 20, "independent", 11);
    device.Flush();
}

std::vector<unsigned long> Picture(int seed)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(width, height);
    output.Clear(0xFFFFFF);
    DrawChart(output.Device(), seed);
    std::vector<unsigned long> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(output.PixelAt(x, y));
        }
    }
    return pixels;
}

TEST(ThreadsIndependentCharts, EightThreadsDrawWhatOneThreadDraws)
{
    std::vector<std::vector<unsigned long>> expected;
    std::vector<std::size_t> expectedCalls;
    for (int seed = 0; seed < threadCount; ++seed) {
        expected.push_back(Picture(seed));
        QJ_RecordingDevice recorder;
        DrawChart(recorder, seed);
        expectedCalls.push_back(recorder.Calls().size());
    }
    ASSERT_NE(expected[0], expected[1]) << "the seeds must give different pictures";

    std::atomic<int> ready = 0;
    std::vector<std::string> failures(threadCount);
    std::vector<std::thread> threads;
    for (int seed = 0; seed < threadCount; ++seed) {
        threads.emplace_back([&, seed] {
            // Start together, so that the threads overlap.
            ++ready;
            while (ready.load() < threadCount) {
                std::this_thread::yield();
            }
            for (int round = 0; round < rounds; ++round) {
                if (Picture(seed) != expected[seed]) {
                    failures[seed] += "picture differs; ";
                }
                QJ_CairoOutput taken = QJ_CairoOutput::Png(width, height);
                QJ_CairoOutput empty = std::move(taken);
                QJ_CairoOutput moved = std::move(empty);
                DrawChart(taken.Device(), seed);
                DrawChart(empty.Device(), seed);
                if (taken.Ok() || taken.Finish()) {
                    failures[seed] += "an empty output is Ok; ";
                }
                QJ_CairoOutput svg = QJ_CairoOutput::Svg("/dev/null", width, height);
                DrawChart(svg.Device(), seed);
                if (!svg.Finish()) {
                    failures[seed] += "SVG not written: " + svg.Error() + "; ";
                }
                QJ_RecordingDevice recorder;
                DrawChart(recorder, seed);
                if (recorder.Calls().size() != expectedCalls[seed]) {
                    failures[seed] += "recorded calls differ; ";
                }
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    for (int seed = 0; seed < threadCount; ++seed) {
        EXPECT_EQ(failures[seed], "") << "thread " << seed;
    }
}

}  // namespace
