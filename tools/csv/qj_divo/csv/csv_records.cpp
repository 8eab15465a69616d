/*
 * Splits a byte stream into CSV records without copying field text: fields point into one buffer
 * whose unread bytes lie between begin_ and end_. Start has to run first, because it skips a byte
 * order mark and settles the line end and the delimiter. After that, Next hands over one record at
 * a time, or PlainLines lends a run of lines that the caller consumes with Advance. Both ways move
 * the same begin_ and line_, so they can alternate at record boundaries. A refill may move the
 * bytes, so pointers into the buffer do not outlive the next call that reads.
 */
#include "qj_divo/csv/csv_records.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "qj_divo/csv/csv_text.h"

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr std::size_t kBomSize = 3;

}  // namespace

// A read size of 0 is raised to 1: a read of no bytes returns 0, which Fill takes for the end of
// the input.
QJ_CsvRecords::QJ_CsvRecords(QJ_CsvByteSource &source, std::string name, std::size_t readBytes)
    : source_(source), name_(std::move(name)), readBytes_(std::max<std::size_t>(readBytes, 1))
{
    SetDelimiter(',');
}

// Rebuilds the table of bytes that stop an unquoted field. It has to run again whenever lineEnd_
// changes, which is why Start calls it last.
void QJ_CsvRecords::SetDelimiter(char delimiter)
{
    delimiter_ = delimiter;
    std::fill(std::begin(endsUnquoted_), std::end(endsUnquoted_), false);
    endsUnquoted_[static_cast<unsigned char>(lineEnd_)] = true;
    endsUnquoted_[static_cast<unsigned char>('"')] = true;
    endsUnquoted_[static_cast<unsigned char>(delimiter)] = true;
}

QJ_CsvError QJ_CsvRecords::ErrorAt(std::int64_t line, const char *lineStart, const char *at, std::string message) const
{
    return QJ_CsvError{name_, line, QJ_CsvCharacterColumn(lineStart, at), std::move(message)};
}

// Makes room for capacity bytes, unread ones included, and moves the unread ones to the front.
// Pointers and offsets into the buffer are stale afterwards.
void QJ_CsvRecords::Reserve(std::size_t capacity)
{
    if (capacity > capacity_) {
        // Doubling keeps the copying in proportion to the input when one record spans many reads:
        // at capacity 64, a request for 70 gives 128.
        capacity = std::max(capacity, capacity_ * 2);
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        if (end_ > begin_) {
            std::memcpy(larger.get(), buffer_.get() + begin_, end_ - begin_);
        }
        buffer_ = std::move(larger);
        capacity_ = capacity;
    } else if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    }
    // end_ has to be lowered while begin_ still holds its old value.
    end_ -= begin_;
    begin_ = 0;
}

// Appends one read to the unread bytes. It also returns true at the end of the input, so callers
// look at eof_ again before waiting for more.
bool QJ_CsvRecords::Fill(QJ_CsvError &error)
{
    Reserve(end_ - begin_ + readBytes_);
    for (;;) {
        const std::ptrdiff_t got = source_.Read(buffer_.get() + end_, readBytes_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            eof_ = true;
            return true;
        }
        if (errno != EINTR) {
            error = QJ_CsvError{name_, 0, 0, std::string("cannot read: ") + std::strerror(errno)};
            return false;
        }
    }
}

