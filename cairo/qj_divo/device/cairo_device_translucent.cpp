// The cairo device: translucent solid chains as one stroke, so the colour is laid once where two
// of their segments meet.
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"

bool QJ_CairoDevice::StrokeTranslucentChain(loc first, const loc *points, int count, bool closed)
{
    const QJ_Pen &pen = SelectedPen();
    if (pen.alpha == QJ_ALPHA_OPAQUE || pen.style != QJ_PEN_SOLID || points == nullptr || count < 1) {
        return false;
    }
    // Uncut chains only: a chain reaching beyond the margin is drawn a segment at a time.
    const double offset = LineOffset();
    const auto reachable = [&](loc point) { return geometry_.Contains({point.x + offset, point.y + offset}); };
    if (!reachable(first)) {
        return false;
    }
    // The ends of the chain: its first and last point, moved to the other points as its first and
    // last segment are (QJ_SegmentEnds), so that a one-pixel chain paints its end pixels whole.
    int firstDistinct = -1;
    int lastDistinct = -1;
    loc lastPoint = first;
    for (int i = 0; i < count; ++i) {
        if (!reachable(points[i])) {
            return false;
        }
        if (points[i] != first && firstDistinct < 0) {
            firstDistinct = i;
        }
        if (points[i] != lastPoint) {
            lastDistinct = i;
        }
        lastPoint = points[i];
    }
    if (firstDistinct < 0) {
        return false;
    }
    QJ_PointD start;
    QJ_PointD unused;
    QJ_PointD end;
    double dashOffset = 0;
    QJ_SegmentEnds(geometry_, pen, first, points[firstDistinct], start, unused, dashOffset);
    const loc beforeLast = lastDistinct > 0 ? points[lastDistinct - 1] : first;
    QJ_SegmentEnds(geometry_, pen, beforeLast, points[lastDistinct], unused, end, dashOffset);
    parts_->fast.Flush();
    if (closed) {
        cairo_move_to(context_, first.x + offset, first.y + offset);
    } else {
        cairo_move_to(context_, start.x, start.y);
    }
    // An open chain leaves out the repeats of its first point, which its moved start stands for.
    for (int i = closed ? 0 : firstDistinct; i < lastDistinct; ++i) {
        cairo_line_to(context_, points[i].x + offset, points[i].y + offset);
    }
    if (closed) {
        cairo_line_to(context_, points[lastDistinct].x + offset, points[lastDistinct].y + offset);
        cairo_close_path(context_);
    } else {
        cairo_line_to(context_, end.x, end.y);
    }
    parts_->told.ApplySource(context_, PenInk());
    parts_->told.ApplyLineSettings(context_, pen, 0);
    cairo_stroke(context_);
    return true;
}
