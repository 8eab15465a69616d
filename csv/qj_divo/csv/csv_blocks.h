// The quick path of the CSV reader: a stretch of complete lines with no quote in it is split at line
// ends and parsed by several threads side by side. A line the quick path cannot take as it stands (a
// wrong field count, a value that is not a number or a date, a category) stops its stretch there; the
// general record reader then goes on from that line, so both paths give the same table and errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "qj_divo/csv/csv_records.h"
#include "qj_divo/csv/csv_strategy.h"
#include "qj_divo/csv/qj_csv.h"

struct QJ_CsvBlockPlan {
    char delimiter = ',';
    char lineEnd = '\n';                                   // or '\r' for lines that end with CR alone
    std::size_t width = 0;                                 // fields in every record
    std::size_t keptWidth = 0;                             // the fields before this index are used (xIndex, yIndices)
    std::size_t maxRecordBytes = QJ_CSV_MAX_RECORD_BYTES;  // a longer line stops the stretch
    std::size_t xIndex = 0;
    std::vector<std::size_t> yIndices;
    QJ_CsvColumnKind xKind = QJ_CsvColumnKind::Number;  // Number, Date or DateTime
};

// What one stretch gave: the values of the lines taken and where it stopped.
struct QJ_CsvBlockOutput {
    std::vector<double> x;
    std::vector<std::vector<double>> y;
    std::int64_t lines = 0;            // lines taken, blank ones included
    const char *stop = nullptr;        // past the last line taken
    const char *end = nullptr;         // the end of the stretch it was given
    bool sawTime = false;              // a date with a time of day among the x values
    std::vector<const char *> fields;  // the fields of the line being parsed (kept for reuse)
};

// Parses the lines of [begin, end) (no quote in it; the last line may lack its line end only when it
// is the input's last) into output, reusing output's storage.
void QJ_CsvParseLines(const char *begin, const char *end, const QJ_CsvBlockPlan &plan, QJ_CsvBlockOutput &output);

// Parses [begin, end), split at line ends into pieces, on up to threads threads; outputs has one
// entry per piece in order (resized as needed).
void QJ_CsvParseBlock(const char *begin, const char *end, const QJ_CsvBlockPlan &plan, unsigned threads,
                      std::vector<QJ_CsvBlockOutput> &outputs);

enum class QJ_CsvBlockStep {
    Again,      // a block was taken whole: try another
    OneRecord,  // the next record is not plain (a quote, a fault, the end): read it on the record path
    Failed,     // the input could not be read; error says why
};

// Takes the plain lines ahead in records, at most threads pieces of readBytes each, up to the first
// quote, parses them by plan and hands each piece's output to take in order, then marks the lines
// taken as parsed. threads: QJ_CsvThreads of the strategy.
QJ_CsvBlockStep QJ_CsvReadBlock(QJ_CsvRecords &records, const QJ_CsvBlockPlan &plan, unsigned threads,
                                std::size_t readBytes, std::vector<QJ_CsvBlockOutput> &outputs,
                                const std::function<void(const QJ_CsvBlockOutput &)> &take, QJ_CsvError &error);

// The threads a strategy parses blocks on: up to 8 for Parallel, else 1.
unsigned QJ_CsvThreads(QJ_CsvStrategy strategy);
