// Elliptic arcs as cubic Bézier curves: at most four arcs of 90 degrees or less, each drawn
// with the control points that make a quarter circle accurate to 0.03 % of the radius.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/support/qj_saturating.h"

namespace {

// The cosine and sine of an angle.
struct Direction {
    double cos;
    double sin;

    // Exact for whole quarter turns: circles drawn from 0 degrees need no trigonometry, and four
    // quarter turns bring a whole ellipse back exactly to its first point.
    static Direction OfDegrees(double degrees)
    {
        const double quarters = degrees / 90;
        if (quarters == std::floor(quarters)) {
            static constexpr Direction kQuarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            return kQuarterTurns[static_cast<int>(std::fmod(quarters, 4) + 4) % 4];
        }
        const double radians = degrees * (std::numbers::pi / 180);
        return {std::cos(radians), std::sin(radians)};
    }
    Direction TurnedBy(const Direction &turn) const
    {
        return {cos * turn.cos - sin * turn.sin, sin * turn.cos + cos * turn.sin};
    }
};

// The ellipse by its centre and radii; y grows downward, so growing angles turn counter-clockwise.
struct EllipseFrame {
    double centerX;
    double centerY;
    double radiusX;
    double radiusY;

    loc Point(const Direction &d) const { return Offset(d, 0); }
    // The point at d moved by factor times the derivative of the point with respect to the angle.
    loc Offset(const Direction &d, double factor) const
    {
        return loc(QJ_RoundToInt(centerX + radiusX * d.cos - factor * radiusX * d.sin),
                   QJ_RoundToInt(centerY - radiusY * d.sin - factor * radiusY * d.cos));
    }
};

// 4/3 tan(a/4) for a turn of a degrees: the control-point distance of a cubic arc of the unit circle.
double ArcHandle(double degrees)
{
    constexpr double quarterTurnHandle = 4.0 / 3.0 * (std::numbers::sqrt2 - 1);
    if (std::abs(degrees) == 90) {
        return degrees > 0 ? quarterTurnHandle : -quarterTurnHandle;
    }
    return 4.0 / 3.0 * std::tan(degrees * (std::numbers::pi / 180) / 4);
}

}  // namespace

void QJ_Paint::Ellipse(int left, int top, int right, int bottom, int startAngle, int endAngle, int closed)
{
    long long sweep = static_cast<long long>(endAngle) - startAngle;
    if (sweep == 0) {
        return;
    }
    const bool whole = std::llabs(sweep) >= 360;
    if (whole) {
        sweep = sweep > 0 ? 360 : -360;
    }
    const EllipseFrame frame{(static_cast<double>(left) + right) / 2, (static_cast<double>(top) + bottom) / 2,
                             (static_cast<double>(right) - left) / 2, (static_cast<double>(bottom) - top) / 2};
    const int arcs = static_cast<int>((std::llabs(sweep) + 89) / 90);
    const double stepDegrees = static_cast<double>(sweep) / arcs;
    const Direction step = Direction::OfDegrees(stepDegrees);
    const double handle = ArcHandle(stepDegrees);

    constexpr int capacity = 1 + 3 * 4 + 3;
    loc curve[capacity];
    int count = 0;
    Direction from = Direction::OfDegrees(startAngle % 360);
    curve[count++] = frame.Point(from);
    for (int arc = 0; arc < arcs; ++arc) {
        const Direction to = from.TurnedBy(step);
        curve[count++] = frame.Offset(from, handle);
        curve[count++] = frame.Offset(to, -handle);
        curve[count++] = frame.Point(to);
        from = to;
    }
    if (!whole && closed != 0) {
        const loc end = curve[count - 1];
        const loc begin = curve[0];
        const double chordX = static_cast<double>(begin.x) - end.x;
        const double chordY = static_cast<double>(begin.y) - end.y;
        curve[count++] = loc(QJ_RoundToInt(end.x + chordX / 3), QJ_RoundToInt(end.y + chordY / 3));
        curve[count++] = loc(QJ_RoundToInt(end.x + 2 * chordX / 3), QJ_RoundToInt(end.y + 2 * chordY / 3));
        curve[count++] = begin;
    }
    poly_bezier(curve, count);
}
