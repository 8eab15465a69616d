// The float64 rows that qj_bench_data writes, read back whole by the peers' programs.
#pragma once

#include <cstdio>
#include <iterator>
#include <vector>

// Every double of the file at path, in order; empty when it cannot be read.
inline std::vector<double> ReadRows(const char *path)
{
    std::vector<double> values;
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        return values;
    }
    double buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, sizeof(double), std::size(buffer), file)) > 0) {
        values.insert(values.end(), buffer, buffer + read);
    }
    std::fclose(file);
    return values;
}
