// Reads a CSV table (RFC 4180) into the columns a chart needs: one x column and any number of y
// columns, each value a double. Lines end with LF, CRLF or, when the first line ends so, CR alone.
// The input is streamed; memory is the values (8 bytes per cell read) plus a constant, and every
// error names the file, the line and the column where it lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the values of the x column are, decided by its first value that is not missing. A first value
// written wholly as a date or date-time that cannot be read as one (2023-02-29, or an offset from UTC
// such as +05:30, which is not read) is an error with the reason, not the start of a category column.
enum class QJ_CsvColumnKind {
    Number,    // numbers (std::from_chars: no sign '+', no spaces, the whole text)
    Date,      // ISO dates YYYY-MM-DD, stored as calendar day numbers
    DateTime,  // ISO dates, some with a time of day: day numbers with the time as their fraction
    Category,  // anything else: the index of the text among the column's texts in order of first appearance
};

// How records are parsed; every strategy gives the same table and the same errors.
enum class QJ_CsvStrategy {
    Parallel,   // stretches of plain lines (no quotes) in blocks on up to 8 threads, other records one by one
    OneThread,  // the same on the calling thread only
    ByRecord,   // every record one by one through the general RFC 4180 path
};

// The most bytes one record (the header included, and so any field) may hold, its line end
// included: a longer one is an error at its first byte beyond the limit, so reading a file that is
// no table (/dev/zero) ends after buffering that much.
inline constexpr std::size_t QJ_CSV_MAX_RECORD_BYTES = std::size_t{64} << 20;

struct QJ_CsvOptions {
    std::optional<char> delimiter = {};  // ',', ';' or '\t'; absent: the most frequent of them in the first line
    bool header = true;                  // false: the first line is data and columns are named "column N"
    std::string x = "1";                 // the x column: a header name, else a 1-based index
    std::vector<std::string> y = {};     // the y columns likewise; empty: every column but x, up to mostY
    // With y empty, the most y columns taken: the first ones but x. The others cost nothing: no
    // memory and no parsing of their values (a table of millions of columns costs what is taken).
    std::size_t mostY = static_cast<std::size_t>(-1);
    std::size_t readBytes = std::size_t{1} << 20;  // bytes asked of the input per read (at least 1)
    QJ_CsvStrategy strategy = QJ_CsvStrategy::Parallel;
    std::size_t maxRecordBytes = QJ_CSV_MAX_RECORD_BYTES;  // the longest record read (at least 1)
};

// One y column: its header name and one value per data row; NaN where the cell is missing.
struct QJ_CsvSeries {
    std::string name;
    std::vector<double> y;
};

struct QJ_CsvTable {
    char delimiter = ',';
    std::string xName;
    QJ_CsvColumnKind xKind = QJ_CsvColumnKind::Number;
    std::vector<std::string> categories;  // Category: the texts, x holding their indices
    std::vector<double> x;                // one per data row; NaN where the cell is missing
    std::vector<QJ_CsvSeries> series;
    std::size_t yColumnsLeft = 0;  // with y empty, the columns but x beyond mostY, not read
};

// Where and why reading failed. line and column are 1-based (column counts UTF-8 characters of the
// physical line); both are 0 for an error that has no place in the text (the file cannot be read).
struct QJ_CsvError {
    std::string file;
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::string message;

    // "FILE:LINE:COLUMN: message", or "FILE: message" without a place.
    std::string Text() const;
};

struct QJ_CsvResult {
    bool ok = false;
    QJ_CsvError error = {};
    QJ_CsvTable table = {};
};

// The name errors give standard input.
inline constexpr std::string_view QJ_CSV_STDIN_NAME = "<stdin>";

// Reads the file at path; "-" reads standard input (named "<stdin>" in errors).
QJ_CsvResult QJ_ReadCsvFile(const std::string &path, const QJ_CsvOptions &options = {});

// Reads an open descriptor to its end, naming it name in errors; the descriptor stays open.
QJ_CsvResult QJ_ReadCsvDescriptor(int descriptor, std::string name, const QJ_CsvOptions &options = {});

// Reads text held in memory, naming it name in errors.
QJ_CsvResult QJ_ReadCsvText(std::string_view text, std::string name, const QJ_CsvOptions &options = {});

// Values that stand for a missing cell: empty, NaN, nan, NA and -.
bool QJ_CsvIsMissing(std::string_view text);
