// qj_e2e WORKLOAD OUTPUT.png [--aliased] [--cairo-png]: draws one workload with QJ_Chart on a cairo
// PNG output and prints the time of drawing and writing the PNG (after the data is made) as
// "QJ_TIME_MS <ms>", and its phases as "QJ_PHASES_MS output=<ms> draw=<ms> png=<ms>": making and
// clearing the output, drawing the chart (the device loads its font at the first text, so
// fontconfig and Pango start there), writing the PNG. Antialiased by default, as the other tools
// draw; --aliased draws with the pixel-exact renderer; --cairo-png writes the PNG with cairo's own
// writer instead of ours.
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "qj_divo/device/cairo_output.h"
#include "workload_chart.h"
#include "workloads.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

int Usage()
{
    std::fprintf(stderr, "usage: qj_e2e WORKLOAD OUTPUT.png [--aliased] [--cairo-png]\nworkloads:");
    for (const Workload &workload : AllWorkloads()) {
        std::fprintf(stderr, " %s", workload.name.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        return Usage();
    }
    bool aliased = false;
    bool cairoPng = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--aliased") == 0) {
            aliased = true;
        } else if (std::strcmp(argv[i], "--cairo-png") == 0) {
            cairoPng = true;
        } else {
            return Usage();
        }
    }
    const auto workload = FindWorkload(argv[1]);
    if (!workload) {
        return Usage();
    }
    const WorkloadData data = MakeWorkloadData(*workload);

    const auto start = Clock::now();
    QJ_CairoOutput output =
        QJ_CairoOutput::Png(chartWidth, chartHeight, aliased ? QJ_Antialias::None : QJ_Antialias::Default);
    output.Clear(white);
    const auto made = Clock::now();
    {
        QJ_GDI gdi(&output.Device());
        DrawWorkload(gdi, *workload, data);
    }
    output.Device().Flush();
    const auto drawn = Clock::now();
    bool written = false;
    if (cairoPng) {
        cairo_surface_flush(output.Surface());
        written = cairo_surface_write_to_png(output.Surface(), argv[2]) == CAIRO_STATUS_SUCCESS;
    } else {
        written = output.WritePng(argv[2]);
    }
    const auto end = Clock::now();

    if (!written) {
        std::fprintf(stderr, "qj_e2e: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("QJ_TIME_MS %.3f\n", MillisecondsBetween(start, end));
    std::printf("QJ_PHASES_MS output=%.3f draw=%.3f png=%.3f\n", MillisecondsBetween(start, made),
                MillisecondsBetween(made, drawn), MillisecondsBetween(drawn, end));
    return 0;
}
