// Splits a byte stream into RFC 4180 records and fields, reading the input in large blocks and
// carrying a record that spans two blocks over to the next, up to a limit on a record's length. Of
// each record only the fields asked for are kept; they point into the reader's buffer and stay valid
// until the next call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/csv/qj_csv.h"

// Where the bytes come from.
class QJ_CsvByteSource {
public:
    virtual ~QJ_CsvByteSource() = default;
    // Reads up to capacity bytes into into: the number read, 0 at the end, -1 with errno on failure.
    virtual std::ptrdiff_t Read(char *into, std::size_t capacity) = 0;
};

struct QJ_CsvField {
    const char *begin = nullptr;      // the text, inside the quotes when quoted
    const char *end = nullptr;        // (a record's final CR before LF excluded)
    const char *stop = nullptr;       // just past the field, its closing quote included
    const char *lineStart = nullptr;  // the start of the physical line where the field begins
    std::int64_t line = 0;            // that line's number
    bool quoted = false;
    bool doubledQuotes = false;  // holds "" pairs, each standing for one quote
};

// Sees every field of a record as it is parsed, without the reader keeping them all.
class QJ_CsvFieldVisitor {
public:
    virtual ~QJ_CsvFieldVisitor() = default;
    // The record is parsed again from its start (more input was needed): forget what was seen.
    virtual void Restart() = 0;
    // The field at 0-based index of the record, whole (it stays valid until the next record).
    virtual void Visit(std::size_t index, const QJ_CsvField &field) = 0;
};

// One record as the reader hands it over: only the fields at the chosen indices are kept, so a wide
// table costs memory for the columns used, not for every column.
struct QJ_CsvRecord {
    std::vector<std::size_t> keep;          // the indices of the fields to keep, ascending (set by the caller)
    QJ_CsvFieldVisitor *visitor = nullptr;  // when set, shown every field
    // The fields at keep's indices that the record has, in order, then its last field when that is
    // not one of them: the last field is always kept.back().
    std::vector<QJ_CsvField> kept;
    std::size_t count = 0;  // the record's fields (at least one)

    const QJ_CsvField &Last() const { return kept.back(); }
};

enum class QJ_CsvStep { Record, End, Error };

class QJ_CsvRecords {
public:
    // A record longer than maxRecordBytes (its line end included) is an error at its first byte
    // beyond the limit, whatever follows; the buffer never grows much beyond the limit.
    QJ_CsvRecords(QJ_CsvByteSource &source, std::string name, std::size_t readBytes, std::size_t maxRecordBytes);

    // Skips a UTF-8 byte-order mark and chooses the delimiter from the first line: the most frequent
    // of ',', ';' and tab outside quotes (',' on a tie or when there is none). The first line end
    // outside quotes also decides how lines end: a CR that no LF follows makes CR the line end (old
    // Mac files); otherwise lines end with LF, a CR before it belonging to no field. False on a read
    // error.
    bool Start(char &delimiter, QJ_CsvError &error);
    void SetDelimiter(char delimiter);
    // '\n', or '\r' for a file whose lines end with CR alone.
    char LineEnd() const { return lineEnd_; }

    // The next record (at least one field) into record, End after the last record, or Error.
    QJ_CsvStep Next(QJ_CsvRecord &record, QJ_CsvError &error);

    // The unparsed input from the next record on, up to a line end: at least want / 2 bytes unless the
    // input ends sooner or one line is longer (then the range may be empty). False on a read error.
    bool PlainLines(std::size_t want, const char *&begin, const char *&end, QJ_CsvError &error);
    // Marks the input up to to (a line start within PlainLines' range), lines lines, as parsed.
    void Advance(const char *to, std::int64_t lines);

    // The line the next record starts on.
    std::int64_t Line() const { return line_; }

    // An error at byte at of the physical line that starts at lineStart.
    QJ_CsvError ErrorAt(std::int64_t line, const char *lineStart, const char *at, std::string message) const;

private:
    enum class Parse { Done, NeedMore, Failed };
    // kVisit: the record has a visitor (the header); records without one are parsed without the calls.
    template <bool kVisit>
    Parse ParseRecord(QJ_CsvRecord &record, QJ_CsvError &error);
    // Moves the unparsed bytes to the front and reads more; false on a read error.
    bool Fill(QJ_CsvError &error);
    // Reads more for a record that is not yet whole: once it is long, until its bytes have doubled (or
    // reach the limit), so that a long record is parsed again only a few times.
    bool FillRecord(QJ_CsvError &error);
    // The error of a record longer than the limit, at its first byte beyond it.
    QJ_CsvError TooLong() const;
    // Room for at least capacity bytes, the unparsed ones moved to the front.
    void Reserve(std::size_t capacity);

    QJ_CsvByteSource &source_;
    std::string name_;
    std::size_t readBytes_;
    std::size_t maxRecordBytes_;
    struct Free {
        void operator()(char *buffer) const;
    };
    // From malloc, so that growing is realloc: a large buffer is remapped, not copied beside itself.
    std::unique_ptr<char, Free> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;  // the first unparsed byte
    std::size_t end_ = 0;    // past the last byte read
    bool eof_ = false;
    char delimiter_ = ',';
    char lineEnd_ = '\n';
    bool endsUnquoted_[256] = {};  // the bytes that end an unquoted stretch: delimiter, line end and quote
    std::int64_t line_ = 1;
};
