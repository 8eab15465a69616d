// What the pie's slices and labels share: a full turn, the validity of a circle, a point on it.
#pragma once

#include <cmath>
#include <numbers>

#include "qj_divo/figure/qj_pie_layout.h"

namespace qj_figure {

inline constexpr double kPieTurn = 2 * std::numbers::pi;

inline bool ValidPieCircle(const QJ_PieCircle &circle)
{
    return std::isfinite(circle.centreX) && std::isfinite(circle.centreY) && std::isfinite(circle.radius) &&
           circle.radius > 0 && circle.innerRadius >= 0 && circle.innerRadius < circle.radius;
}

// The point at angle (clockwise from 12 o'clock) and radius from the circle's centre.
inline QJ_PiePoint PiePointAt(const QJ_PieCircle &circle, double radius, double angle)
{
    return {circle.centreX + radius * std::sin(angle), circle.centreY - radius * std::cos(angle)};
}

}  // namespace qj_figure
