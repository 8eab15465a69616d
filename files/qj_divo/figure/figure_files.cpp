// Figures written to files by extension, and drawn on a cairo context.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/atomic_file.h"
#include "qj_divo/figure/figure_recording.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

// The result keeps its dot: "plots/A.PNG" gives ".png". A name without an extension, or one that
// is only ".png", gives an empty text, which QJ_WriteFigure reports as an unknown type.
std::string LowerExtension(const std::string &path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Replays the recording on an output of the kind and writes it to temporary.
std::string WriteOutput(const QJ_CairoMeasuredRecording &recording, QJ_CairoOutput::Kind kind, int width, int height,
                        QJ_Antialias antialias, const std::string &temporary)
{
    // SVG and PDF outputs get the file's path at construction and are completed by Finish; a PNG
    // is drawn first and gets its path only in WritePngFile.
    QJ_CairoOutput output = kind == QJ_CairoOutput::Kind::Png ? QJ_CairoOutput::Png(width, height, antialias)
                            : kind == QJ_CairoOutput::Kind::Svg
                                ? QJ_CairoOutput::Svg(temporary, width, height, antialias)
                                : QJ_CairoOutput::Pdf(temporary, width, height, antialias);
    // An output that could not be set up is reported before anything is replayed on it.
    if (!output.Ok()) {
        return output.Reason();
    }
    recording.Replay(output.Device());
    output.Device().Flush();
    // The reasons leave out the temporary file's name: the failure is reported under the path.
    const std::string reason = kind == QJ_CairoOutput::Kind::Png ? output.WritePngFile(temporary)
                               : output.Finish()                 ? std::string()
                                                                 : output.Reason();
    const char *name = kind == QJ_CairoOutput::Kind::Png ? "PNG" : kind == QJ_CairoOutput::Kind::Svg ? "SVG" : "PDF";
    return reason.empty() ? reason : std::string("cannot write the ") + name + " file: " + reason;
}

}  // namespace

std::string QJ_WriteResult::Message() const
{
    std::string message;
    for (const QJ_FileFailure &failure : failures) {
        // Each failure ends with a newline, the last one included.
        message += failure.path + ": " + failure.reason + "\n";
    }
    return message;
}

// Failures are listed in the order of paths, and a path given twice is written twice. An empty
// span leaves ok true, with layout still filled in.
QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::span<const std::string> paths)
{
    QJ_WriteResult result;
    QJ_CairoMeasuredRecording recording;
    const QJ_DrawResult drawn = figure.Draw(recording);
    result.layout = drawn.layout;
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    for (const std::string &path : paths) {
        // A failed drawing is reported once for each path, before any temporary file is created,
        // so existing files stay as they are.
        if (!drawn.ok) {
            result.failures.push_back({path, "the figure cannot be drawn: " + drawn.error});
            continue;
        }
        const std::string extension = LowerExtension(path);
        QJ_CairoOutput::Kind kind;
        if (extension == ".png") {
            kind = QJ_CairoOutput::Kind::Png;
        } else if (extension == ".svg") {
            kind = QJ_CairoOutput::Kind::Svg;
        } else if (extension == ".pdf") {
            kind = QJ_CairoOutput::Kind::Pdf;
        } else {
            result.failures.push_back(
                {path, "unknown file type \"" + extension + "\": the extension must be .png, .svg or .pdf"});
            continue;
        }
        // The lambda captures by reference, which works because it runs before QJ_WriteAtomically
        // returns. A reason it returns makes that function remove the temporary file and skip the
        // rename. Replay is const, so one recording serves every path.
        const std::string reason = QJ_WriteAtomically(path, [&](const std::string &temporary) {
            return WriteOutput(recording, kind, figure.Width(), figure.Height(), antialias, temporary);
        });
        if (!reason.empty()) {
            result.failures.push_back({path, reason});
        }
    }
    result.ok = result.failures.empty();
    return result;
}

QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::initializer_list<std::string> paths)
{
    // The list's backing array outlives this call, so the span needs no copy of the strings.
    return QJ_WriteFigure(figure, std::span<const std::string>(paths.begin(), paths.size()));
}

QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, const std::string &path)
{
    return QJ_WriteFigure(figure, std::span<const std::string>(&path, 1));
}

QJ_DrawResult QJ_DrawFigure(const QJ_Figure &figure, cairo_t *context, int width, int height)
{
    // Checked first, since the code below saves state on the context and builds a device around
    // it.
    if (context == nullptr) {
        QJ_DrawResult refused;
        refused.error = "no cairo context to draw on";
        return refused;
    }
    cairo_save(context);
    QJ_DrawResult result;
    {
        QJ_CairoDevice device(context, figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None);
        result = figure.Draw(device, width, height);
    }
    cairo_restore(context);
    return result;
}
