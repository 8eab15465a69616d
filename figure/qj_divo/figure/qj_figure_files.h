// Figures on cairo: written to PNG, SVG and PDF files by extension, or drawn on any cairo context.
// A library of its own (qj_divo::figure_files) that links the chart library and the cairo device;
// the chart library itself never depends on cairo.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/figure/qj_figure_grid.h"

// One path that could not be written, and why.
struct QJ_FileFailure {
    std::string path;
    std::string reason;
};

// The answer of writing a figure: ok when every file was written; otherwise every failed path with
// its reason. layout is the layout the figure was drawn with.
struct QJ_WriteResult {
    bool ok = false;
    std::vector<QJ_FileFailure> failures = {};
    QJ_FigureLayout layout = {};
    // Every failure as "path: reason", one per line; empty when ok.
    std::string Message() const;
};

// Draws the figure on each output, the format from the path's extension: ".png", ".svg" or ".pdf"
// (in any letter case). One output is drawn on directly, keeping nothing of the drawing; for
// several, a figure of many line or bar rows and few markers is drawn once on a recording device
// that measures text as the cairo device does and replayed on each, where reading the rows again
// would cost more than replaying. Either way every output has the same calls and pixels, text
// measured alike on every format. The figure's antialiasing setting applies to every output. Each file
// is written atomically (QJ_WriteOutputs, QJ_WriteAtomically): through the descriptor of a new file
// in the same directory, renamed over the path once complete, so a reader never sees a partial
// file, a failed write leaves whatever was there before, and a replaced file keeps its permissions.
// A path with another extension, or a figure that cannot be drawn, fails with its reason; the
// other paths are written all the same. layout is the one the figure was drawn with; when no path
// could be drawn on, the figure laid out without drawing.
QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::span<const std::string> paths);
QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, std::initializer_list<std::string> paths);
QJ_WriteResult QJ_WriteFigure(const QJ_Figure &figure, const std::string &path);

// The answer of writing a grid, as for a figure; layout is the one the grid was drawn with.
struct QJ_GridWriteResult {
    bool ok = false;
    std::vector<QJ_FileFailure> failures = {};
    QJ_FigureGridLayout layout = {};
    std::string Message() const;
};

// Draws the grid on each output as QJ_WriteFigure draws a figure, on each output's own device (the
// antialiasing of the grid's first panel, on when it has none), each file written atomically.
QJ_GridWriteResult QJ_WriteFigure(const QJ_FigureGrid &grid, std::span<const std::string> paths);
QJ_GridWriteResult QJ_WriteFigure(const QJ_FigureGrid &grid, const std::string &path);

// Draws the figure laid out for width x height on any cairo context (a GTK draw callback, an
// application's surface), its user units taken as pixels, antialiased as the figure asks. The
// context's state (source, line settings, font, path) is saved before and restored after.
QJ_DrawResult QJ_DrawFigure(const QJ_Figure &figure, cairo_t *context, int width, int height);
