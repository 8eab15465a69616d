// Ticks of a category axis: category i at the centre of the i-th of N equal slots, labelled with its
// text; labels that do not fit are turned a quarter turn, and where even that crowds, only every
// second, third... category is labelled (the others keep a minor tick where there is room).
#pragma once

#include <string>
#include <vector>

#include "qj_divo/scales/label_measure.h"
#include "qj_divo/scales/qj_scale.h"

namespace qj_scales {

// The ticks of the categories (at least one) on an axis of lengthPx pixels.
QJ_AxisTicks ChooseCategoryTicks(const std::vector<std::string> &categories, int lengthPx, LabelMeasure &measure);

}  // namespace qj_scales
