// Where a pie series goes in a drawing: its circle in the plot area, its slices and their labels,
// laid out with the figure's texts (PlacePie) and read by the pie's drawing.
#pragma once

#include <cstddef>
#include <string>

#include "qj_divo/figure/qj_pie_layout.h"

class QJ_Figure;

namespace qj_figure {

struct Plan;
struct Metrics;
class Texts;

struct PiePlan {
    int series = 0;
    QJ_PieCircle circle = {};
    QJ_PieSlices slices = {};
    QJ_PieLabels labels = {};
};

// The text of a slice's label: its name and its share of the whole ("Rent 42%"; a share below
// 10% with one decimal, one below 0.05% but above nothing as "<0.1%").
std::string SliceLabelText(const std::string &name, double fraction);

// Lays out the figure's pie, if it has one, in the plan's plot area: the largest circle that leaves
// the labels their room beside and above it (at least a quarter of the plot's smaller side across),
// centred; the labels go into the plan's texts.
void PlacePie(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics);

// The request that cuts the series' slices, named by the categories of its x axis at its x values.
// names is filled and must outlive the request.
QJ_PieRequest PieRequestOf(const QJ_Figure &figure, int index, std::vector<std::string> &names);

}  // namespace qj_figure
