// Writes one frame of a scene to a PNG, SVG or PDF file, the format chosen by the file's extension.
#pragma once

#include <string>

#include "qj_divo/support/qj_outcome.h"
#include "qj_divo/view/qj_view_scene.h"

// The answer of a save: ok, or why the file could not be written.
using QJ_SaveResult = QJ_Outcome;

// Draws scene at width x height showing view (the whole data when null) into path. The extension
// (.png, .svg, .pdf, in any letter case) gives the format; any other is refused. The file is
// written by QJ_WriteOutputs, atomically: an existing file is replaced whole or kept as it was
// (keeping its permissions and, where the writer may, its owner), and a failed write (a full
// disk) answers the system's reason after the path.
QJ_SaveResult QJ_SaveScene(const QJ_ViewScene &scene, const QJ_ViewBox *view, int width, int height,
                           const std::string &path);
