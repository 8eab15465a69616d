// Fixed-point helpers of the stroke outline: 1/256 pixel, slopes and their order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "qj_divo/device/qt_spans.h"

namespace qj_stroke {

constexpr std::int64_t one = 256;

inline std::int64_t Fixed(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value * one));
}

inline double ToDouble(std::int64_t value)
{
    return static_cast<double>(value) / one;
}

inline QJ_FixedPoint Plus(QJ_FixedPoint a, QJ_FixedPoint b)
{
    return {a.x + b.x, a.y + b.y};
}

// The sign of the turn from slope a to slope b, ties between opposite slopes broken so that a
// comes first; zero slopes follow every other one.
template <typename Slope>
inline int Compare(const Slope &a, const Slope &b)
{
    const std::int64_t left = a.dy * b.dx;
    const std::int64_t right = b.dy * a.dx;
    if (left != right) {
        return left < right ? -1 : 1;
    }
    const bool aZero = a.dx == 0 && a.dy == 0;
    const bool bZero = b.dx == 0 && b.dy == 0;
    if (aZero || bZero) {
        return aZero == bZero ? 0 : (aZero ? 1 : -1);
    }
    if ((a.dx < 0) != (b.dx < 0) || (a.dy < 0) != (b.dy < 0)) {
        return a.dx > 0 || (a.dx == 0 && a.dy > 0) ? -1 : 1;
    }
    return 0;
}

inline int CompareSign(double dx1, double dy1, double dx2, double dy2)
{
    const double c = dx1 * dy2 - dx2 * dy1;
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

// Makes (dx, dy) of length 1, exactly along an axis when it lies on one; returns the length.
inline double Normalize(double &dx, double &dy)
{
    double length = 0;
    if (dx == 0.0) {
        length = std::fabs(dy);
        dy = dy > 0.0 ? 1.0 : -1.0;
        dx = 0.0;
    } else if (dy == 0.0) {
        length = std::fabs(dx);
        dx = dx > 0.0 ? 1.0 : -1.0;
        dy = 0.0;
    } else {
        length = std::hypot(dx, dy);
        dx /= length;
        dy /= length;
    }
    return length;
}

inline int Step(int i, int step, int count)
{
    i += step;
    if (i < 0) {
        i = count - 1;
    }
    if (i >= count) {
        i = 0;
    }
    return i;
}

// The larger squared distance of the inner control points from the chord.
inline double ErrorSquared(const QJ_FixedPoint (&k)[4])
{
    double bdx = ToDouble(k[1].x - k[0].x);
    double bdy = ToDouble(k[1].y - k[0].y);
    double cdx = ToDouble(k[2].x - k[0].x);
    double cdy = ToDouble(k[2].y - k[0].y);
    if (k[0] != k[3]) {
        const double dx = ToDouble(k[3].x - k[0].x);
        const double dy = ToDouble(k[3].y - k[0].y);
        const double v = dx * dx + dy * dy;
        const auto project = [&](double &px, double &py) {
            const double u = px * dx + py * dy;
            if (u <= 0) {
                return;
            }
            if (u >= v) {
                px -= dx;
                py -= dy;
            } else {
                px -= u / v * dx;
                py -= u / v * dy;
            }
        };
        project(bdx, bdy);
        project(cdx, cdy);
    }
    return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

// The corner where the outer sides of a miter meet: the side through a in direction (dx1, dy1)
// and the one through b in direction (dx2, dy2), joined at centre. False when rounding moved the
// corner off the join (the sides nearly parallel): then the join is bevelled.
inline bool MiterCorner(QJ_FixedPoint a, double dx1, double dy1, QJ_FixedPoint b, double dx2, double dy2,
                        QJ_FixedPoint centre, QJ_FixedPoint &corner)
{
    const double x1 = ToDouble(a.x);
    const double y1 = ToDouble(a.y);
    const double x2 = ToDouble(b.x);
    const double y2 = ToDouble(b.y);
    const double my = (((x2 - x1) * dy1 * dy2 - y2 * dx2 * dy1 + y1 * dx1 * dy2) / (dx1 * dy2 - dx2 * dy1));
    const double mx = std::fabs(dy1) >= std::fabs(dy2) ? (my - y1) * dx1 / dy1 + x1 : (my - y2) * dx2 / dy2 + x2;
    const double ix = ToDouble(centre.x);
    const double iy = ToDouble(centre.y);
    if (CompareSign(x1 - ix, y1 - iy, mx - ix, my - iy) == CompareSign(x2 - ix, y2 - iy, mx - ix, my - iy)) {
        return false;
    }
    corner = {Fixed(mx), Fixed(my)};
    return true;
}
}  // namespace qj_stroke
