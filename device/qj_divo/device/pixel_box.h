// A box of whole pixels, the unit in which devices paint runs, rectangles and pixels.
#pragma once

#include <algorithm>

#include "qj_divo/device/device_context.h"
#include "qj_divo/device/loc.h"

// A box of whole pixels in user coordinates: columns left to right, rows top to bottom, inclusive.
struct QJ_PixelBox {
    long long left = 0;
    long long top = 0;
    long long right = 0;
    long long bottom = 0;
};

// The box of a rectangle given as its four corners in order, going round either way from any
// corner, with a fifth point repeating the first allowed. Sides may have no length. False when
// the points are no such rectangle.
inline bool QJ_RectangleBox(const loc *p, int count, QJ_PixelBox &box)
{
    if (count != 4 && !(count == 5 && p[4] == p[0])) {
        return false;
    }
    const bool upright = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    const bool level = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    if (!upright && !level) {
        return false;
    }
    // p[0] and p[2] are opposite corners.
    box = {std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::max(p[0].x, p[2].x), std::max(p[0].y, p[2].y)};
    return true;
}

// A figure the devices paint as boxes of whole pixels: a rectangle in a solid brush, outlined in a
// solid pen one pixel wide (the border pixels in the pen colour, those inside in the brush colour)
// or not outlined (the pixels inside the corners, in the brush colour).
struct QJ_SolidRectangle {
    QJ_PixelBox box;       // every pixel painted, the border included
    unsigned long inside;  // the colour inside the border
    unsigned long border;  // the colour of the border pixels: the brush colour when not outlined
    bool empty;            // not outlined, with no pixel inside the corners: nothing to paint
};

// Whether the figure of count points is such a rectangle in the normal pen and brush, and which.
// A translucent brush or visible pen is not: there the fill shows through the outline.
inline bool QJ_SolidRectangleOf(const loc *points, int count, const QJ_Pen &pen, const QJ_Brush &brush,
                                QJ_SolidRectangle &rectangle)
{
    const bool outlined = pen.style != QJ_PEN_NULL;
    QJ_PixelBox box;
    if (brush.style != QJ_BRUSH_SOLID || brush.alpha != QJ_ALPHA_OPAQUE ||
        (outlined && (pen.width != 1 || pen.style != QJ_PEN_SOLID || pen.alpha != QJ_ALPHA_OPAQUE)) ||
        !QJ_RectangleBox(points, count, box)) {
        return false;
    }
    if (!outlined) {
        box.right -= 1;
        box.bottom -= 1;
    }
    rectangle = {box, brush.color, outlined ? pen.color : brush.color, box.left > box.right || box.top > box.bottom};
    return true;
}
