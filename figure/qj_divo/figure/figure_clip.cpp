// Points and polylines cut to a window (the device core's segment clipper).
#include "qj_divo/figure/figure_clip.h"

#include <cmath>
#include <limits>

#include "qj_divo/device/clip.h"

namespace qj_figure {

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Cuts the segment a-b to the window; false when nothing of it lies inside.
bool ClipSegment(double &ax, double &ay, double &bx, double &by, const Window &w)
{
    double t0 = 0;
    double t1 = 1;
    if (!QJ_ClipSegment({w.x0, w.y0, w.x1, w.y1}, {ax, ay}, {bx, by}, t0, t1)) {
        return false;
    }
    // The differences are taken from the uncut ends. For x from 5 to 15 and a window ending at 10,
    // t0 stays 0 and t1 becomes 0.5, so the end moves to 5 + 0.5 * 10 = 10.
    const double dx = bx - ax;
    const double dy = by - ay;
    const double sx = ax + t0 * dx;
    const double sy = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    // The start is written last, since the new end is still measured from the old ax and ay.
    ax = sx;
    ay = sy;
    return true;
}

}  // namespace

ClippedSeries PointsInside(std::span<const double> x, std::span<const double> y, const Window &given)
{
    const Window window = given.Ordered();
    ClippedSeries out{{x.begin(), x.end()}, {y.begin(), y.end()}};
    for (std::size_t i = 0; i < out.x.size(); ++i) {
        // A NaN coordinate fails the comparisons in Inside, so a point with one missing value
        // loses both. Points are blanked in place, not removed, so each keeps its index; y must be
        // at least as long as x.
        if (!window.Inside(out.x[i], out.y[i])) {
            out.x[i] = kMissing;
            out.y[i] = kMissing;
        }
    }
    return out;
}

ClippedSeries LineInside(std::span<const double> x, std::span<const double> y, const Window &given)
{
    const Window window = given.Ordered();
    ClippedSeries out;
    out.x.reserve(x.size() + 8);
    out.y.reserve(y.size() + 8);
    auto push = [&out](double px, double py) {
        out.x.push_back(px);
        out.y.push_back(py);
    };
    bool open = false;  // the last point pushed ends a piece that continues
    for (std::size_t i = 0; i < x.size(); ++i) {
        const bool present = std::isfinite(x[i]) && std::isfinite(y[i]);
        const bool previous = i > 0 && std::isfinite(x[i - 1]) && std::isfinite(y[i - 1]);
        if (!present) {
            if (open) {
                push(kMissing, kMissing);
                open = false;
            }
            continue;
        }
        // The first point of a run has no segment behind it. When it lies outside, nothing is
        // pushed, and the next segment supplies the point where the line enters.
        if (!previous) {
            if (window.Inside(x[i], y[i])) {
                push(x[i], y[i]);
                open = true;
            }
            continue;
        }
        double ax = x[i - 1];
        double ay = y[i - 1];
        double bx = x[i];
        double by = y[i];
        if (!ClipSegment(ax, ay, bx, by, window)) {
            if (open) {
                push(kMissing, kMissing);
                open = false;
            }
            continue;
        }
        // An open piece already ends at this segment's start, so the start is pushed only when a
        // new piece begins.
        if (!open) {
            push(ax, ay);
        }
        push(bx, by);
        open = bx == x[i] && by == y[i];
        if (!open) {
            push(kMissing, kMissing);
        }
    }
    return out;
}

}  // namespace qj_figure
