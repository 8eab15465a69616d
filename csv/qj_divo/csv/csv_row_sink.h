// Where a streaming read of the chart reader hands its rows instead of keeping them: in order, in
// batches, so that reading a table of any length costs a block of rows.
#pragma once

#include <span>
#include <vector>

// Some rows: the x values and, for each y column, as many y values (NaN where a cell is missing).
struct QJ_CsvRows {
    const std::vector<double> *x = nullptr;
    const std::vector<std::vector<double>> *y = nullptr;
};

class QJ_CsvRowSink {
public:
    virtual ~QJ_CsvRowSink() = default;
    // The next batches of rows, in order: the pieces of a block the reader parsed side by side (a
    // sink may take them side by side too), or rows it read one record at a time. The vectors are
    // the reader's and are reused after the call.
    virtual void Take(std::span<const QJ_CsvRows> batches) = 0;
};
