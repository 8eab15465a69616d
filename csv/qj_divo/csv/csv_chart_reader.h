// Reads the columns a chart needs from a CSV table, streaming: one x column of any kind and y
// columns of numbers, each value a double. Memory is the values (8 bytes per cell read) plus a
// constant; the columns not taken cost nothing. The command-line tool and the viewer read so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qj_divo/csv/csv_row_sink.h"
#include "qj_divo/csv/csv_strategy.h"
#include "qj_divo/csv/qj_csv.h"

struct QJ_CsvChartOptions : QJ_CsvOptions {
    std::string x = "1";              // the x column: a header name, else a 1-based index
    std::vector<std::string> y = {};  // the y columns likewise; empty: every column but x, up to mostY
    // Columns read after the y columns, as series of their own at the end (left out of the y
    // columns chosen when y is empty): a band's edges, error amounts.
    std::vector<std::string> also = {};
    // With y empty, the most y columns taken: the first ones but x. The others cost nothing: no
    // memory and no parsing of their values (a table of millions of columns costs what is taken).
    std::size_t mostY = static_cast<std::size_t>(-1);
    QJ_CsvStrategy strategy = QJ_CsvStrategy::Parallel;
    // When set, the rows go to sink in order as they are read and the table holds none (its x and
    // series' y stay empty; rows counts them): memory stays at a batch of rows however many there are.
    QJ_CsvRowSink *sink = nullptr;
};

// One y column: its header name and one value per data row; NaN where the cell is missing.
struct QJ_CsvSeries {
    std::string name;
    std::vector<double> y;
};

struct QJ_CsvChartTable {
    char delimiter = ',';
    std::string xName;
    QJ_CsvColumnKind xKind = QJ_CsvColumnKind::Number;
    std::vector<std::string> categories;  // Category: the texts, x holding their indices
    std::vector<double> x;                // one per data row; NaN where the cell is missing
    std::vector<QJ_CsvSeries> series;
    std::size_t yColumnsLeft = 0;  // with y empty, the columns but x beyond mostY, not read
    std::size_t rows = 0;          // data rows read
};

struct QJ_CsvResult {
    bool ok = false;
    QJ_CsvError error = {};
    QJ_CsvChartTable table = {};
};

// Reads the file at path; "-" reads standard input (named "<stdin>" in errors).
QJ_CsvResult QJ_ReadCsvFile(const std::string &path, const QJ_CsvChartOptions &options = {});

// Reads an open descriptor to its end, naming it name in errors; the descriptor stays open.
QJ_CsvResult QJ_ReadCsvDescriptor(int descriptor, std::string name, const QJ_CsvChartOptions &options = {});

// Reads text held in memory, naming it name in errors.
QJ_CsvResult QJ_ReadCsvText(std::string_view text, std::string name, const QJ_CsvChartOptions &options = {});
