// What every axis is asked to show (its data range, padded, or its fixed view) and the ticks chosen
// for it on a plot area.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "qj_divo/figure/figure_layout_attempt.h"

namespace qj_figure {

// Keeps the ticks of a fixed view: the view exactly, and the ticks inside it.
void HoldView(QJ_AxisTicks &ticks, const std::pair<double, double> &view);

std::array<AxisRequest, 4> AxisRequests(const QJ_Figure &figure, const SeriesLayouts &layouts);

// The ticks and mapping of every axis for the plot area; the reason when an axis cannot be shown.
std::optional<std::string> ChooseAxes(const std::array<AxisRequest, 4> &requests, const QJ_Rect &plot, Texts &texts,
                                      std::array<AxisPlan, 4> &axes);

}  // namespace qj_figure
