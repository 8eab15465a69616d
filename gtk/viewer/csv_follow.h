// Following a CSV file that grows, as a log being written: each read takes only the bytes appended
// since the last, parses the whole lines among them as the rest of the table (the header and the
// column choices of the first read) and appends their rows; a partial last line waits for its end.
#pragma once

#include <cstdint>
#include <string>

#include "qj_divo/csv/csv_chart_reader.h"

// The answer of one read: ok, or why the new lines were not taken (they are skipped, the table
// keeps the rows before them); grew when rows were added.
struct QJ_CsvFollowRead {
    bool ok = false;
    bool grew = false;
    std::string error = {};
};

// Lines end with LF (a CR before it belongs to no field); a record must not span lines, since a
// line is parsed once it ends. The file is named path in errors, whose lines are the file's own.
class QJ_CsvFollower {
public:
    QJ_CsvFollower(std::string path, QJ_CsvChartOptions options);
    ~QJ_CsvFollower();
    QJ_CsvFollower(const QJ_CsvFollower &) = delete;
    QJ_CsvFollower &operator=(const QJ_CsvFollower &) = delete;

    // Reads what was appended since the last read (the whole file the first time). A file that
    // became shorter is read on from its new end: the rows read before stay.
    QJ_CsvFollowRead Read();

    // The rows read so far.
    const QJ_CsvChartTable &Table() const { return table_; }
    // The largest finite x read so far; NaN before any.
    double LargestX() const { return largestX_; }

private:
    // Appends the rows of the whole lines in text, the first of them being file line firstLine.
    QJ_CsvFollowRead Take(const std::string &text, std::int64_t firstLine);

    std::string path_;
    QJ_CsvChartOptions options_;
    int descriptor_ = -1;
    std::string openError_;  // why the file could not be opened
    std::uint64_t offset_ = 0;
    std::string partial_;         // the bytes after the last line end
    std::string header_;          // the header line, its line end included, once read
    std::int64_t linesRead_ = 0;  // whole lines taken, the header included
    bool started_ = false;        // the first whole lines (the header and the delimiter) are known
    QJ_CsvChartTable table_;
    double largestX_;
};
