// qj_e2e WORKLOAD OUTPUT.png [--aliased]: draws one workload with QJ_Chart on a cairo PNG output and
// prints the time of drawing and writing the PNG (after the data is made) as "QJ_TIME_MS <ms>".
// Antialiased by default, as the other tools draw; --aliased draws with the pixel-exact renderer.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "qj_divo/device/cairo_output.h"
#include "workload_chart.h"
#include "workloads.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;

int Usage()
{
    std::fprintf(stderr, "usage: qj_e2e WORKLOAD OUTPUT.png [--aliased]\nworkloads:");
    for (const Workload &workload : AllWorkloads()) {
        std::fprintf(stderr, " %s", workload.name.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--aliased") != 0)) {
        return Usage();
    }
    const auto workload = FindWorkload(argv[1]);
    if (!workload) {
        return Usage();
    }
    const QJ_Antialias antialias = argc == 4 ? QJ_Antialias::None : QJ_Antialias::Default;
    const WorkloadData data = MakeWorkloadData(*workload);

    const auto start = std::chrono::steady_clock::now();
    QJ_CairoOutput output = QJ_CairoOutput::Png(chartWidth, chartHeight, antialias);
    output.Clear(white);
    {
        QJ_GDI gdi(&output.Device());
        DrawWorkload(gdi, *workload, data);
    }
    const bool written = output.WritePng(argv[2]);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    if (!written) {
        std::fprintf(stderr, "qj_e2e: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("QJ_TIME_MS %.3f\n", elapsed.count());
    return 0;
}
