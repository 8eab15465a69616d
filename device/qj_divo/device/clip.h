// Clipping of segments and polygons to a box, so that geometry handed to a graphics library stays
// in the range its fixed-point rasteriser takes.
#pragma once

#include <vector>

#include "qj_divo/device/loc.h"

// A point in user coordinates of the device.
struct QJ_PointD {
    double x = 0;
    double y = 0;
};

// An axis-aligned box, edges included.
struct QJ_ClipBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool Contains(QJ_PointD p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // True when the box [x0, x1] x [y0, y1] (x0 <= x1, y0 <= y1) shares a point with this one.
    bool Meets(double x0, double y0, double x1, double y1) const
    {
        return x1 >= left && x0 <= right && y1 >= top && y0 <= bottom;
    }
};

// Liang-Barsky: the part of the segment a-b inside the box is a + t (b - a) for t in [t0, t1].
// Returns false, leaving t0 and t1 unspecified, when no part of the segment lies in the box.
bool QJ_ClipSegment(const QJ_ClipBox &box, QJ_PointD a, QJ_PointD b, double &t0, double &t1);

// Sutherland-Hodgman: the closed polygon of count points, each shifted by (offset, offset), cut
// to the box. The result goes to out (replacing its contents); scratch is working storage. For
// every point inside the box the winding number of the result equals that of the polygon, so
// a fill of the result shows inside the box exactly what a fill of the polygon would. Both
// vectors keep their capacity, so repeated calls allocate only when a polygon is larger than
// any before.
void QJ_ClipPolygon(const QJ_ClipBox &box, const loc *points, int count, double offset, std::vector<QJ_PointD> &out,
                    std::vector<QJ_PointD> &scratch);
