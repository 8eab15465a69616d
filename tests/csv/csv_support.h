// Helpers of the CSV reader tests: reading text with given options and comparing columns with gaps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/csv/csv_chart_reader.h"

inline QJ_CsvChartOptions CsvOptions(std::size_t readBytes = std::size_t{1} << 20)
{
    QJ_CsvChartOptions options;
    options.readBytes = readBytes;
    return options;
}

// Values equal, NaN matching NaN (a gap).
inline bool SameValues(const std::vector<double> &actual, const std::vector<double> &expected)
{
    if (actual.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const bool bothGaps = std::isnan(actual[i]) && std::isnan(expected[i]);
        if (!bothGaps && actual[i] != expected[i]) {
            return false;
        }
    }
    return true;
}

inline std::string ShowValues(const std::vector<double> &values)
{
    std::string shown;
    for (double value : values) {
        shown += (shown.empty() ? "" : " ") + (std::isnan(value) ? std::string("gap") : std::to_string(value));
    }
    return shown;
}

// A two-column table of rows random-walk values written with full precision, and the values.
struct Walk {
    std::string text;
    std::vector<double> y;
};

inline Walk RandomWalk(std::size_t rows)
{
    Walk walk;
    std::mt19937_64 random(7);
    std::normal_distribution<double> step;
    walk.text = "x,y\r\n";
    double y = 0;
    char line[64];
    for (std::size_t i = 0; i < rows; ++i) {
        y += step(random);
        walk.y.push_back(y);
        std::snprintf(line, sizeof line, "%zu,%.17g\r\n", i, y);
        walk.text += line;
    }
    return walk;
}

// A table of columns columns named c0, c1, ... and rows rows; the cell of row r and column c holds
// r * 10 + c % 10, quoted in every tenth row so that those rows take the record path.
inline std::string WideTable(std::size_t columns, std::size_t rows)
{
    std::string text;
    for (std::size_t c = 0; c < columns; ++c) {
        text += (c == 0 ? "c" : ",c") + std::to_string(c);
    }
    text += '\n';
    for (std::size_t r = 0; r < rows; ++r) {
        const bool quoted = r % 10 == 9;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string value = std::to_string(r * 10 + c % 10);
            text += c == 0 ? "" : ",";
            text += quoted ? "\"" + value + "\"" : value;
        }
        text += '\n';
    }
    return text;
}
