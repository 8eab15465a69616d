// The parts of a cairo device that its header keeps out of sight: what it has told the context,
// its font, its fast path and the lists it reuses between calls.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "qj_divo/device/cairo_context_state.h"
#include "qj_divo/device/cairo_fast_path.h"
#include "qj_divo/device/cairo_font.h"
#include "qj_divo/device/cairo_geometry.h"
#include "qj_divo/device/clip.h"
#include "qj_divo/device/curve_clip.h"

struct QJ_CairoDeviceParts {
    // fastPath: the fast path is on (off in the reference rendering); geometry is the device's
    // visible area enlarged by its margin, which the fast path reads as the device changes it.
    QJ_CairoDeviceParts(bool fastPath, cairo_t *context, const QJ_ClipBox &geometry)
        : fast(fastPath, context, told, geometry)
    {
    }

    QJ_CairoFont font;
    // What the context has been told: settings reach cairo only when they change.
    QJ_CairoContextState told;
    std::vector<QJ_PointD> clipped;
    std::vector<QJ_PointD> clipScratch;
    std::vector<QJ_PathPiece> pieces;  // the Bézier chain being stroked
    std::string utf8;
    // Runs, direct pixel writes and batches; disabled in the reference rendering. After told,
    // which it uses.
    QJ_CairoFastPath fast;
};
