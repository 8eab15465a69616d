// The workload table and the generation of their data.
#include "workloads.h"

#include <random>

namespace {

// Each call of MakeWorkloadData starts a new engine from one of these seeds, so a workload's data
// do not depend on which workloads were made before it.
constexpr std::mt19937_64::result_type lineSeed = 1;
constexpr std::mt19937_64::result_type scatterSeed = 2;
constexpr std::mt19937_64::result_type barSeed = 3;

// first, first + 1, ..., first + count - 1.
std::vector<double> Steps(int count, double first)
{
    // count must not be negative: the cast would turn it into a huge size.
    std::vector<double> values(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Computed from the index instead of summed up, so no rounding error builds up along the
        // axis.
        values[i] = first + static_cast<double>(i);
    }
    return values;
}

}  // namespace

const std::vector<Workload> &AllWorkloads()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Workload> workloads = {
        {"line-1e3", WorkloadKind::Line, 1000},          {"line-1e4", WorkloadKind::Line, 10000},
        {"line-1e5", WorkloadKind::Line, 100000},        {"line-1e6", WorkloadKind::Line, 1000000},
        {"scatter-100k", WorkloadKind::Scatter, 100000}, {"bars-3x200", WorkloadKind::Bars, 200},
        {"stacked-3x200", WorkloadKind::Stacked, 200},   {"line-1e7", WorkloadKind::Line, 10000000},
        {"bars-floor", WorkloadKind::Floor, 200},
    };
    return workloads;
}

// Compares names exactly and returns a copy of the entry, or nullopt for a name that is not in the
// table, such as "scatter-50k".
std::optional<Workload> FindWorkload(const std::string &name)
{
    for (const Workload &workload : AllWorkloads()) {
        if (workload.name == name) {
            return workload;
        }
    }
    return std::nullopt;
}

WorkloadData MakeWorkloadData(const Workload &workload)
{
    WorkloadData data;
    const auto count = static_cast<std::size_t>(workload.count);
    switch (workload.kind) {
        case WorkloadKind::Line: {
            std::mt19937_64 random(lineSeed);
            std::normal_distribution<double> step;
            data.x = Steps(workload.count, 0);
            data.y.resize(count);
            double walk = 0;
            for (double &y : data.y) {
                // The step is added before the value is stored, so the first y is the first random
                // step, not 0.
                walk += step(random);
                y = walk;
            }
            break;
        }
        case WorkloadKind::Scatter: {
            std::mt19937_64 random(scatterSeed);
            std::normal_distribution<double> normal;
            data.x.resize(count);
            data.y.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                // x and y take turns drawing from one stream; filling all of x first would change
                // the points.
                data.x[i] = normal(random);
                data.y[i] = normal(random);
            }
            break;
        }
        case WorkloadKind::Bars:
        case WorkloadKind::Stacked:
        case WorkloadKind::Floor: {
            std::mt19937_64 random(barSeed);
            std::uniform_real_distribution<double> uniform(-50.0, 100.0);
            // With 200 categories the centres run from 0.5 to 199.5; y stays empty for these
            // kinds.
            data.x = Steps(workload.count, 0.5);
            data.series.assign(barSeriesCount, std::vector<double>(count));
            // The series are filled one after another from one stream, so another count also
            // changes where the second and third series start.
            for (std::vector<double> &values : data.series) {
                for (double &value : values) {
                    value = uniform(random);
                }
            }
            break;
        }
    }
    return data;
}
