// The one writer of drawings to files: the format by the path's extension, each file written
// atomically through its own descriptor.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"

// The extension of path's file name in lower case, with its dot (".png"); empty when it has none.
std::string QJ_OutputExtension(const std::string &path);
// The format an output file is written in, by its extension: .png, .svg or .pdf in any letter
// case; none for any other.
std::optional<QJ_CairoOutput::Kind> QJ_OutputKindOf(const std::string &path);
// "PNG", "SVG" or "PDF".
const char *QJ_OutputKindName(QJ_CairoOutput::Kind kind);

// Where writing one output failed, for callers that word each case their own way.
enum class QJ_OutputStage {
    Name,      // the extension names no format; the reason is empty
    Output,    // the output could not be made (its size); the reason is the output's
    Drawing,   // the drawing answered this reason
    Contents,  // writing the image or document failed: the system's reason ("No space left on device")
    File,      // making, syncing or renaming the file failed: the atomic writer's reason
};

struct QJ_OutputFailure {
    std::string path;
    QJ_OutputStage stage;
    std::string reason;
};

// Draws on one output (through its Device or its Context); answers empty when drawn, else why not.
using QJ_OutputDrawing = std::function<std::string(QJ_CairoOutput &output)>;

// For each path, an output of its format of width x height pixels, antialiased as asked, drawn by
// draw and written to the path atomically (QJ_WriteAtomically: nothing is written through a name,
// and a failure leaves the path as it was). The failures in the order of the paths; empty when
// every path was written. Each path is drawn and written before the next is begun.
std::vector<QJ_OutputFailure> QJ_WriteOutputs(std::span<const std::string> paths, int width, int height,
                                              QJ_Antialias antialias, const QJ_OutputDrawing &draw);
