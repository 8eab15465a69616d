// qj_e2e WORKLOAD OUTPUT.png [--aliased] [--cairo-png | --figure]: draws one workload with QJ_Chart on
// a cairo PNG output and prints the time of drawing and writing the PNG (after the data is made) as
// "QJ_TIME_MS <ms>", and its phases as "QJ_PHASES_MS output=<ms> draw=<ms> png=<ms>": making and
// clearing the output, drawing the chart (the device loads its font at the first text, so
// fontconfig and Pango start there), writing the PNG. Antialiased by default, as the other tools
// draw; --aliased draws with the pixel-exact renderer; --cairo-png writes the PNG with cairo's own
// writer instead of ours. --figure builds the workload's QJ_Figure at its default style instead,
// the data moved into it, and writes it with QJ_WriteFigure: its time runs from building the figure
// to the written PNG, without phases.
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure_files.h"
#include "workload_chart.h"
#include "workload_figure.h"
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
    std::fprintf(stderr, "usage: qj_e2e WORKLOAD OUTPUT.png [--aliased] [--cairo-png | --figure]\nworkloads:");
    for (const Workload &workload : AllWorkloads()) {
        std::fprintf(stderr, " %s", workload.name.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

// The figure of the workload written by QJ_WriteFigure; prints its time, or why it failed.
int WriteFigure(const Workload &workload, WorkloadData data, bool aliased, const std::string &path)
{
    const auto start = Clock::now();
    QJ_Figure figure = WorkloadFigure(workload, std::move(data));
    figure.SetAntialias(!aliased);
    const QJ_WriteResult written = QJ_WriteFigure(figure, path);
    const auto end = Clock::now();
    if (!written.ok) {
        std::fprintf(stderr, "qj_e2e: %s", written.Message().c_str());
        return 1;
    }
    std::printf("QJ_TIME_MS %.3f\n", MillisecondsBetween(start, end));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        return Usage();
    }
    bool aliased = false;
    bool cairoPng = false;
    bool figure = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--aliased") == 0) {
            aliased = true;
        } else if (std::strcmp(argv[i], "--cairo-png") == 0) {
            cairoPng = true;
        } else if (std::strcmp(argv[i], "--figure") == 0) {
            figure = true;
        } else {
            return Usage();
        }
    }
    const auto workload = FindWorkload(argv[1]);
    if (!workload || (figure && cairoPng)) {
        return Usage();
    }
    WorkloadData data = MakeWorkloadData(*workload);
    if (figure) {
        return WriteFigure(*workload, std::move(data), aliased, argv[2]);
    }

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
