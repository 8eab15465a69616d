// Numeric ticks by the extended Wilkinson search (Talbot, Lin and Hanrahan, 2010): among the label
// sets lmin + t * step with step = j * q * 10^z, q from 1, 5, 2, 2.5, 4, 3, the one scoring best on
// simplicity, coverage of the data, density against a target set by the axis length, and legibility
// of its labels as measured (no overlap, inside the axis ends, one format).
#pragma once

#include "qj_divo/scales/label_measure.h"
#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

// Where labels lie along the axis: by value, or by the logarithm of the value (linear-like ticks
// on a logarithmic axis showing less than a decade).
enum class AxisMapping { Linear, Log10 };

// The ticks of [dataMin, dataMax] (finite, dataMin < dataMax, positive for Log10) on an axis of
// lengthPx pixels. The view covers the data and grows just enough for the end labels to fit.
QJ_AxisTicks ChooseLinearTicks(double dataMin, double dataMax, int lengthPx, AxisMapping mapping,
                               LabelMeasure &measure);

}  // namespace qj_scales
