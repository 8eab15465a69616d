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

    // Adds the lines from the run's end through the first points of a chain for as long as the run
    // stays in one row or column: what Extend does for each line in turn, in a tight loop. Returns
    // how many points were taken (0 when the run is not active).
    int ExtendChain(const loc *points, int count)
    {
        if (!active_) {
            return 0;
        }
        int taken = 0;
        while (taken < count) {
            if (left_ == right_ && points[taken].x == left_) {
                int top = top_;
                int bottom = bottom_;
                for (; taken < count && points[taken].x == left_; ++taken) {
                    top = std::min(top, points[taken].y);
                    bottom = std::max(bottom, points[taken].y);
                }
                top_ = top;
                bottom_ = bottom;
            } else if (top_ == bottom_ && points[taken].y == top_) {
                int left = left_;
                int right = right_;
                for (; taken < count && points[taken].y == top_; ++taken) {
                    left = std::min(left, points[taken].x);
                    right = std::max(right, points[taken].x);
                }
                left_ = left;
                right_ = right;
            } else {
                break;
            }
        }
        if (taken > 0) {
            last_ = points[taken - 1];
        }
        return taken;
    }

    // The point the run ends at.
    loc Last() const { return last_; }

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
