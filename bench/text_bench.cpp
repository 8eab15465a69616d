// The cost of text on the cairo device: the first text of a process (font start-up: fontconfig,
// the face, the layout), against a process that draws no text, and then the cost per label of
// measuring and drawing the tick labels of a chart.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;

// Runs draw in a new process, as the first thing that process draws; the time is the processor
// time the process took (user and system), which the load of the machine does not lengthen.
template <class Draw>
void InNewProcess(benchmark::State &state, const Draw &draw)
{
    for (auto _ : state) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            QJ_CairoOutput output = QJ_CairoOutput::Png(200, 100);
            output.Clear(white);
            draw(output);
            output.Device().Flush();
            _exit(output.PixelAt(0, 0) == white ? 0 : 1);
        }
        int status = 0;
        rusage usage = {};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the drawing process failed");
            break;
        }
        const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
        state.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
    }
}

// Registered first, so that the benchmark process itself has drawn no text when it forks.
void BM_NewProcessWithoutText(benchmark::State &state)
{
    InNewProcess(state, [](QJ_CairoOutput &output) {
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({0, QJ_PEN_SOLID, 1});
        device.MoveTo(10, 10);
        device.LineTo(100, 50);
    });
}
BENCHMARK(BM_NewProcessWithoutText)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NewProcessWithFirstText(benchmark::State &state)
{
    InNewProcess(state, [](QJ_CairoOutput &output) {
        QJ_CairoDevice &device = output.Device();
        device.SelectFont(QJ_Font{});
        device.SelectPen({0, QJ_PEN_SOLID, 1});
        device.TextOut(10, 10, "1995", 4);
    });
}
BENCHMARK(BM_NewProcessWithFirstText)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same label in the same face and size through cairo's own FreeType fonts, without Pango: the
// font start-up of a device that only looks faces up and draws their glyphs.
void BM_NewProcessWithFirstFreeTypeText(benchmark::State &state)
{
    InNewProcess(state, [](QJ_CairoOutput &output) {
        output.Device().Flush();
        const QJ_Font font;
        cairo_t *context = cairo_create(output.Surface());
        cairo_select_font_face(context, font.face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, font.height);
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_move_to(context, 10, 10 + font.height);
        cairo_show_text(context, "1995");
        cairo_destroy(context);
        cairo_surface_mark_dirty(output.Surface());
    });
}
BENCHMARK(BM_NewProcessWithFirstFreeTypeText)->UseManualTime()->Unit(benchmark::kMillisecond);

// Tick labels as a numeric and a date axis write them.
std::vector<std::string> Labels()
{
    std::vector<std::string> labels;
    for (int i = 0; i < 200; ++i) {
        labels.push_back(std::to_string(i * 25 - 1000));
        labels.push_back(std::to_string(1 + i % 28) + "-Mar-" + std::to_string(1900 + i));
    }
    return labels;
}

// A chart's labels measured once each and drawn once each, on a new output every round (the fonts
// already loaded in the process).
void BM_MeasureAndDrawLabels(benchmark::State &state)
{
    const std::vector<std::string> labels = Labels();
    for (auto _ : state) {
        QJ_CairoOutput output = QJ_CairoOutput::Png(640, 400);
        QJ_CairoDevice &device = output.Device();
        device.SelectFont(QJ_Font{});
        device.SelectPen({0, QJ_PEN_SOLID, 1});
        int x = 0;
        for (const std::string &label : labels) {
            const int width = device.TextWidth(label.data(), label.size());
            device.TextOut(x % 600, (x / 600) % 380, label.data(), label.size());
            x += width;
        }
        device.Flush();
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * labels.size()));
}
BENCHMARK(BM_MeasureAndDrawLabels)->Unit(benchmark::kMicrosecond);

// Measuring alone, labels the process has measured before.
void BM_MeasureLabels(benchmark::State &state)
{
    const std::vector<std::string> labels = Labels();
    QJ_CairoOutput output = QJ_CairoOutput::Png(64, 64);
    QJ_CairoDevice &device = output.Device();
    device.SelectFont(QJ_Font{});
    for (auto _ : state) {
        int total = 0;
        for (const std::string &label : labels) {
            total += device.TextWidth(label.data(), label.size());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * labels.size()));
}
BENCHMARK(BM_MeasureLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
