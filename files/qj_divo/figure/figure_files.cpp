// Figures written to files by extension, and drawn on a cairo context.
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/figure_recording.h"
#include "qj_divo/figure/output_files.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

// A failure of the writer worded as QJ_WriteFigure words it.
std::string Reason(const QJ_OutputFailure &failure)
{
    switch (failure.stage) {
        case QJ_OutputStage::Name:
            return "unknown file type \"" + QJ_OutputExtension(failure.path) +
                   "\": the extension must be .png, .svg or .pdf";
        case QJ_OutputStage::Contents:
            return std::string("cannot write the ") + QJ_OutputKindName(*QJ_OutputKindOf(failure.path)) +
                   " file: " + failure.reason;
        case QJ_OutputStage::Output:
        case QJ_OutputStage::Drawing:
        case QJ_OutputStage::File:
            break;
    }
    return failure.reason;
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

QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::span<const std::string> paths)
{
    QJ_WriteResult result;
    QJ_CairoMeasuredRecording recording;
    const QJ_DrawResult drawn = figure.Draw(recording);
    result.layout = drawn.layout;
    if (!drawn.ok) {
        for (const std::string &path : paths) {
            result.failures.push_back({path, "the figure cannot be drawn: " + drawn.error});
        }
        return result;
    }
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    const std::vector<QJ_OutputFailure> failures =
        QJ_WriteOutputs(paths, figure.Width(), figure.Height(), antialias, [&](QJ_CairoOutput &output) {
            recording.Replay(output.Device());
            return std::string();
        });
    for (const QJ_OutputFailure &failure : failures) {
        result.failures.push_back({failure.path, Reason(failure)});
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