bool QJ_CsvRecords::Start(char &delimiter, QJ_CsvError &error)
{
    // A read may bring fewer than three bytes, so this repeats until the mark can be compared or
    // the input ends.
    while (!eof_ && end_ - begin_ < kBomSize) {
        if (!Fill(error)) {
            return false;
        }
    }
    if (end_ - begin_ >= kBomSize && std::memcmp(buffer_.get() + begin_, kBom, kBomSize) == 0) {
        begin_ += kBomSize;
    }
    // The whole first line, outside quotes, decides.
    std::size_t scanned = begin_;
    bool inQuotes = false;
    int counts[3] = {0, 0, 0};
    constexpr char kCandidates[3] = {',', ';', '\t'};
    for (;;) {
        bool lineEnded = false;
        for (; scanned < end_; ++scanned) {
            const char c = buffer_[scanned];
            if (c == '"') {
                // A doubled quote flips this twice and so leaves the state as it was.
                inQuotes = !inQuotes;
            } else if (!inQuotes && c == '\n') {
                lineEnded = true;
                break;
            } else if (!inQuotes && c == '\r') {
                if (scanned + 1 == end_ && !eof_) {
                    break;  // the byte after the CR decides: read it first
                }
                // CR LF counts as '\n', and ParseRecord drops the CR; a lone CR, or one that ends
                // the input, makes '\r' the line end.
                lineEnd_ = scanned + 1 < end_ && buffer_[scanned + 1] == '\n' ? '\n' : '\r';
                lineEnded = true;
                break;
            } else if (!inQuotes) {
                for (int i = 0; i < 3; ++i) {
                    counts[i] += c == kCandidates[i] ? 1 : 0;
                }
            }
        }
        if (lineEnded || eof_) {
            break;
        }
        // Fill may move the unread bytes to the front, so the position is kept relative to begin_.
        // Scanning then resumes there and counts nothing twice.
        const std::size_t offset = scanned - begin_;
        if (!Fill(error)) {
            return false;
        }
        scanned = begin_ + offset;
    }
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        // Only a larger count wins, so a tie or no candidate at all gives the comma. For a;b,c;d
        // the counts are 1, 2, 0 and the semicolon wins.
        best = counts[i] > counts[best] ? i : best;
    }
    SetDelimiter(kCandidates[best]);
    delimiter = delimiter_;
    return true;
}

// Lends the unread bytes up to the last buffered line end, or all of them once the input has
// ended. Quotes are not looked at, so a line end inside a quoted field counts too and the caller
// has to cut before the first quote. The range is empty when no whole line is buffered.
bool QJ_CsvRecords::PlainLines(std::size_t want, const char *&begin, const char *&end, QJ_CsvError &error)
{
    want = std::max<std::size_t>(want, 2);
    // Refills only below half of want, so small remainders do not cause a read each time. With
    // want at least 2, an empty buffer is below half and is refilled.
    if (!eof_ && end_ - begin_ < want / 2) {
        Reserve(want + readBytes_);
        while (!eof_ && end_ - begin_ < want) {
            if (!Fill(error)) {
                return false;
            }
        }
    }
    begin = buffer_.get() + begin_;
    end = buffer_.get() + end_;
    if (!eof_) {
        const void *lastLineEnd = memrchr(begin, lineEnd_, end_ - begin_);
        end = lastLineEnd == nullptr ? begin : static_cast<const char *>(lastLineEnd) + 1;
    }
    return true;
}

// The pointer has to come from the latest PlainLines and stand at the start of a record; lines
// keeps later error positions right.
void QJ_CsvRecords::Advance(const char *to, std::int64_t lines)
{
    begin_ = static_cast<std::size_t>(to - buffer_.get());
    line_ += lines;
}

QJ_CsvStep QJ_CsvRecords::Next(std::vector<QJ_CsvField> &fields, QJ_CsvError &error)
{
    for (;;) {
        // Checked before parsing, so a line end that closes the input does not yield one more,
        // empty record.
        if (begin_ == end_) {
            if (eof_) {
                return QJ_CsvStep::End;
            }
            if (!Fill(error)) {
                return QJ_CsvStep::Error;
            }
            continue;
        }
        switch (ParseRecord(fields, error)) {
            case Parse::Done:
                return QJ_CsvStep::Record;
            case Parse::Failed:
                return QJ_CsvStep::Error;
            // The record is parsed again from its start after the refill, since the fields found
            // so far point to bytes that may have moved.
            case Parse::NeedMore:
                if (!Fill(error)) {
                    return QJ_CsvStep::Error;
                }
                break;
        }
    }
}

