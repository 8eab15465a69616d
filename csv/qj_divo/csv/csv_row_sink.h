// Where a streaming read of the chart reader hands its rows instead of keeping them: in order, a
// batch at a time, so that reading a table of any length costs a batch of rows.
#pragma once

#include <vector>

class QJ_CsvRowSink {
public:
    virtual ~QJ_CsvRowSink() = default;
    // The next rows in order: the x values and, for each y column, as many y values (NaN where a
    // cell is missing). The vectors are the reader's and are reused after the call.
    virtual void Take(const std::vector<double> &x, const std::vector<std::vector<double>> &y) = 0;
};
