// Ticks of a calendar axis: the finest step, from seconds to millennia, whose concise labels, as
// measured, leave comfortable room between each other; minor ticks at a finer step nesting in it.
#pragma once

#include "qj_divo/scales/label_measure.h"
#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

// The ticks of [dataMin, dataMax] (UTC day numbers within the calendar, dataMin < dataMax) on the
// calendar of zone, labelled in its local time.
QJ_AxisTicks ChooseCalendarTicks(double dataMin, double dataMax, int lengthPx, LabelMeasure &measure,
                                 const QJ_TimeZone &zone);

}  // namespace qj_scales
