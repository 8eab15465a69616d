// Writes a figure to each output path, drawing it straight onto each output's own surface (no
// recording in between, so memory stays at the figure's data however many points it has). Each
// file is written atomically: a new file beside it, renamed over the path when complete.
#pragma once

#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/figure/qj_figure_grid.h"

struct QJ_PlotOutputFailure {
    std::string path;
    std::string reason;
};

// The paths that could not be written, with their reasons; empty when every one was. The format
// follows the extension (.png, .svg, .pdf in any letter case).
std::vector<QJ_PlotOutputFailure> QJ_WritePlotOutputs(const QJ_Figure &figure, const std::vector<std::string> &paths);
// The same for a grid of panels, antialiased or not.
std::vector<QJ_PlotOutputFailure> QJ_WritePlotOutputs(const QJ_FigureGrid &grid, const std::vector<std::string> &paths,
                                                      bool antialiased);