// Works on local copies of the position and line. Only finish stores them, so NeedMore and Failed
// leave the reader at the start of the record.
QJ_CsvRecords::Parse QJ_CsvRecords::ParseRecord(std::vector<QJ_CsvField> &fields, QJ_CsvError &error)
{
    const char *const data = buffer_.get();
    const char *const end = data + end_;
    const char delimiter = delimiter_;
    const char lineEnd = lineEnd_;
    const char *p = data + begin_;
    std::int64_t line = line_;
    const char *lineStart = p;
    fields.clear();
    // Ends the record with its last field; next is the first byte after the record.
    const auto finish = [&](const char *next, bool newline) {
        begin_ = static_cast<std::size_t>(next - data);
        line_ = line + (newline ? 1 : 0);
        return Parse::Done;
    };
    for (;;) {
        QJ_CsvField field;
        field.line = line;
        field.lineStart = lineStart;
        if (p < end && *p == '"') {
            field.quoted = true;
            field.begin = p + 1;
            const char *q = p + 1;
            for (;;) {
                while (q < end && *q != '"' && *q != lineEnd) {
                    ++q;
                }
                if (q == end) {
                    if (!eof_) {
                        return Parse::NeedMore;
                    }
                    // Reported at the opening quote, with the field's own line, because line has
                    // moved on with each line end inside the quotes.
                    error = ErrorAt(field.line, field.lineStart, p, "unterminated quoted field");
                    return Parse::Failed;
                }
                if (*q == lineEnd) {
                    ++line;
                    lineStart = ++q;
                    continue;
                }
                // The quote may be the first half of a doubled one whose second half is not read
                // yet.
                if (q + 1 == end && !eof_) {
                    return Parse::NeedMore;
                }
                if (q + 1 < end && q[1] == '"') {
                    field.doubledQuotes = true;
                    q += 2;
                    continue;
                }
                break;
            }
            field.end = q;
            field.stop = ++q;
            if (q == end) {
                if (!eof_) {
                    return Parse::NeedMore;
                }
                fields.push_back(field);
                return finish(q, false);
            }
            if (*q == delimiter) {
                fields.push_back(field);
                p = q + 1;
                continue;
            }
            if (*q == lineEnd) {
                fields.push_back(field);
                return finish(q + 1, true);
            }
            // A CR after the closing quote belongs to a CR LF line end, or ends the record as the
            // last byte of the input.
            if (lineEnd == '\n' && *q == '\r') {
                if (q + 1 == end && !eof_) {
                    return Parse::NeedMore;
                }
                if (q + 1 == end) {
                    fields.push_back(field);
                    return finish(q + 1, false);
                }
                if (q[1] == '\n') {
                    fields.push_back(field);
                    return finish(q + 2, true);
                }
            }
            error = ErrorAt(line, lineStart, q, "text after the closing quote of a field");
            return Parse::Failed;
        }
        const char *q = p;
        while (q < end && !endsUnquoted_[static_cast<unsigned char>(*q)]) {
            ++q;
        }
        if (q < end && *q == '"') {
            error = ErrorAt(line, lineStart, q, "quote inside an unquoted field");
            return Parse::Failed;
        }
        if (q == end && !eof_) {
            return Parse::NeedMore;
        }
        field.begin = p;
        field.end = q;
        // Drops the CR of a CR LF, so a,b and CR LF end in the field b; a CR before a delimiter
        // stays in its field.
        if ((q == end || *q == lineEnd) && q > p && q[-1] == '\r') {
            --field.end;
        }
        field.stop = field.end;
        fields.push_back(field);
        if (q == end) {
            return finish(q, false);
        }
        if (*q == lineEnd) {
            return finish(q + 1, true);
        }
        // A delimiter has a field after it even at the end of the input: "a," gives two fields,
        // the second empty.
        p = q + 1;
    }
}
