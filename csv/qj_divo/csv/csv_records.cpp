/*
 * Turns a byte stream into records over one growing buffer, in which begin_ and end_ bound the
 * unparsed bytes. Start settles line end and delimiter first, since the table of stop bytes
 * depends on both. After that, Next parses the record at begin_ and, when its end is not yet in
 * the buffer, reads more and parses it again from its first byte. PlainLines and Advance let a
 * caller take whole lines from the same position instead. Reading more can move or reallocate the
 * buffer, so pointers into it hold only until the next read.
 */
#include "qj_divo/csv/csv_records.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "qj_divo/csv/csv_text.h"

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr std::size_t kBomSize = 3;
// A record still unfinished at this many bytes is parsed again only once its bytes have doubled.
constexpr std::size_t kLongRecordBytes = std::size_t{64} << 10;

// A byte count for a message: "64 MiB", "2 KiB", "100 bytes".
std::string ShowBytes(std::size_t bytes)
{
    // A larger unit is used only when it divides the count exactly, so no message rounds a limit:
    // 2048 gives "2 KiB", 1536 stays "1536 bytes".
    constexpr std::size_t kKiB = std::size_t{1} << 10;
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace

// Both sizes are raised to at least 1. A read of capacity 0 would return 0, which Fill takes for
// the end of the input.
QJ_CsvRecords::QJ_CsvRecords(QJ_CsvByteSource &source, std::string name, std::size_t readBytes,
                             std::size_t maxRecordBytes)
    : source_(source),
      name_(std::move(name)),
      readBytes_(std::max<std::size_t>(readBytes, 1)),
      maxRecordBytes_(std::max<std::size_t>(maxRecordBytes, 1))
{
    SetDelimiter(',');
}

// Rebuilds the whole stop table, so the previous delimiter no longer ends a field. It reads
// lineEnd_, so a change of line end takes effect in unquoted fields only once this is called
// again.
void QJ_CsvRecords::SetDelimiter(char delimiter)
{
    delimiter_ = delimiter;
    std::fill(std::begin(endsUnquoted_), std::end(endsUnquoted_), false);
    // Indexed as unsigned char, because a plain char may be negative for bytes from 0x80 up.
    endsUnquoted_[static_cast<unsigned char>(lineEnd_)] = true;
    endsUnquoted_[static_cast<unsigned char>('"')] = true;
    endsUnquoted_[static_cast<unsigned char>(delimiter)] = true;
}

QJ_CsvError QJ_CsvRecords::ErrorAt(std::int64_t line, const char *lineStart, const char *at, std::string message) const
{
    return QJ_CsvError{name_, line, QJ_CsvCharacterColumn(lineStart, at), std::move(message)};
}

void QJ_CsvRecords::Free::operator()(char *buffer) const
{
    std::free(buffer);
}

// Moving the unparsed bytes to the front changes begin_ and end_ even when the capacity suffices,
// so callers keep offsets from begin_ across this call, never pointers.
void QJ_CsvRecords::Reserve(std::size_t capacity)
{
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (capacity > capacity_) {
        // Doubling, but not past what a record of the limit and one read need.
        capacity = std::max(capacity, std::min(capacity_ * 2, maxRecordBytes_ + 1 + readBytes_));
        char *larger = static_cast<char *>(std::realloc(buffer_.get(), capacity));
        // When realloc fails the old block is still allocated and still owned by buffer_, so
        // throwing here leaks nothing.
        if (larger == nullptr) {
            throw std::bad_alloc();
        }
        // realloc has already freed or reused the old block, so ownership is dropped without
        // freeing before the new address is taken.
        buffer_.release();
        buffer_.reset(larger);
        capacity_ = capacity;
    }
}

// A true result means either that bytes were added or that eof_ was set, so callers test eof_
// before they count on more bytes.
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

bool QJ_CsvRecords::FillRecord(QJ_CsvError &error)
{
    const std::size_t held = end_ - begin_;
    // Below 64 KiB one successful read is enough. With 100 KiB held, reading goes on to 200 KiB.
    // The cap of one byte past the limit is just what Next needs to see that a record is too long.
    // Next has ruled out held above the limit, so wanted always exceeds held.
    const std::size_t wanted = held < kLongRecordBytes ? held + 1 : std::min(2 * held, maxRecordBytes_ + 1);
    do {
        if (!Fill(error)) {
            return false;
        }
    } while (!eof_ && end_ - begin_ < wanted);
    return true;
}

// Needs more than maxRecordBytes_ unparsed bytes, so that at points at a byte that was read. Line
// ends before it are counted, inside quotes or not, to give the physical line and its start.
QJ_CsvError QJ_CsvRecords::TooLong() const
{
    const char *const start = buffer_.get() + begin_;
    const char *const at = start + maxRecordBytes_;
    std::int64_t line = line_;
    const char *lineStart = start;
    for (const char *p = start;
         (p = static_cast<const char *>(std::memchr(p, lineEnd_, static_cast<std::size_t>(at - p)))) != nullptr;) {
        ++line;
        lineStart = ++p;
    }
    return ErrorAt(line, lineStart, at, "record longer than " + ShowBytes(maxRecordBytes_));
}

bool QJ_CsvRecords::Start(char &delimiter, QJ_CsvError &error)
{
    // A source may return fewer bytes than asked for, so reading repeats until three are held or
    // the input ends; a shorter input cannot hold the mark.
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
    // A doubled quote flips this twice and leaves it as it was, so pairs inside a quoted field
    // need no case of their own.
    bool inQuotes = false;
    int counts[3] = {0, 0, 0};
    constexpr char kCandidates[3] = {',', ';', '\t'};
    for (;;) {
        bool lineEnded = false;
        for (; scanned < end_; ++scanned) {
            const char c = buffer_.get()[scanned];
            if (c == '"') {
                inQuotes = !inQuotes;
            } else if (!inQuotes && c == '\n') {
                lineEnded = true;
                break;
            } else if (!inQuotes && c == '\r') {
                if (scanned + 1 == end_ && !eof_) {
                    break;  // the byte after the CR decides: read it first
                }
                // A CR as the very last byte of the input counts as a CR line end.
                lineEnd_ = scanned + 1 < end_ && buffer_.get()[scanned + 1] == '\n' ? '\n' : '\r';
                lineEnded = true;
                break;
            } else if (!inQuotes) {
                for (int i = 0; i < 3; ++i) {
                    counts[i] += c == kCandidates[i] ? 1 : 0;
                }
            }
        }
        // A first line beyond the limit is an error when it is read as a record: what was seen decides.
        if (lineEnded || eof_ || scanned - begin_ > maxRecordBytes_) {
            break;
        }
        // Fill may move the bytes, so the position is carried over as an offset from begin_. The
        // scan then resumes where it stopped, with the counts and quote state intact.
        const std::size_t offset = scanned - begin_;
        if (!Fill(error)) {
            return false;
        }
        scanned = begin_ + offset;
    }
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        // The strict comparison leaves a tie with the earlier candidate. For "a;b;c,d" the counts
        // are 1, 2, 0 and ';' wins; with 1, 1, 0 it is ','.
        best = counts[i] > counts[best] ? i : best;
    }
    // Comes after lineEnd_ is settled, since this call also enters the line end into
    // endsUnquoted_.
    SetDelimiter(kCandidates[best]);
    delimiter = delimiter_;
    return true;
}

