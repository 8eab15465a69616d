// The Qt device against the cairo device on the same workloads: drawing each workload's chart on
// an 800 x 600 image (a QImage through a QPainter, a cairo image surface), aliased and antialiased.
// The Qt device draws on an ARGB32 (premultiplied) image, through the cairo device over the image's
// pixels, and on an RGB888 one, through QPainter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/qt_device.h"
#include "workload_chart.h"
#include "workloads.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;

bool Antialiased(const benchmark::State &state)
{
    return state.range(1) != 0;
}

const Workload &WorkloadOf(const benchmark::State &state)
{
    return AllWorkloads()[static_cast<std::size_t>(state.range(0))];
}

// The image the Qt device draws on: ARGB32 (through cairo) or RGB888 (through QPainter).
QImage::Format TargetFormat(const benchmark::State &state)
{
    return state.range(2) != 0 ? QImage::Format_RGB888 : QImage::Format_ARGB32_Premultiplied;
}

void Label(benchmark::State &state)
{
    state.SetLabel(WorkloadOf(state).name + (Antialiased(state) ? " antialiased" : " aliased"));
}

void QtLabel(benchmark::State &state)
{
    state.SetLabel(WorkloadOf(state).name + (Antialiased(state) ? " antialiased" : " aliased") +
                   (state.range(2) != 0 ? " RGB888" : " ARGB32"));
}

// A white QImage, a painter on it and the Qt device, with the workload drawn and handed to Qt.
void BM_QtDraw(benchmark::State &state)
{
    const Workload &workload = WorkloadOf(state);
    const WorkloadData data = MakeWorkloadData(workload);
    const QJ_QtAntialias antialias = Antialiased(state) ? QJ_QtAntialias::Default : QJ_QtAntialias::None;
    QtLabel(state);
    for (auto _ : state) {
        QImage image(chartWidth, chartHeight, TargetFormat(state));
        image.fill(Qt::white);
        QPainter painter(&image);
        QJ_QtDevice device(&painter, antialias);
        QJ_GDI gdi(&device);
        DrawWorkload(gdi, workload, data);
        device.Flush();
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The same on the cairo device: a white cairo image output with the workload drawn.
void BM_CairoDraw(benchmark::State &state)
{
    const Workload &workload = WorkloadOf(state);
    const WorkloadData data = MakeWorkloadData(workload);
    const QJ_Antialias antialias = Antialiased(state) ? QJ_Antialias::Default : QJ_Antialias::None;
    Label(state);
    for (auto _ : state) {
        QJ_CairoOutput output = QJ_CairoOutput::Png(chartWidth, chartHeight, antialias);
        output.Clear(white);
        QJ_GDI gdi(&output.Device());
        DrawWorkload(gdi, workload, data);
        output.Device().Flush();
        benchmark::DoNotOptimize(output.Surface());
    }
}

void Workloads(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(AllWorkloads().size()) - 1, 1), {1, 0}})
        ->Unit(benchmark::kMillisecond);
}

void QtWorkloads(benchmark::internal::Benchmark *benchmark)
{
    benchmark
        ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(AllWorkloads().size()) - 1, 1), {1, 0}, {0, 1}})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_QtDraw)->Apply(QtWorkloads);
BENCHMARK(BM_CairoDraw)->Apply(Workloads);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
