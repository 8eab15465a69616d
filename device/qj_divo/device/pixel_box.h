// A box of whole pixels, the unit in which devices paint runs, rectangles and pixels.
#pragma once

#include <algorithm>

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
