// Reads a whole CSV table, every column with a kind of its own, from any input; QJ_ReadCsv reads
// a file with it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "qj_divo/csv/csv_records.h"
#include "qj_divo/csv/csv_strategy.h"
#include "qj_divo/csv/qj_csv.h"

// Reads the table records splits; inputBytes, the input's size when it is known, bounds the rows.
// Rows go through the quick path of plain lines once every column's kind is known, when no column is
// of categories and at most one of dates.
QJ_CsvTable QJ_ReadCsvTable(QJ_CsvRecords &records, const QJ_CsvOptions &options, const std::string &name,
                            std::optional<std::size_t> inputBytes, QJ_CsvStrategy strategy = QJ_CsvStrategy::Parallel);

// Reads a table held in memory, naming it name in errors.
QJ_CsvTable QJ_ReadCsvTableText(std::string_view text, const std::string &name, const QJ_CsvOptions &options = {},
                                QJ_CsvStrategy strategy = QJ_CsvStrategy::Parallel);
