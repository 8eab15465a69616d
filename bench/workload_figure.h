// A workload's chart as a figure at its default style: what a user of QJ_Figure writes for it.
#pragma once

#include "qj_divo/figure/qj_figure.h"
#include "workloads.h"

// An 800 x 600 figure of the workload, the data moved into it: a Line series (Line), a Points
// series of square markers (Scatter), three grouped or three stacked Bars series at the category
// centres, or the axes of the grouped bars alone (Floor: no series, the views fixed to x from 0 to
// the category count and y over the bar values and zero). The series are unnamed, so the figure
// has no legend, as the other tools' charts have none.
QJ_Figure WorkloadFigure(const Workload &workload, WorkloadData data);
