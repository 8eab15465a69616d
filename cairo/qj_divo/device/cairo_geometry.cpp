// Line ends within their pixels, cut to the area cairo can take.
#include "qj_divo/device/cairo_geometry.h"

#include <cmath>

#include "qj_divo/device/cairo_context_state.h"

// Shifts both ends by the pen's offset, lengthens a one-pixel line by half a pixel at each end,
// then cuts it to geometry; on false, start and end hold the uncut line.
bool QJ_SegmentEnds(const QJ_ClipBox &geometry, const QJ_Pen &pen, loc from, loc to, QJ_PointD &start, QJ_PointD &end,
                    double &dashOffset)
{
    const double offset = QJ_LineOffset(pen);
    QJ_PointD a = {from.x + offset, from.y + offset};
    QJ_PointD b = {to.x + offset, to.y + offset};
    if (pen.width == 1) {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // A line without length has no direction, so it grows along x to one pixel. From (0, 0) to
        // (3, 4) each end moves by (0.3, 0.4).
        const double ux = length == 0 ? 0.5 : 0.5 * dx / length;
        const double uy = length == 0 ? 0.0 : 0.5 * dy / length;
        a = {a.x - ux, a.y - uy};
        b = {b.x + ux, b.y + uy};
    }
    start = a;
    end = b;
    dashOffset = 0;
    if (geometry.Contains(a) && geometry.Contains(b)) {
        return true;
    }
    double t0 = 0;
    double t1 = 1;
    if (!QJ_ClipSegment(geometry, a, b, t0, t1)) {
        return false;
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    start = {a.x + t0 * dx, a.y + t0 * dy};
    end = {a.x + t1 * dx, a.y + t1 * dy};
    // Starts the dashes as far into their period as the part cut off reaches.
    if (t0 > 0 && pen.style != QJ_PEN_SOLID) {
        dashOffset = std::fmod(t0 * std::hypot(dx, dy), QJ_DashPeriod(pen));
    }
    return true;
}
