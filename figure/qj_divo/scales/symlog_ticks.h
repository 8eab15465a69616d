// Ticks of a symmetric logarithmic axis: zero and the decades on both sides of it, with multiples of
// the decades where there is room; ranges on one linear or logarithmic stretch of the axis get that
// stretch's ticks.
#pragma once

#include "qj_divo/scales/label_measure.h"
#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

// The ticks of [dataMin, dataMax] (finite, dataMin < dataMax) on a SymLog axis of threshold
// (positive, finite) and lengthPx pixels. The view covers the data and grows for the end labels.
QJ_AxisTicks ChooseSymLogTicks(double dataMin, double dataMax, double threshold, int lengthPx, LabelMeasure &measure);

}  // namespace qj_scales
