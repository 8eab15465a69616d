// A run of one-pixel lines that continue each other along one pixel row or column.
#pragma once

#include <algorithm>

#include "qj_divo/device/loc.h"
#include "qj_divo/device/pixel_box.h"

// A one-pixel solid line along a row or column covers exactly the whole pixels from one end to
// the other, both ends included. Lines that each start where the one before ended and all lie in
// one row (or all in one column) therefore cover together exactly the pixels from the lowest to
// the highest point they reach: the run's box. Drawing the box once paints what drawing every
// line paints. Within a pixel column of a dense series this is the column's lowest and highest
// point; the first and last points stay the ends of the slanted lines into and out of the column.
class QJ_LineRun {
public:
    bool Active() const { return active_; }
    QJ_PixelBox Box() const { return {left_, top_, right_, bottom_}; }

    // Starts a run with the line from-to when it lies along a row or a column (or is one point).
    bool Start(loc from, loc to)
    {
        if (from.x != to.x && from.y != to.y) {
            return false;
        }
        left_ = std::min(from.x, to.x);
        right_ = std::max(from.x, to.x);
        top_ = std::min(from.y, to.y);
        bottom_ = std::max(from.y, to.y);
        last_ = to;
        active_ = true;
        return true;
    }

    // Adds the line from-to when it starts where the run ended and the run stays in one row or column.
    bool Extend(loc from, loc to)
    {
        if (!active_ || from != last_) {
            return false;
        }
        if (to.x == left_ && to.x == right_) {
            top_ = std::min(top_, to.y);
            bottom_ = std::max(bottom_, to.y);
        } else if (to.y == top_ && to.y == bottom_) {
            left_ = std::min(left_, to.x);
            right_ = std::max(right_, to.x);
        } else {
            return false;
        }
        last_ = to;
        return true;
    }

    // Forgets the run, once its box is drawn.
    void End() { active_ = false; }

private:
    bool active_ = false;
    loc last_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};
