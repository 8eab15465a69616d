// qj_bench_data WORKLOAD FILE: writes the workload's data for the other tools as rows of
// little-endian float64: (x, y) for line and scatter workloads, (x, v1, v2, v3) for bar workloads.
#include <cstdio>
#include <vector>

#include "workloads.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qj_bench_data WORKLOAD FILE\n");
        return 2;
    }
    const auto workload = FindWorkload(argv[1]);
    if (!workload) {
        std::fprintf(stderr, "qj_bench_data: no workload %s\n", argv[1]);
        return 2;
    }
    const WorkloadData data = MakeWorkloadData(*workload);
    std::vector<double> rows;
    for (std::size_t i = 0; i < data.x.size(); ++i) {
        rows.push_back(data.x[i]);
        if (data.series.empty()) {
            rows.push_back(data.y[i]);
        }
        for (const std::vector<double> &values : data.series) {
            rows.push_back(values[i]);
        }
    }
    std::FILE *file = std::fopen(argv[2], "wb");
    const bool written = file != nullptr && std::fwrite(rows.data(), sizeof(double), rows.size(), file) == rows.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "qj_bench_data: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
