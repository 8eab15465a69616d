// The painting operations built on the primitives: pixels, lines, rectangles and polygons.
#include <climits>

#include "qj_divo/drawing/qj_gdi.h"

// Each operation ends in a virtual primitive, so the derived drawing object decides where the
// output goes; the polygon operations first reject unusable input, then pick the outline or filled
// primitive.
void QJ_Paint::SetPixel(int x, int y)
{
    set_pixel(x, y);
}

void QJ_Paint::LineTo(int x, int y)
{
    line_to(x, y);
}

void QJ_Paint::MoveTo(int x, int y)
{
    move_to(x, y);
}

void QJ_Paint::Rectangle(int left, int top, int right, int bottom)
{
    // The first corner is repeated because draw_poly does not join the last point to the first.
    loc outline[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    draw_poly(5, outline);
}

void QJ_Paint::DrawPoly(int count, loc *points, int closed)
{
    if (count <= 0 || points == nullptr) {
        return;
    }
    if (closed != 0 || fill != 0) {
        fill_poly(count, points);
    } else {
        draw_poly(count, points);
    }
}

void QJ_Paint::PolyPoly(int polygonCount, int *pointCounts, loc *points, int closed)
{
    if (QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount) <= 0) {
        return;
    }
    if (closed != 0 || fill != 0) {
        draw_poly_poly(polygonCount, pointCounts, points);
        return;
    }
    // The polygons lie back to back in points: counts 3, 0, 4 draw from offsets 0 and 3.
    loc *polygon = points;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] > 0) {
            draw_poly(pointCounts[i], polygon);
            polygon += pointCounts[i];
        }
    }
}
