// The cairo device: Bézier curves, cut to the area cairo can take by subdivision.
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"

// Strokes a chain of Bézier curves as a single cairo path: the clipper cuts it into move, line and
// curve pieces in parts_->pieces, and the loop replays them into the context before one stroke.
void QJ_CairoDevice::PolyBezier(const loc *points, int count)
{
    if (points == nullptr || count < 4 || !PenVisible()) {
        return;
    }
    if (!QJ_ClipBezierChain(points, count, LineOffset(), SelectedPen().width == 1, geometry_, parts_->pieces)) {
        AddLine(points[0], points[0]);
        return;
    }
    // Batched lines and boxes wait as an open path in this same context, so they are painted
    // first; otherwise the stroke below would take them in.
    parts_->fast.Flush();
    for (const QJ_PathPiece &piece : parts_->pieces) {
        switch (piece.kind) {
            case QJ_PathPiece::Kind::Move:
                cairo_move_to(context_, piece.p[0].x, piece.p[0].y);
                break;
            case QJ_PathPiece::Kind::Line:
                cairo_line_to(context_, piece.p[0].x, piece.p[0].y);
                break;
            case QJ_PathPiece::Kind::Curve:
                cairo_curve_to(context_, piece.p[0].x, piece.p[0].y, piece.p[1].x, piece.p[1].y, piece.p[2].x,
                               piece.p[2].y);
                break;
        }
    }
    parts_->told.ApplySource(context_, PenInk());
    parts_->told.ApplyLineSettings(context_, SelectedPen(), 0);
    cairo_stroke(context_);
}
