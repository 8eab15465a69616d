// Segment clipping (Liang-Barsky) and polygon clipping (Sutherland-Hodgman) against a box.
#include "qj_divo/device/clip.h"

#include <cstddef>

bool QJ_ClipSegment(const QJ_ClipBox &box, QJ_PointD a, QJ_PointD b, double &t0, double &t1)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) {
                return false;
            }
            if (r > t0) {
                t0 = r;
            }
        } else {
            if (r < t0) {
                return false;
            }
            if (r < t1) {
                t1 = r;
            }
        }
    }
    return true;
}

namespace {

// One side of the box: which coordinate it bounds, its value, and whether inside is below it.
struct Side {
    bool vertical;  // bounds x (a vertical edge) rather than y
    double value;
    bool keepBelow;  // inside is coordinate <= value
};

bool Inside(const Side &side, QJ_PointD p)
{
    const double c = side.vertical ? p.x : p.y;
    return side.keepBelow ? c <= side.value : c >= side.value;
}

// Where the segment p-q crosses the side's line; called only when p and q lie on different sides.
QJ_PointD Crossing(const Side &side, QJ_PointD p, QJ_PointD q)
{
    if (side.vertical) {
        const double t = (side.value - p.x) / (q.x - p.x);
        return {side.value, p.y + t * (q.y - p.y)};
    }
    const double t = (side.value - p.y) / (q.y - p.y);
    return {p.x + t * (q.x - p.x), side.value};
}

void ClipToSide(const Side &side, const std::vector<QJ_PointD> &in, std::vector<QJ_PointD> &out)
{
    out.clear();
    if (in.empty()) {
        return;
    }
    QJ_PointD previous = in.back();
    bool previousInside = Inside(side, previous);
    for (const QJ_PointD &current : in) {
        const bool currentInside = Inside(side, current);
        if (currentInside != previousInside) {
            out.push_back(Crossing(side, previous, current));
        }
        if (currentInside) {
            out.push_back(current);
        }
        previous = current;
        previousInside = currentInside;
    }
}

}  // namespace

void QJ_ClipPolygon(const QJ_ClipBox &box, const loc *points, int count, double offset, std::vector<QJ_PointD> &out,
                    std::vector<QJ_PointD> &scratch)
{
    out.clear();
    for (int i = 0; i < count; ++i) {
        out.push_back({static_cast<double>(points[i].x) + offset, static_cast<double>(points[i].y) + offset});
    }
    const Side sides[4] = {
        {true, box.left, false}, {true, box.right, true}, {false, box.top, false}, {false, box.bottom, true}};
    for (const Side &side : sides) {
        ClipToSide(side, out, scratch);
        out.swap(scratch);
    }
}
