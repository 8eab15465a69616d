// qj_svg_markers COMPACT.svg REFERENCE.svg [COMPACT.pdf REFERENCE.pdf]: draws 50,000 filled squares of size 6
// (the scatter chart, axes included) into an SVG document with the fast rendering and prints its
// size and the time from making the output to the finished file as "SVG_BYTES <n>" and
// "SVG_MS <ms>"; then draws the same chart with the reference rendering, every figure on its own,
// for comparing the pixels of both (bench/run_bench.py renders them with rsvg-convert). With two
// more files, the same for PDF: "PDF_BYTES <n>" and "PDF_MS <ms>" (pdftoppm renders them).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "qj_divo/device/cairo_output.h"
#include "workload_chart.h"
#include "workloads.h"

namespace {

constexpr unsigned long white = 0xFFFFFF;
constexpr int squareCount = 50000;

bool WriteDocument(QJ_CairoOutput::Kind kind, const std::string &path, const Workload &workload,
                   const WorkloadData &data, QJ_CairoRendering rendering)
{
    QJ_CairoOutput output = kind == QJ_CairoOutput::Kind::Pdf
                                ? QJ_CairoOutput::Pdf(path, chartWidth, chartHeight, QJ_Antialias::Default, rendering)
                                : QJ_CairoOutput::Svg(path, chartWidth, chartHeight, QJ_Antialias::Default, rendering);
    output.Clear(white);
    {
        QJ_GDI gdi(&output.Device());
        DrawWorkload(gdi, workload, data);
    }
    return output.Finish();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: qj_svg_markers COMPACT.svg REFERENCE.svg [COMPACT.pdf REFERENCE.pdf]\n");
        return 2;
    }
    const Workload workload{"scatter-50k", WorkloadKind::Scatter, squareCount};
    const WorkloadData data = MakeWorkloadData(workload);
    const auto start = std::chrono::steady_clock::now();
    const bool written = WriteDocument(QJ_CairoOutput::Kind::Svg, argv[1], workload, data, QJ_CairoRendering::Fast);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!written || !WriteDocument(QJ_CairoOutput::Kind::Svg, argv[2], workload, data, QJ_CairoRendering::Reference)) {
        std::fprintf(stderr, "qj_svg_markers: cannot write the SVG documents\n");
        return 1;
    }
    std::printf("SVG_BYTES %llu\nSVG_MS %.3f\n", static_cast<unsigned long long>(std::filesystem::file_size(argv[1])),
                elapsed.count());
    if (argc == 5) {
        const auto pdfStart = std::chrono::steady_clock::now();
        const bool pdfWritten =
            WriteDocument(QJ_CairoOutput::Kind::Pdf, argv[3], workload, data, QJ_CairoRendering::Fast);
        const std::chrono::duration<double, std::milli> pdfElapsed = std::chrono::steady_clock::now() - pdfStart;
        if (!pdfWritten ||
            !WriteDocument(QJ_CairoOutput::Kind::Pdf, argv[4], workload, data, QJ_CairoRendering::Reference)) {
            std::fprintf(stderr, "qj_svg_markers: cannot write the PDF documents\n");
            return 1;
        }
        std::printf("PDF_BYTES %llu\nPDF_MS %.3f\n",
                    static_cast<unsigned long long>(std::filesystem::file_size(argv[3])), pdfElapsed.count());
    }
    return 0;
}
