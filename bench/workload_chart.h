// Draws a workload's chart on any drawing object: the chart every tool of the comparison draws.
#pragma once

#include <initializer_list>
#include <memory>

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "workloads.h"

// The picture's size and its plot area (inclusive pixel bounds); the other tools' scripts use
// the same margins so that the pictures can be laid side by side.
inline constexpr int chartWidth = 800;
inline constexpr int chartHeight = 600;
inline constexpr int plotLeft = 70;
inline constexpr int plotTop = 20;
inline constexpr int plotRight = 780;
inline constexpr int plotBottom = 560;

// Series colours, as palette entries: blue, red and green.
inline constexpr int seriesPalette[barSeriesCount] = {9, 12, 2};

// An int list holding values, as the chart's style setters take them.
std::unique_ptr<QJ_List> IntList(std::initializer_list<int> values);

// A bottom and a left numeric axis with labels, then the workload's series: one 1-pixel line
// (Line), filled squares of size 6 (Scatter), three series of clustered or stacked flat bars, or
// the clustered chart's axes alone (Floor).
void DrawWorkload(QJ_GDI &gdi, const Workload &workload, const WorkloadData &data);
