#include "qj_divo/csv/csv_blocks.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <thread>

#include "qj_divo/csv/csv_number.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
// Pieces smaller than this are not worth a thread.
constexpr std::size_t kMinPieceBytes = std::size_t{256} << 10;
constexpr unsigned kMostThreads = 8;

bool IsMissing(std::string_view text)
{
    return QJ_CsvIsMissing(text);
}

// The first delimiter or line end at or after p, or end: eight bytes at a time, each word tested for
// a byte equal to either (the lowest flagged byte of the zero-byte test is always a true match).
const char *FieldEnd(const char *p, const char *end, char delimiter, char lineEnd)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const std::uint64_t delimiters = kOnes * static_cast<unsigned char>(delimiter);
    const std::uint64_t lineEnds = kOnes * static_cast<unsigned char>(lineEnd);
    while (std::endian::native == std::endian::little && end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t a = word ^ delimiters;
        const std::uint64_t b = word ^ lineEnds;
        const std::uint64_t found = ((a - kOnes) & ~a & kHighs) | ((b - kOnes) & ~b & kHighs);
        if (found != 0) {
            return p + (std::countr_zero(found) >> 3);
        }
        p += 8;
    }
    while (p < end && *p != delimiter && *p != lineEnd) {
        ++p;
    }
    return p;
}

// One field of a line as a value: false when the quick path cannot take it.
bool ReadY(std::string_view text, double &value)
{
    if (IsMissing(text)) {
        value = kMissing;
        return true;
    }
    return QJ_CsvParseNumber(text, value) == QJ_CsvNumber::Ok;
}

bool ReadX(std::string_view text, QJ_CsvColumnKind kind, double &value, bool &sawTime)
{
    if (IsMissing(text)) {
        value = kMissing;
        return true;
    }
    if (kind == QJ_CsvColumnKind::Number) {
        return QJ_CsvParseNumber(text, value) == QJ_CsvNumber::Ok;
    }
    const QJ_IsoDateTime date = QJ_ParseIsoDateTime(text);
    if (!date.ok) {
        return false;
    }
    sawTime = sawTime || date.hasTime;
    value = date.day;
    return true;
}

}  // namespace

void QJ_CsvParseLines(const char *begin, const char *end, const QJ_CsvBlockPlan &plan, QJ_CsvBlockOutput &output)
{
    // A line holds at least a delimiter per field: room for that many rows is enough, and pages
    // reserved but never written cost nothing.
    const std::size_t mostRows = static_cast<std::size_t>(end - begin) / std::max<std::size_t>(plan.width, 2) + 1;
    output.x.clear();
    output.x.reserve(mostRows);
    output.y.resize(plan.yIndices.size());
    for (std::vector<double> &column : output.y) {
        column.clear();
        column.reserve(mostRows);
    }
    output.lines = 0;
    output.sawTime = false;
    std::vector<const char *> &fields = output.fields;
    // Bounds only of the fields up to the last one used: the others are counted, not kept.
    const std::size_t kept = std::clamp<std::size_t>(plan.keptWidth, 1, plan.width);
    fields.resize(kept * 2);
    const char delimiter = plan.delimiter;
    const char lineEnd = plan.lineEnd;
    const char *line = begin;
    while (line < end) {
        // One pass over the line: each field's bounds, up to the line end.
        std::size_t count = 0;
        const char *p = line;
        const char *field = line;
        for (;;) {
            p = FieldEnd(p, end, delimiter, lineEnd);
            if (count == plan.width) {
                count = plan.width + 1;  // too many fields
                break;
            }
            if (count < kept) {
                fields[2 * count] = field;
                fields[2 * count + 1] = p;
            }
            ++count;
            if (p == end || *p == lineEnd) {
                break;
            }
            field = ++p;
        }
        if (count > plan.width) {
            break;
        }
        const char *next = p < end ? p + 1 : end;
        if (static_cast<std::size_t>(next - line) > plan.maxRecordBytes) {
            break;  // too long: the record reader names the fault
        }
        // The final CR of a CRLF line end belongs to no field.
        if (count <= kept && fields[2 * count - 1] > fields[2 * count - 2] && fields[2 * count - 1][-1] == '\r') {
            --fields[2 * count - 1];
        }
        if (count == 1 && fields[1] == line && plan.width > 1) {
            ++output.lines;  // a blank line
            line = next;
            continue;
        }
        if (count != plan.width) {
            break;
        }
        const auto text = [&](std::size_t index) {
            return std::string_view(fields[2 * index],
                                    static_cast<std::size_t>(fields[2 * index + 1] - fields[2 * index]));
        };
        double x = 0;
        bool taken = ReadX(text(plan.xIndex), plan.xKind, x, output.sawTime);
        for (std::size_t i = 0; taken && i < plan.yIndices.size(); ++i) {
            double y = 0;
            taken = ReadY(text(plan.yIndices[i]), y);
            if (taken) {
                output.y[i].push_back(y);
            }
        }
        if (!taken) {
            for (std::vector<double> &column : output.y) {
                column.resize(output.x.size());
            }
            break;
        }
        output.x.push_back(x);
        ++output.lines;
        line = next;
    }
    output.stop = line;
    output.end = end;
}

