// Where the tooltip of a data point goes: beside the point, never over it, inside the plot area.
#pragma once

#include <optional>

#include "qj_divo/view/qj_view_state.h"

// The gap, in pixels, between the point and the nearest corner of its tooltip.
inline constexpr double QJ_TooltipGap = 8;

// The box of a width x height tooltip for the point at pixel (px, py): the first of the four
// quadrants around the point in which the box lies wholly inside plot, tried in the order above
// right, above left, below right, below left (text above the pointer reads without the hand over
// it, and to the right follows the reading direction). The box keeps QJ_TooltipGap from the point
// on both axes, so it never covers it. Nothing when no quadrant has room.
std::optional<QJ_PixelArea> QJ_PlaceTooltip(double px, double py, double width, double height,
                                            const QJ_PixelArea &plot);
