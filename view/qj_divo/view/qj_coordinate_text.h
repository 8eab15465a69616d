// The text of a data coordinate under the pointer, in the axis' own terms (numbers, dates and
// times, category names) and as precise as one pixel of the view resolves.
#pragma once

#include <span>
#include <string>

#include "qj_divo/view/qj_view_state.h"

// How one axis is shown: its scale, its visible range, its length in pixels and, for Category
// axes, the names of categories 0 to N-1.
struct QJ_AxisReading {
    QJ_ScaleKind kind = QJ_ScaleKind::Linear;
    QJ_ViewRange view = {};
    double lengthPx = 1;
    std::span<const std::string> categories = {};
};

// The text of value on the axis:
// - Linear and Log10: a number with as many digits as tell neighbouring pixels apart (fixed
//   notation from 1e-4 to 1e15 in magnitude, scientific outside);
// - Calendar: the ISO date of the day number, with the time of day to the minute or the second
//   when a pixel spans less than a day or a minute ("2024-03-05 14:30");
// - Category: the name of the nearest category, or the number where no category lies.
// An empty text for a value that is not finite (or not positive on Log10).
std::string QJ_CoordinateText(const QJ_AxisReading &axis, double value);
