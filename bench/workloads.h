// The end-to-end workloads: their names, sizes and the data each one plots, made from fixed seeds.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Floor: the chart of the bar workloads with its axes and labels but without the bars, the fixed
// cost every small chart pays (the output, the first text, the PNG).
enum class WorkloadKind { Line, Scatter, Bars, Stacked, Floor };

struct Workload {
    std::string name;
    WorkloadKind kind;
    int count;  // points of the series (Line, Scatter) or categories of each series (Bars, Stacked)
};

// Every workload, in the order of the results table.
const std::vector<Workload> &AllWorkloads();
std::optional<Workload> FindWorkload(const std::string &name);

// What a workload plots. Line and Scatter: one series (x, y). Bars and Stacked: x holds the
// category centres 0.5, 1.5, ..., count - 0.5 and series the barSeriesCount value arrays.
struct WorkloadData {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<std::vector<double>> series;
};

inline constexpr int barSeriesCount = 3;

// Line: x = 0 .. count - 1, y a random walk of standard normal steps (seed 1; a shorter walk is
// the start of a longer one). Scatter: both coordinates standard normal (seed 2). Bars and
// Stacked (and Floor): the same three series uniform in [-50, 100] (seed 3).
WorkloadData MakeWorkloadData(const Workload &workload);
