// Bézier chains cut to the area a device can take, as the pieces of a path that any renderer
// replays: the subdivision walk the drawing devices share.
#pragma once

#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/loc.h"

// One piece of a path: a move to p[0], a line to p[0], or a cubic over p[0] and p[1] to p[2].
struct QJ_PathPiece {
    enum class Kind { Move, Line, Curve } kind;
    QJ_PointD p[3];
};

// Replaces pieces with the path of the floor((count - 1) / 3) cubic curves from points[0] (count
// at least 4), each point moved by offset, cut to geometry by subdivision: the parts of a curve
// wholly inside are kept as curves, those wholly outside are left out, and what still crosses the
// edge after the deepest halving is kept as its clipped chord. With leadIns, the chain starts and
// ends half a pixel beyond its end points along its directions, as lines of width 1 do. False,
// with pieces left alone, when every point is points[0]: the chain is that one point.
bool QJ_ClipBezierChain(const loc *points, int count, double offset, bool leadIns, const QJ_ClipBox &geometry,
                        std::vector<QJ_PathPiece> &pieces);