// Leaves begin_ where it is: the lines count as parsed only after Advance, and what the caller
// does not advance over is still there for Next.
bool QJ_CsvRecords::PlainLines(std::size_t want, const char *&begin, const char *&end, QJ_CsvError &error)
{
    want = std::max<std::size_t>(want, 2);
    // Refilling only below half of want spares moving the remaining bytes on every call. want is
    // at least 2, so half of it is at least one byte and an empty buffer is refilled.
    if (!eof_ && end_ - begin_ < want / 2) {
        // Room for the whole loop is made at once: each Fill below starts with fewer than want
        // bytes held, so it needs no further growth.
        Reserve(want + readBytes_);
        while (!eof_ && end_ - begin_ < want) {
            if (!Fill(error)) {
                return false;
            }
        }
    }
    begin = buffer_.get() + begin_;
    end = buffer_.get() + end_;
    // Before the end of the input the last line may be incomplete and is left out. At the end, a
    // last line without a line end is included.
    if (!eof_) {
        const void *lastLineEnd = memrchr(begin, lineEnd_, end_ - begin_);
        end = lastLineEnd == nullptr ? begin : static_cast<const char *>(lastLineEnd) + 1;
    }
    return true;
}

// The pointer must come from the current buffer, with no read since PlainLines returned it.
void QJ_CsvRecords::Advance(const char *to, std::int64_t lines)
{
    begin_ = static_cast<std::size_t>(to - buffer_.get());
    line_ += lines;
}

QJ_CsvStep QJ_CsvRecords::Next(QJ_CsvRecord &record, QJ_CsvError &error)
{
    for (;;) {
        if (begin_ == end_) {
            if (eof_) {
                return QJ_CsvStep::End;
            }
            if (!Fill(error)) {
                return QJ_CsvStep::Error;
            }
            // The read may have added nothing but eof_, so both conditions are tested again.
            continue;
        }
        const Parse parse =
            record.visitor != nullptr ? ParseRecord<true>(record, error) : ParseRecord<false>(record, error);
        switch (parse) {
            case Parse::Done:
                return QJ_CsvStep::Record;
            case Parse::Failed:
                return QJ_CsvStep::Error;
            case Parse::NeedMore:
                // Tested before reading more: a record cut at the limit also reports NeedMore,
                // even at the end of the input, and would otherwise be parsed again without end.
                if (end_ - begin_ > maxRecordBytes_) {
                    error = TooLong();
                    return QJ_CsvStep::Error;
                }
                if (!FillRecord(error)) {
                    return QJ_CsvStep::Error;
                }
                break;
        }
    }
}

