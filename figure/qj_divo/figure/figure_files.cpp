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

// Whether the figure is drawn once on a recording and replayed on each output rather than drawn on
// each. A drawing reads every row of the data, but lines are reduced to a few points per pixel
// column and bars to those that can be seen, so their recording is small and replaying it costs
// what the pixels cost; every marker drawn is a call the recording keeps (some 40 bytes each), and
// replayed it costs the device what drawing it does. Measured on 800 x 600 PNGs (a random walk,
// flat bars, square markers; peak memory alike unless said):
//     10^7 line rows, 2 outputs: drawn on each 246 ms, recorded 132 ms; 4 outputs: 496 / 150 ms
//     10^6 bar rows, 3 outputs: 270 / 98 ms;   10^5 bar rows, 3 outputs: 61 / 38 ms
//     3 x 10^5 line rows, 2 outputs: 29 / 28 ms;   10^5 line rows, 2 outputs: 21 / 25 ms
//     10^5 markers, 2 outputs: 29 ms, 17 MB / 47 ms, 21 MB;   10^3 line rows, 2 outputs: 17 / 22 ms
// so a recording pays once the rows read again reach about 3 x 10^5 (outputs after the first times
// the rows), and only while the markers it would keep are few.
bool RecordOnce(const QJ_Figure &figure, std::size_t outputs)
{
    constexpr std::size_t rowsReadAgainToRecord = 300000;
    constexpr std::size_t markersToKeep = 10000;
    std::size_t rows = 0;
    std::size_t markers = 0;
    for (const QJ_Series &series : figure.Series()) {
        rows += series.y.size();
        if (QJ_TraitsOf(series.kind).markers) {
            markers += series.y.size();
        }
    }
    return outputs > 1 && markers <= markersToKeep && (outputs - 1) * rows >= rowsReadAgainToRecord;
}

std::string CannotDraw(const std::string &error)
{
    return "the figure cannot be drawn: " + error;
}

// The figure drawn on each output's own device, nothing of the drawing kept: the layout of the
// first output drawn, or, when none was, the figure laid out on the recording's measure.
std::vector<QJ_OutputFailure> DrawOnEach(const QJ_Figure &figure, std::span<const std::string> paths,
                                         QJ_Antialias antialias, QJ_FigureLayout &layout)
{
    bool drawn = false;
    const std::string description = figure.Description();
    std::vector<QJ_OutputFailure> failures =
        QJ_WriteOutputs(paths, figure.Width(), figure.Height(), antialias, [&](QJ_CairoOutput &output) {
            output.SetDocumentTexts(figure.Title(), description);
            QJ_DrawResult onOutput = figure.Draw(output.Device());
            if (!drawn) {
                layout = std::move(onOutput.layout);
                drawn = true;
            }
            return onOutput.ok ? std::string() : CannotDraw(onOutput.error);
        });
    if (!drawn) {
        QJ_CairoMeasuredRecording measuring;
        layout = figure.Layout(measuring);
    }
    return failures;
}

// The figure drawn once on a recording and replayed on every output.
std::vector<QJ_OutputFailure> RecordAndReplay(const QJ_Figure &figure, std::span<const std::string> paths,
                                              QJ_Antialias antialias, QJ_FigureLayout &layout)
{
    QJ_CairoMeasuredRecording recording;
    QJ_DrawResult drawn = figure.Draw(recording);
    layout = std::move(drawn.layout);
    if (!drawn.ok) {
        std::vector<QJ_OutputFailure> failures;
        for (const std::string &path : paths) {
            failures.push_back({path, QJ_OutputStage::Drawing, CannotDraw(drawn.error)});
        }
        return failures;
    }
    const std::string description = figure.Description();
    return QJ_WriteOutputs(paths, figure.Width(), figure.Height(), antialias, [&](QJ_CairoOutput &output) {
        output.SetDocumentTexts(figure.Title(), description);
        recording.Replay(output.Device());
        return std::string();
    });
}

}  // namespace

std::string QJ_WriteResult::Message() const
{
    std::string message;
    for (const QJ_FileFailure &failure : failures) {
        message += failure.path + ": " + failure.reason + "\n";
    }
    return message;
}

QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::span<const std::string> paths)
{
    QJ_WriteResult result;
    if (const std::optional<std::string> problem = figure.Check()) {
        result.layout.width = figure.Width();
        result.layout.height = figure.Height();
        for (const std::string &path : paths) {
            result.failures.push_back({path, "the figure cannot be drawn: " + *problem});
        }
        return result;
    }
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    const std::vector<QJ_OutputFailure> failures = RecordOnce(figure, paths.size())
                                                       ? RecordAndReplay(figure, paths, antialias, result.layout)
                                                       : DrawOnEach(figure, paths, antialias, result.layout);
    for (const QJ_OutputFailure &failure : failures) {
        result.failures.push_back({failure.path, Reason(failure)});
    }
    result.ok = result.failures.empty();
    return result;
}

QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::initializer_list<std::string> paths)
{
    return QJ_WriteFigure(figure, std::span<const std::string>(paths.begin(), paths.size()));
}

QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, const std::string &path)
{
    return QJ_WriteFigure(figure, std::span<const std::string>(&path, 1));
}

std::string QJ_GridWriteResult::Message() const
{
    return QJ_WriteResult{ok, failures, {}}.Message();
}

QJ_GridWriteResult QJ_WriteFigure(const QJ_FigureGrid &grid, std::span<const std::string> paths)
{
    QJ_GridWriteResult result;
    if (const std::optional<std::string> problem = grid.Check()) {
        result.layout.width = grid.Width();
        result.layout.height = grid.Height();
        for (const std::string &path : paths) {
            result.failures.push_back({path, "the grid cannot be drawn: " + *problem});
        }
        return result;
    }
    const bool smooth = grid.Panels().empty() || grid.Panels().front().figure.Antialias();
    bool drawn = false;
    const std::vector<QJ_OutputFailure> failures =
        QJ_WriteOutputs(paths, grid.Width(), grid.Height(), smooth ? QJ_Antialias::Default : QJ_Antialias::None,
                        [&](QJ_CairoOutput &output) {
                            QJ_GridDrawResult onOutput = grid.Draw(output.Device());
                            if (!drawn) {
                                result.layout = std::move(onOutput.layout);
                                drawn = true;
                            }
                            return onOutput.ok ? std::string() : CannotDraw(onOutput.error);
                        });
    if (!drawn) {
        QJ_CairoMeasuredRecording measuring;
        result.layout = grid.Layout(measuring);
    }
    for (const QJ_OutputFailure &failure : failures) {
        result.failures.push_back({failure.path, Reason(failure)});
    }
    result.ok = result.failures.empty();
    return result;
}

QJ_GridWriteResult QJ_WriteFigure(const QJ_FigureGrid &grid, const std::string &path)
{
    return QJ_WriteFigure(grid, std::span<const std::string>(&path, 1));
}

QJ_DrawResult QJ_DrawFigure(const QJ_Figure &figure, cairo_t *context, int width, int height)
{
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
