// Figures drawn straight onto each output and written through the files library's one writer.
#include "plot_output.h"

#include "qj_divo/figure/output_files.h"

namespace {

// A failure of the writer worded as qj_plot words it.
std::string Reason(const QJ_OutputFailure &failure, int width, int height)
{
    // Only a bad name and an output that cannot be made are reworded, the latter with the size
    // asked for. The other stages pass on the writer's own reason.
    switch (failure.stage) {
        case QJ_OutputStage::Name:
            return "the name must end in .png, .svg or .pdf";
        case QJ_OutputStage::Output:
            return "cannot make an output of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        case QJ_OutputStage::Drawing:
        case QJ_OutputStage::Contents:
        case QJ_OutputStage::File:
            break;
    }
    return failure.reason;
}

}  // namespace

std::vector<QJ_PlotOutputFailure> QJ_WritePlotOutputs(const QJ_Figure &figure, const std::vector<std::string> &paths)
{
    // A figure carries its own antialiasing choice, while the grid overload below is told it by
    // the caller.
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    const std::vector<QJ_OutputFailure> written =
        QJ_WriteOutputs(paths, figure.Width(), figure.Height(), antialias, [&](QJ_CairoOutput &output) {
            // The callback draws the figure on the output it is given. It reports by text: an
            // empty string means the drawing succeeded, anything else is the reason it did not.
            const QJ_DrawResult drawn = figure.Draw(output.Device());
            return drawn.ok ? std::string() : "the figure cannot be drawn: " + drawn.error;
        });
    std::vector<QJ_PlotOutputFailure> failures;
    // The writer's list holds failures only, so an empty one gives an empty result, which callers
    // read as success.
    for (const QJ_OutputFailure &failure : written) {
        failures.push_back({failure.path, Reason(failure, figure.Width(), figure.Height())});
    }
    return failures;
}

std::vector<QJ_PlotOutputFailure> QJ_WritePlotOutputs(const QJ_FigureGrid &grid, const std::vector<std::string> &paths,
                                                      bool antialiased)
{
    const QJ_Antialias antialias = antialiased ? QJ_Antialias::Default : QJ_Antialias::None;
    const std::vector<QJ_OutputFailure> written =
        QJ_WriteOutputs(paths, grid.Width(), grid.Height(), antialias, [&](QJ_CairoOutput &output) {
            // The grid reports its drawing the same way, with its own wording, so a message tells
            // whether a single figure or the panels failed.
            const QJ_GridDrawResult drawn = grid.Draw(output.Device());
            return drawn.ok ? std::string() : "the panels cannot be drawn: " + drawn.error;
        });
    std::vector<QJ_PlotOutputFailure> failures;
    for (const QJ_OutputFailure &failure : written) {
        failures.push_back({failure.path, Reason(failure, grid.Width(), grid.Height())});
    }
    return failures;
}