// Works on local copies of position and line, and stores begin_ and line_ only when the record is
// whole. NeedMore therefore leaves the reader at the record's start, and the next attempt clears
// kept and restarts the visitor.
template <bool kVisit>
QJ_CsvRecords::Parse QJ_CsvRecords::ParseRecord(QJ_CsvRecord &record, QJ_CsvError &error)
{
    const char *const data = buffer_.get();
    // Only the record's first maxRecordBytes_ bytes are parsed: a record that does not end within
    // them is too long, whatever follows.
    const bool cut = end_ - begin_ > maxRecordBytes_;
    const char *const end = data + (cut ? begin_ + maxRecordBytes_ : end_);
    // With bytes beyond the cut, its end is not the input's end, so a record reaching it asks for
    // more instead of finishing there.
    const bool eof = eof_ && !cut;
    const char delimiter = delimiter_;
    const char lineEnd = lineEnd_;
    const char *p = data + begin_;
    std::int64_t line = line_;
    const char *lineStart = p;
    std::vector<QJ_CsvField> &kept = record.kept;
    kept.clear();
    if constexpr (kVisit) {
        record.visitor->Restart();
    }
    const std::size_t *nextKept = record.keep.data();
    const std::size_t *const lastKept = nextKept + record.keep.size();
    std::size_t count = 0;
    for (;;) {
        QJ_CsvField field;
        field.line = line;
        field.lineStart = lineStart;
        const char *next = nullptr;  // past the record, when this field is its last
        bool newline = false;        // the record ended with a line end
        if (p < end && *p == '"') {
            field.quoted = true;
            field.begin = p + 1;
            const char *q = p + 1;
            for (;;) {
                while (q < end && *q != '"' && *q != lineEnd) {
                    ++q;
                }
                if (q == end) {
                    if (!eof) {
                        return Parse::NeedMore;
                    }
                    error = ErrorAt(field.line, field.lineStart, p, "unterminated quoted field");
                    return Parse::Failed;
                }
                if (*q == lineEnd) {
                    ++line;
                    lineStart = ++q;
                    continue;
                }
                // A quote as the last byte held may close the field or be the first of a pair;
                // only the next byte tells.
                if (q + 1 == end && !eof) {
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
                if (!eof) {
                    return Parse::NeedMore;
                }
                next = q;
            } else if (*q == delimiter) {
                p = q + 1;
            } else if (*q == lineEnd) {
                next = q + 1;
                newline = true;
            } else if (lineEnd == '\n' && *q == '\r' && q + 1 == end && !eof) {
                return Parse::NeedMore;
            } else if (lineEnd == '\n' && *q == '\r' && q + 1 == end) {
                next = q + 1;
            } else if (lineEnd == '\n' && *q == '\r' && q[1] == '\n') {
                // Reading q[1] stays in range: the two branches above have taken the case of a CR
                // as the last byte.
                next = q + 2;
                newline = true;
            } else {
                error = ErrorAt(line, lineStart, q, "text after the closing quote of a field");
                return Parse::Failed;
            }
        } else {
            const char *q = p;
            while (q < end && !endsUnquoted_[static_cast<unsigned char>(*q)]) {
                ++q;
            }
            if (q < end && *q == '"') {
                error = ErrorAt(line, lineStart, q, "quote inside an unquoted field");
                return Parse::Failed;
            }
            // Also reached with p at end after a trailing delimiter. At the end of the input "a,"
            // thus yields a second, empty field.
            if (q == end && !eof) {
                return Parse::NeedMore;
            }
            field.begin = p;
            field.end = q;
            if ((q == end || *q == lineEnd) && q > p && q[-1] == '\r') {
                --field.end;
            }
            field.stop = field.end;
            if (q == end) {
                next = q;
            } else if (*q == lineEnd) {
                next = q + 1;
                newline = true;
            } else {
                p = q + 1;
            }
        }
        // The field is whole: shown, kept when chosen, counted.
        if constexpr (kVisit) {
            record.visitor->Visit(count, field);
        }
        // One comparison per field suffices because keep is ascending. With keep 0, 2 and a record
        // of five fields, kept receives fields 0, 2 and 4.
        const bool keep = nextKept != lastKept && *nextKept == count;
        nextKept += keep ? 1 : 0;
        ++count;
        // The last field is kept too, after the chosen ones when it is not one of them.
        if (keep || next != nullptr) {
            kept.push_back(field);
        }
        if (next != nullptr) {
            record.count = count;
            begin_ = static_cast<std::size_t>(next - data);
            line_ = line + (newline ? 1 : 0);
            return Parse::Done;
        }
    }
}
