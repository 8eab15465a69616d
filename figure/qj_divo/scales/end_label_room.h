// The last step of fitting labels: the view as the caller maps it, widened where rounding between
// the search's units and the caller's left an end label a few thousandths of a pixel past an axis end.
#pragma once

#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

// Widens ticks.viewMin and ticks.viewMax (finite, viewMin < viewMax) until the first and last major
// labels, reaching firstHalf and lastHalf pixels either side of their values, lie inside the axis of
// lengthPx as QJ_ScaleFraction maps them. A view that would leave the doubles stays as it was.
void KeepEndLabelsInside(QJ_ScaleKind kind, double firstHalf, double lastHalf, int lengthPx, QJ_AxisTicks &ticks);

}  // namespace qj_scales
