/*
 * Turns one figure into several files, drawing it afresh for each path in the format its extension
 * selects. The drawing step is handed to QJ_WriteAtomically as a callback that receives the
 * temporary name to write to. Errors travel as strings: an empty one means success, and a
 * non-empty one becomes a failure entry while the loop goes on to the next path.
 */
#include "plot_output.h"

#include <algorithm>
#include <filesystem>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/atomic_file.h"

namespace {

// The dot is kept, so "out/Plot.PNG" gives ".png"; a name with no extension, or just ".png", gives
// an empty string.
std::string LowerExtension(const std::string &path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // Only A to Z are changed, so the result does not depend on the locale.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return extension;
}

// Draws the figure on a new output of the kind and writes it to temporary.
std::string DrawOutput(const QJ_Figure &figure, QJ_CairoOutput::Kind kind, const std::string &temporary)
{
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    const int width = figure.Width();
    const int height = figure.Height();
    // Svg and Pdf take the temporary path at creation, while Png takes none and names its file
    // only in WritePngFile below.
    QJ_CairoOutput output = kind == QJ_CairoOutput::Kind::Png ? QJ_CairoOutput::Png(width, height, antialias)
                            : kind == QJ_CairoOutput::Kind::Svg
                                ? QJ_CairoOutput::Svg(temporary, width, height, antialias)
                                : QJ_CairoOutput::Pdf(temporary, width, height, antialias);
    if (!output.Ok()) {
        return "cannot make an output of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    }
    const QJ_DrawResult drawn = figure.Draw(output.Device());
    if (!drawn.ok) {
        return "the figure cannot be drawn: " + drawn.error;
    }
    output.Device().Flush();
    // The reasons leave out the temporary file's name: the message names the path the user gave.
    if (kind == QJ_CairoOutput::Kind::Png) {
        return output.WritePngFile(temporary);
    }
    // For SVG and PDF, success is known only once Finish has returned true.
    return output.Finish() ? std::string() : output.Reason();
}

}  // namespace

std::vector<QJ_PlotOutputFailure> QJ_WritePlotOutputs(const QJ_Figure &figure, const std::vector<std::string> &paths)
{
    std::vector<QJ_PlotOutputFailure> failures;
    for (const std::string &path : paths) {
        const std::string extension = LowerExtension(path);
        QJ_CairoOutput::Kind kind = QJ_CairoOutput::Kind::Png;
        if (extension == ".svg") {
            kind = QJ_CairoOutput::Kind::Svg;
        } else if (extension == ".pdf") {
            kind = QJ_CairoOutput::Kind::Pdf;
        } else if (extension != ".png") {
            // Rejected before QJ_WriteAtomically is called, so nothing is drawn for this path.
            failures.push_back({path, "the name must end in .png, .svg or .pdf"});
            continue;
        }
        std::string reason =
            QJ_WriteAtomically(path, [&](const std::string &temporary) { return DrawOutput(figure, kind, temporary); });
        if (!reason.empty()) {
            failures.push_back({path, std::move(reason)});
        }
    }
    return failures;
}
