// Reads a CSV table (RFC 4180) into named columns, each of numbers, ISO dates, date-times or
// category texts, the kind of its own. Lines end with LF, CRLF or, when the first line ends so, CR
// alone. Every error names the file, the line and the column where it lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What the values of a column are, decided by its first value that is not missing; a column with no
// value at all is of numbers. A first value written wholly as a date or date-time that cannot be read
// as one (2023-02-29, or an offset from UTC such as +05:30, which is not read) is an error with the
// reason, not the start of a category column. Every later value must be of the first one's kind.
enum class QJ_CsvColumnKind {
    Number,    // numbers (std::from_chars: no sign '+', no spaces, the whole text)
    Date,      // ISO dates YYYY-MM-DD, stored as calendar day numbers
    DateTime,  // ISO dates, some with a time of day: day numbers with the time as their fraction
    Category,  // anything else: the index of the text among the column's texts in order of first appearance
};

// The most bytes one record (the header included, and so any field) may hold, its line end
// included: a longer one is an error at its first byte beyond the limit, so reading a file that is
// no table (/dev/zero) ends after buffering that much.
inline constexpr std::size_t QJ_CSV_MAX_RECORD_BYTES = std::size_t{64} << 20;

struct QJ_CsvOptions {
    std::optional<char> delimiter = {};  // ',', ';' or '\t'; absent: the most frequent of them in the first line
    bool header = true;                  // false: the first line is data and columns are named "column N"
    std::size_t readBytes = std::size_t{1} << 20;          // bytes asked of the input per read (at least 1)
    std::size_t maxRecordBytes = QJ_CSV_MAX_RECORD_BYTES;  // the longest record read (at least 1)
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

// Writes error.Text().
std::ostream &operator<<(std::ostream &out, const QJ_CsvError &error);

// One column of a table: a value per data row, NaN where the cell is missing (empty, NaN, nan, NA or -).
struct QJ_CsvColumn {
    std::string name;  // the header's field, or "column N" (1-based) without a header
    QJ_CsvColumnKind kind = QJ_CsvColumnKind::Number;
    std::vector<double> values;      // numbers; day numbers for dates; for categories, indices into texts
    std::vector<std::string> texts;  // Category: each text once, in order of first appearance; else empty
};

// A table read whole, or the error that stopped the reading. A name that is no column reads as an
// empty column of numbers: Values and Texts are empty and Kind is Number (Has tells them apart).
// When several columns have one name, a name means the first of them; all are in Columns().
class QJ_CsvTable {
public:
    bool ok = false;
    QJ_CsvError error = {};  // when not ok
    char delimiter = ',';    // the delimiter read with

    QJ_CsvTable() = default;
    explicit QJ_CsvTable(std::vector<QJ_CsvColumn> columns);

    const std::vector<QJ_CsvColumn> &Columns() const { return columns_; }
    std::vector<std::string> ColumnNames() const;
    // The data rows: the length of every column's values.
    std::size_t Rows() const { return columns_.empty() ? 0 : columns_.front().values.size(); }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The first column named name, or null.
    const QJ_CsvColumn *Find(std::string_view name) const;
    const std::vector<double> &Values(std::string_view name) const;
    const std::vector<std::string> &Texts(std::string_view name) const;
    QJ_CsvColumnKind Kind(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<QJ_CsvColumn> columns_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> firstNamed_;
};

// The name errors give standard input.
inline constexpr std::string_view QJ_CSV_STDIN_NAME = "<stdin>";

// Reads the whole table in the file at path; "-" reads standard input (named "<stdin>" in errors).
// Memory is the values (8 bytes per cell) and each category text once, plus a constant.
QJ_CsvTable QJ_ReadCsv(const std::string &path, const QJ_CsvOptions &options = {});

// Values that stand for a missing cell: empty, NaN, nan, NA and -. Inline: the readers ask it of every cell.
inline bool QJ_CsvIsMissing(std::string_view text)
{
    return text.empty() || text == "NaN" || text == "nan" || text == "NA" || text == "-";
}
