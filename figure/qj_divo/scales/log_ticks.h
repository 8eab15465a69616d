// Ticks of a base-10 logarithmic axis: labelled decades (thinned to every second, fifth... decade
// when they crowd) with minor ticks at 2 to 9 times each decade; an axis spanning less than three
// decades labels the multiples 1 to 9 that fit (1, 2, 5 or 2, 3, 5...), and one too narrow for
// those gets linear-like ticks placed logarithmically.
#pragma once

#include "qj_divo/scales/label_measure.h"
#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

// The ticks of [dataMin, dataMax], 0 < dataMin < dataMax, both finite.
QJ_AxisTicks ChooseLogTicks(double dataMin, double dataMax, int lengthPx, LabelMeasure &measure);

}  // namespace qj_scales
