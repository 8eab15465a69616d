// Line ends within their pixels, lines cut near the visible area, and stroked dash lengths.
#include "qj_divo/device/line_geometry.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/device/dash_pattern.h"

// Works out where and with what dashes a pen's lines are stroked. QJ_SegmentEnds places and cuts a
// line, using QJ_DashPeriod to keep the dash phase when the start is cut off; QJ_DashReach bounds
// the area for dashed lines, and QJ_StrokedDashes gives lengths that add up to that same period.
double QJ_DashPeriod(const QJ_Pen &pen)
{
    const QJ_DashTable &painted = QJ_PaintedDashes(pen.style);
    double period = 0;
    for (int i = 0; i < painted.count; ++i) {
        period += painted.lengths[i];
    }
    return period * pen.width;
}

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
        // A line of no length has no direction, so it is extended along x: a point at x = 3 runs
        // from 3.0 to 4.0.
        const double ux = length == 0 ? 0.5 : 0.5 * dx / length;
        const double uy = length == 0 ? 0.0 : 0.5 * dy / length;
        a = {a.x - ux, a.y - uy};
        b = {b.x + ux, b.y + uy};
    }
    start = a;
    end = b;
    dashOffset = 0;
    // The box is convex, so two ends inside mean nothing needs cutting.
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
    // With period 9, cutting 20 pixels off the start gives offset 2, so the dashes stay where the
    // uncut line has them.
    if (t0 > 0 && pen.style != QJ_PEN_SOLID) {
        dashOffset = std::fmod(t0 * std::hypot(dx, dy), QJ_DashPeriod(pen));
    }
    return true;
}

QJ_ClipBox QJ_DashReach(const QJ_ClipBox &visible, const QJ_ClipBox &geometry, int width)
{
    const double reach = width + 2.0;
    return {std::max(visible.left - reach, geometry.left), std::max(visible.top - reach, geometry.top),
            std::min(visible.right + reach, geometry.right), std::min(visible.bottom + reach, geometry.bottom)};
}

int QJ_StrokedDashes(const QJ_Pen &pen, double (&dashes)[6])
{
    const QJ_DashTable &painted = QJ_PaintedDashes(pen.style);
    for (int i = 0; i < painted.count; ++i) {
        // Dash 6 on 3 off at width 3 becomes 15 on and 12 off, still 27 in all.
        const double round = pen.width == 1 ? 0 : (i % 2 == 0 ? -1 : 1);
        dashes[i] = (painted.lengths[i] + round) * pen.width;
    }
    for (int i = 0; i < painted.count; i += 2) {
        // A dot at width 3 comes out as 0 on and 9 off, then 1/64 on and 8 63/64 off.
        if (dashes[i] == 0) {
            dashes[i] = QJ_dotLength;
            dashes[i + 1] -= QJ_dotLength;
        }
    }
    return painted.count;
}
