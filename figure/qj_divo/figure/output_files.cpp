// Drawings written to PNG, SVG and PDF files by extension, each through the atomic writer's descriptor.
#include "qj_divo/figure/output_files.h"

#include <algorithm>
#include <filesystem>

#include "qj_divo/figure/atomic_file.h"

namespace {

// SVG and PDF are bound to the descriptor from the start, while a PNG is made without one and gets
// it only in DrawAndWrite, once the drawing is done.
QJ_CairoOutput MakeOutput(QJ_CairoOutput::Kind kind, int descriptor, const std::string &path, int width, int height,
                          QJ_Antialias antialias)
{
    switch (kind) {
        case QJ_CairoOutput::Kind::Svg:
            return QJ_CairoOutput::SvgToDescriptor(descriptor, path, width, height, antialias);
        case QJ_CairoOutput::Kind::Pdf:
            return QJ_CairoOutput::PdfToDescriptor(descriptor, path, width, height, antialias);
        case QJ_CairoOutput::Kind::Png:
            break;
    }
    return QJ_CairoOutput::Png(width, height, antialias);
}

// Draws one output onto descriptor; the stage of a failure with its reason, else an empty reason.
std::string DrawAndWrite(QJ_CairoOutput::Kind kind, int descriptor, const std::string &path, int width, int height,
                         QJ_Antialias antialias, const QJ_OutputDrawing &draw, QJ_OutputStage &stage)
{
    // stage is set ahead of each return that can carry a reason, so the caller can tell which step
    // failed.
    QJ_CairoOutput output = MakeOutput(kind, descriptor, path, width, height, antialias);
    if (!output.Ok()) {
        stage = QJ_OutputStage::Output;
        return output.Reason();
    }
    // A drawing that gives a reason ends the work here, before anything is finished or encoded.
    if (std::string reason = draw(output); !reason.empty()) {
        stage = QJ_OutputStage::Drawing;
        return reason;
    }
    output.Device().Flush();
    stage = QJ_OutputStage::Contents;
    // The reasons leave out the file's name: the failure is reported under the path.
    if (kind == QJ_CairoOutput::Kind::Png) {
        // The image is encoded to the file only now; for SVG and PDF, Finish completes the
        // document instead.
        return output.WritePngToDescriptor(descriptor);
    }
    return output.Finish() ? std::string() : output.Reason();
}

}  // namespace

// Only the last dot of the file name counts: "plot.tar.PNG" gives ".png". A name that is nothing
// but a dot and letters, such as ".png", has no extension, so QJ_OutputKindOf names no format for
// it.
std::string QJ_OutputExtension(const std::string &path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // Only A to Z are changed, whatever the locale. Taking the character as unsigned keeps bytes
    // above 127 from turning negative in the comparison.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return extension;
}

std::optional<QJ_CairoOutput::Kind> QJ_OutputKindOf(const std::string &path)
{
    const std::string extension = QJ_OutputExtension(path);
    if (extension == ".png") {
        return QJ_CairoOutput::Kind::Png;
    }
    if (extension == ".svg") {
        return QJ_CairoOutput::Kind::Svg;
    }
    if (extension == ".pdf") {
        return QJ_CairoOutput::Kind::Pdf;
    }
    return std::nullopt;
}

const char *QJ_OutputKindName(QJ_CairoOutput::Kind kind)
{
    switch (kind) {
        case QJ_CairoOutput::Kind::Svg:
            return "SVG";
        case QJ_CairoOutput::Kind::Pdf:
            return "PDF";
        case QJ_CairoOutput::Kind::Png:
            break;
    }
    return "PNG";
}

// A path that fails does not stop the others. draw is called anew for each path that reaches the
// drawing, so it must be able to run several times.
std::vector<QJ_OutputFailure> QJ_WriteOutputs(std::span<const std::string> paths, int width, int height,
                                              QJ_Antialias antialias, const QJ_OutputDrawing &draw)
{
    std::vector<QJ_OutputFailure> failures;
    for (const std::string &path : paths) {
        const std::optional<QJ_CairoOutput::Kind> kind = QJ_OutputKindOf(path);
        if (!kind) {
            // Refused by its name alone, before any file is made.
            failures.push_back({path, QJ_OutputStage::Name, {}});
            continue;
        }
        // Until the drawing is written, a failure is the atomic writer's own.
        QJ_OutputStage stage = QJ_OutputStage::File;
        std::string reason = QJ_WriteAtomically(path, [&](int descriptor) {
            std::string written = DrawAndWrite(*kind, descriptor, path, width, height, antialias, draw, stage);
            if (written.empty()) {
                // DrawAndWrite leaves stage at Contents when it succeeds. Without this reset, a
                // failure to sync or rename afterwards would be reported as one of writing the
                // contents.
                stage = QJ_OutputStage::File;
            }
            return written;
        });
        if (!reason.empty()) {
            failures.push_back({path, stage, std::move(reason)});
        }
    }
    return failures;
}