void QJ_CsvParseBlock(const char *begin, const char *end, const QJ_CsvBlockPlan &plan, unsigned threads,
                      std::vector<QJ_CsvBlockOutput> &outputs)
{
    const auto size = static_cast<std::size_t>(end - begin);
    std::size_t pieces = std::max<std::size_t>(1, std::min<std::size_t>(threads, size / kMinPieceBytes));
    std::vector<const char *> bounds{begin};
    for (std::size_t i = 1; i < pieces; ++i) {
        const char *cut = begin + size * i / pieces;
        cut = std::max(cut, bounds.back());
        const void *lineEnd = std::memchr(cut, plan.lineEnd, static_cast<std::size_t>(end - cut));
        if (lineEnd == nullptr) {
            break;
        }
        bounds.push_back(static_cast<const char *>(lineEnd) + 1);
    }
    bounds.push_back(end);
    pieces = bounds.size() - 1;
    outputs.resize(pieces);
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < pieces; ++i) {
        workers.emplace_back([&, i] { QJ_CsvParseLines(bounds[i], bounds[i + 1], plan, outputs[i]); });
    }
    QJ_CsvParseLines(bounds[0], bounds[1], plan, outputs[0]);
}

unsigned QJ_CsvThreads(QJ_CsvStrategy strategy)
{
    return strategy == QJ_CsvStrategy::Parallel ? std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)
                                                : 1u;
}

QJ_CsvBlockStep QJ_CsvReadBlock(QJ_CsvRecords &records, const QJ_CsvBlockPlan &plan, unsigned threads,
                                std::size_t readBytes, std::vector<QJ_CsvBlockOutput> &outputs,
                                const std::function<void(const QJ_CsvBlockOutput &)> &take, QJ_CsvError &error)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    if (!records.PlainLines(threads * std::max<std::size_t>(readBytes, 1), begin, end, error)) {
        return QJ_CsvBlockStep::Failed;
    }
    // Only the lines before the first quote are plain.
    const void *quote = std::memchr(begin, '"', static_cast<std::size_t>(end - begin));
    if (quote != nullptr) {
        const void *lineEnd =
            memrchr(begin, records.LineEnd(), static_cast<std::size_t>(static_cast<const char *>(quote) - begin));
        end = lineEnd == nullptr ? begin : static_cast<const char *>(lineEnd) + 1;
    }
    if (begin == end) {
        return QJ_CsvBlockStep::OneRecord;
    }
    QJ_CsvParseBlock(begin, end, plan, threads, outputs);
    std::int64_t lines = 0;
    const char *stop = end;
    for (const QJ_CsvBlockOutput &output : outputs) {
        take(output);
        lines += output.lines;
        if (output.stop != output.end) {
            stop = output.stop;
            break;
        }
    }
    records.Advance(stop, lines);
    return stop == end && quote == nullptr ? QJ_CsvBlockStep::Again : QJ_CsvBlockStep::OneRecord;
}
