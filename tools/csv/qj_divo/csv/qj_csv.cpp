/*
 * Reads a table with one x column and one or more numeric y columns from a descriptor, a text or a
 * path into vectors of doubles. The entry points wrap the input as a byte source, put a record
 * splitter on it and run one TableReader. The first record fixes the width and the chosen columns,
 * and the first x value that is not missing fixes whether x holds numbers, dates or categories.
 * Rows then come in blocks of lines without quotes or one record at a time, and both ways append
 * to the same columns. The first error ends the read and is returned in the result.
 */
#include "qj_divo/csv/qj_csv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "qj_divo/csv/csv_blocks.h"
#include "qj_divo/csv/csv_header.h"
#include "qj_divo/csv/csv_number.h"
#include "qj_divo/csv/csv_records.h"
#include "qj_divo/csv/csv_text.h"
#include "qj_divo/csv/double_chunks.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

// Stands for a missing cell, so that the row keeps its place and x and the y columns stay equally
// long.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// True when text starts as an ISO date is laid out: four digits, '-', two digits, '-', two digits.
bool HasDateLayout(std::string_view text)
{
    // A 'd' stands for any digit and other characters for themselves. Text after the ten
    // characters is not looked at.
    constexpr std::string_view layout = "dddd-dd-dd";
    if (text.size() < layout.size()) {
        return false;
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (layout[i] == 'd' ? !digit : text[i] != layout[i]) {
            return false;
        }
    }
    return true;
}

// Whether the whole text is laid out as an ISO date or date-time, digits where digits go, whatever
// their numbers: YYYY-MM-DD, then optionally 'T' or ' ' and hh:mm, :ss, a fraction of a second, and
// after a time 'Z' or an offset from UTC (+hh:mm, +hhmm, +hh, or '-').
bool HasWholeDateLayout(std::string_view text)
{
    // The length is checked first, so a text that ends early gives false instead of being read
    // past its end.
    const auto digitsAt = [text](std::size_t at, std::size_t count) {
        if (at + count > text.size()) {
            return false;
        }
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                           text.begin() + static_cast<std::ptrdiff_t>(at + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto isAt = [text](std::size_t at, char c) { return at < text.size() && text[at] == c; };
    if (!HasDateLayout(text)) {
        return false;
    }
    // Offsets follow the fixed layout: the date fills 0 to 9, hours start at 11, minutes at 14,
    // seconds at 17. For 2023-02-29T10:30:05.25+01:00, at goes 10, 16, 19, 22 after the fraction,
    // 25 after the offset's hours and 28, the size of the text.
    std::size_t at = 10;
    const bool hasTime = isAt(at, 'T') || isAt(at, ' ');
    if (hasTime) {
        if (!digitsAt(11, 2) || !isAt(13, ':') || !digitsAt(14, 2)) {
            return false;
        }
        at = 16;
        if (isAt(at, ':')) {
            if (!digitsAt(17, 2)) {
                return false;
            }
            at = 19;
            if (isAt(at, '.')) {
                const std::size_t first = ++at;
                while (digitsAt(at, 1)) {
                    ++at;
                }
                // A point needs at least one digit after it.
                if (at == first) {
                    return false;
                }
            }
        }
    }
    if (isAt(at, 'Z')) {
        ++at;
    } else if (hasTime && (isAt(at, '+') || isAt(at, '-')) && digitsAt(at + 1, 2)) {
        at += 3;
        // A colon without two digits after it is not consumed, so the size check at the end
        // refuses a text ending in "+01:".
        if (isAt(at, ':') && digitsAt(at + 1, 2)) {
            at += 3;
        } else if (digitsAt(at, 2)) {
            at += 2;
        }
    }
    return at == text.size();
}

// Passes the result of read through and leaves errno as read set it, which the record reader needs
// to tell an interrupted call from a failure. It does not close the descriptor; that stays with
// whoever opened it.
class DescriptorSource : public QJ_CsvByteSource {
public:
    explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}
    std::ptrdiff_t Read(char *into, std::size_t capacity) override { return ::read(descriptor_, into, capacity); }

private:
    int descriptor_;
};

// Hands out the text piece by piece by shrinking its view. Once the view is empty Read returns 0,
// which is the end of the input to the record reader. The characters are not owned and have to
// outlive the source.
class TextSource : public QJ_CsvByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::ptrdiff_t Read(char *into, std::size_t capacity) override
    {
        const std::size_t count = std::min(capacity, text_.size());
        std::memcpy(into, text_.data(), count);
        text_.remove_prefix(count);
        return static_cast<std::ptrdiff_t>(count);
    }

private:
    std::string_view text_;
};

// Together with std::equal_to<>, lets categoryIndex_ be searched with a string_view, so looking up
// a category builds no std::string for each row.
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Reads the header and the data rows of one table.
class TableReader {
public:
    // inputBytes: the input's size when it is known, which bounds the number of rows.
    TableReader(QJ_CsvRecords &records, const QJ_CsvOptions &options, std::string name,
                std::optional<std::size_t> inputBytes)
        : records_(records), options_(options), name_(std::move(name)), inputBytes_(inputBytes)
    {
    }

    // Meant for one call: it moves the result, the names and the columns out of the reader.
    QJ_CsvResult Read();

private:
    // Reads the first record and chooses the columns; without a header it is also the first row.
    bool ReadFirstRecord();
    bool ReadHeader(QJ_CsvHeaderScan &scan);
    bool ChooseColumns(const QJ_CsvHeaderScan &scan);
    bool FindColumn(const QJ_CsvHeaderScan &scan, const std::string &wanted, std::size_t &index);
    // The name of the chosen column at index.
    std::string ColumnName(const QJ_CsvHeaderScan &scan, std::size_t index);
    // Which fields each record keeps: x, the y columns and the first one too many.
    void ChooseKeptFields();
    bool AddRow();
    // Again means that the lent lines were used up and another block may follow; OneRecord, that
    // the next record has to go through Next; Failed, that result_ already holds the error.
    enum class BlockStep { Again, OneRecord, Failed };
    bool UseBlocks() const;
    BlockStep ReadBlock();
    bool AddX(const QJ_CsvField &field);
    bool FirstX(const QJ_CsvField &field, std::string_view text);
    bool AddY(const QJ_CsvField &field, std::size_t series);
    // The field's text, with doubled quotes made single in scratch_ when it has any.
    std::string_view Text(const QJ_CsvField &field);
    bool Fail(QJ_CsvError error);
    bool FailAt(const QJ_CsvField &field, const char *at, std::string message);
    bool FailAtField(const QJ_CsvField &field, std::string message);

    QJ_CsvRecords &records_;
    const QJ_CsvOptions &options_;
    std::string name_;
    std::optional<std::size_t> inputBytes_;
    QJ_CsvResult result_;
    QJ_CsvRecord record_;
    // Overwritten by the next field with doubled quotes, so a view returned by Text is good only
    // until then.
    std::string scratch_;
    std::size_t width_ = 0;  // fields in every record
    std::size_t xIndex_ = 0;
    // In the order asked for. A column may appear twice or be the x column as well, since the
    // choice does not remove duplicates.
    std::vector<std::size_t> yIndices_;
    std::string xName_;
    std::vector<std::string> yNames_;
    std::size_t xKept_ = 0;  // where x and each y lie among the kept fields of a record
    std::vector<std::size_t> yKept_;
    std::size_t keptWidth_ = 0;  // one past the last column used
    // Stays false while the x values so far are all missing.
    bool xKindKnown_ = false;
    // The first x value that is not missing, in its form for messages about later values that do
    // not match it.
    std::string firstX_;
    QJ_DoubleChunks x_;
    std::vector<QJ_DoubleChunks> y_;
    // Maps a category's text to its position in the table's categories, held as a double because
    // that is what goes into x.
    std::unordered_map<std::string, double, TransparentHash, std::equal_to<>> categoryIndex_;
    std::vector<QJ_CsvBlockOutput> blockOutputs_;
};

constexpr unsigned kMostThreads = 8;

// A block is parsed for one known kind of x, so rows before the first x value that is not missing
// go record by record. Categories stay out as well: their numbers depend on which texts appeared
// in earlier rows, which separate threads cannot know.
bool TableReader::UseBlocks() const
{
    return options_.strategy != QJ_CsvStrategy::ByRecord && xKindKnown_ &&
           result_.table.xKind != QJ_CsvColumnKind::Category;
}

// Parses a run of lines without quotes, on several threads if asked, and appends the rows in input
// order. When something stops the run it advances to that point and leaves the next record to
// Next.
TableReader::BlockStep TableReader::ReadBlock()
{
    // hardware_concurrency may return 0 when the number is unknown, and the clamp makes that 1; 16
    // becomes 8.
    const unsigned threads = options_.strategy == QJ_CsvStrategy::Parallel
                                 ? std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)
                                 : 1u;
    const char *begin = nullptr;
    const char *end = nullptr;
    QJ_CsvError error;
    // Asks for about one read's worth per thread: 4 threads with a read size of 65536 want 262144
    // bytes.
    if (!records_.PlainLines(threads * std::max<std::size_t>(options_.readBytes, 1), begin, end, error)) {
        Fail(std::move(error));
        return BlockStep::Failed;
    }
    // Only the lines before the first quote are plain.
    const void *quote = std::memchr(begin, '"', static_cast<std::size_t>(end - begin));
    // The block ends after the last line end before the quote. If the second line holds the first
    // quote, only the first line is parsed here; if the first line holds it, the block is empty.
    if (quote != nullptr) {
        const void *lineEnd =
            memrchr(begin, records_.LineEnd(), static_cast<std::size_t>(static_cast<const char *>(quote) - begin));
        end = lineEnd == nullptr ? begin : static_cast<const char *>(lineEnd) + 1;
    }
    // Also the case when no whole line is buffered or the input is used up; Next then reads on or
    // reports the end.
    if (begin == end) {
        return BlockStep::OneRecord;
    }
    QJ_CsvBlockPlan plan;
    plan.delimiter = result_.table.delimiter;
    plan.lineEnd = records_.LineEnd();
    plan.maxRecordBytes = options_.maxRecordBytes;
    plan.width = width_;
    plan.keptWidth = keptWidth_;
    plan.xIndex = xIndex_;
    plan.yIndices = yIndices_;
    plan.xKind = result_.table.xKind;
    QJ_CsvParseBlock(begin, end, plan, threads, blockOutputs_);
    std::int64_t lines = 0;
    const char *stop = end;
    // The outputs are joined in the order of the input. The first one that stopped before its end
    // ends the loop, and the rows of later outputs are dropped, because reading resumes at that
    // stop and meets their lines again.
    for (const QJ_CsvBlockOutput &output : blockOutputs_) {
        x_.Append(output.x.data(), output.x.size());
        for (std::size_t i = 0; i < y_.size(); ++i) {
            y_[i].Append(output.y[i].data(), output.y[i].size());
        }
        // The change goes one way: no later block turns DateTime back into Date.
        if (output.sawTime) {
            result_.table.xKind = QJ_CsvColumnKind::DateTime;
        }
        lines += output.lines;
        if (output.stop != output.end) {
            stop = output.stop;
            break;
        }
    }
    // Moves past just the lines whose rows were appended, so no row is lost or taken twice.
    records_.Advance(stop, lines);
    // After an early stop or a quote the caller has to read one record through Next. Trying
    // another block at once would meet the same spot again and make no progress.
    return stop == end && quote == nullptr ? BlockStep::Again : BlockStep::OneRecord;
}

// Returns false so that callers can record the error and leave in one statement.
bool TableReader::Fail(QJ_CsvError error)
{
    result_.ok = false;
    result_.error = std::move(error);
    return false;
}

// Works out the column from pointers into the buffer, so it has to run before the next record is
// read.
bool TableReader::FailAt(const QJ_CsvField &field, const char *at, std::string message)
{
    return Fail(records_.ErrorAt(field.line, field.lineStart, at, std::move(message)));
}

bool TableReader::FailAtField(const QJ_CsvField &field, std::string message)
{
    // A quoted field begins after its opening quote; one step back makes the error point at the
    // quote itself.
    return FailAt(field, field.quoted ? field.begin - 1 : field.begin, std::move(message));
}

// Without doubled quotes the view points straight into the record buffer and nothing is copied.
std::string_view TableReader::Text(const QJ_CsvField &field)
{
    if (!field.doubledQuotes) {
        return {field.begin, static_cast<std::size_t>(field.end - field.begin)};
    }
    QJ_CsvFieldText(field, scratch_);
    return scratch_;
}

QJ_CsvResult TableReader::Read()
{
    char delimiter = ',';
    QJ_CsvError error;
    if (!records_.Start(delimiter, error)) {
        Fail(std::move(error));
        return std::move(result_);
    }
    // A given delimiter replaces the detected one, but Start is needed all the same, for the byte
    // order mark and the line end.
    if (options_.delimiter) {
        delimiter = *options_.delimiter;
        records_.SetDelimiter(delimiter);
    }
    result_.table.delimiter = delimiter;
    if (!ReadFirstRecord()) {
        return std::move(result_);
    }
    // Each round tries a block first where blocks are allowed, then reads one record, which gets
    // past whatever stopped the block. After that record, blocks are tried again.
    for (;;) {
        if (UseBlocks()) {
            const BlockStep block = ReadBlock();
            if (block == BlockStep::Failed) {
                return std::move(result_);
            }
            if (block == BlockStep::Again) {
                continue;
            }
        }
        const QJ_CsvStep step = records_.Next(record_, error);
        if (step == QJ_CsvStep::Error) {
            Fail(std::move(error));
            return std::move(result_);
        }
        if (step == QJ_CsvStep::End) {
            break;
        }
        if (!AddRow()) {
            return std::move(result_);
        }
    }
    // Rows with a missing x are counted too, since they push a value; a header alone, or one
    // followed by blank lines in a table of several columns, ends here.
    if (x_.Size() == 0) {
        Fail(QJ_CsvError{name_, records_.Line(), 1, "no data rows"});
        return std::move(result_);
    }
    QJ_CsvTable &table = result_.table;
    table.x = x_.Release();
    for (std::size_t i = 0; i < y_.size(); ++i) {
        table.series.push_back(QJ_CsvSeries{std::move(yNames_[i]), y_[i].Release()});
    }
    table.xName = std::move(xName_);
    result_.ok = true;
    return std::move(result_);
}

// The columns can be chosen only once the width and names are known, so the scan is first told
// which fields might be chosen: by number, by name or among the first ones.
bool TableReader::ReadFirstRecord()
{
    // Only the fields the choice may take are kept of the first record.
    std::vector<std::size_t> numbered;
    std::vector<std::string> names;
    const auto wanted = [&](const std::string &column) {
        std::size_t number = 0;
        const auto [end, status] = std::from_chars(column.data(), column.data() + column.size(), number);
        // A column written "3" is noted as index 2 even when there is a header, because FindColumn
        // falls back to the number when no column has that name.
        if (status == std::errc{} && end == column.data() + column.size() && number > 0) {
            numbered.push_back(number - 1);
        }
        if (options_.header) {
            names.push_back(column);
        }
    };
    wanted(options_.x);
    std::for_each(options_.y.begin(), options_.y.end(), wanted);
    // With y empty: the first mostY columns but x, which may lie among them.
    const std::size_t mostY = std::max<std::size_t>(options_.mostY, 1);
    // One more than mostY, because x may be among the first columns: for 4 y columns the first 5
    // fields are kept. The largest size_t stays as it is, since adding 1 would wrap to 0 and keep
    // none.
    const std::size_t keepBelow = !options_.y.empty() ? 0 : mostY == static_cast<std::size_t>(-1) ? mostY : mostY + 1;
    QJ_CsvHeaderScan scan(keepBelow, std::move(numbered), names);
    if (!ReadHeader(scan) || !ChooseColumns(scan)) {
        return false;
    }
    ChooseKeptFields();
    if (options_.header) {
        return true;
    }
    // The first record is data: its chosen fields are in the scan, its last one in the record.
    const QJ_CsvField last = record_.Last();
    // The kept fields are rebuilt in the order of keep, because AddRow finds x and y at the
    // positions that ChooseKeptFields worked out.
    record_.kept.clear();
    for (std::size_t index : record_.keep) {
        if (const QJ_CsvField *field = scan.Field(index)) {
            record_.kept.push_back(*field);
        }
    }
    // When the last column is itself a chosen one, the loop has already added it.
    if (keptWidth_ != width_) {
        record_.kept.push_back(last);
    }
    return AddRow();
}

bool TableReader::ReadHeader(QJ_CsvHeaderScan &scan)
{
    QJ_CsvError error;
    record_.visitor = &scan;
    const QJ_CsvStep step = records_.Next(record_, error);
    // Cleared before any return: the scan lives only as long as ReadFirstRecord, and later records
    // must not be sent to it.
    record_.visitor = nullptr;
    if (step == QJ_CsvStep::Error) {
        return Fail(std::move(error));
    }
    // The end at this point means that there was nothing after an optional byte order mark.
    if (step == QJ_CsvStep::End) {
        return Fail(QJ_CsvError{name_, 1, 1, "the input is empty"});
    }
    if (options_.header && scan.InvalidField() != nullptr) {
        return FailAt(*scan.InvalidField(), scan.InvalidAt(), "column name is not valid UTF-8");
    }
    // From here on a row with another number of fields is an error, except for a blank line.
    width_ = record_.count;
    return true;
}

// Finds a column by its name first and by its number, counted from 1, second. With a header, a
// column named "2" is therefore taken before the second column.
bool TableReader::FindColumn(const QJ_CsvHeaderScan &scan, const std::string &wanted, std::size_t &index)
{
    const QJ_CsvError place{name_, 1, 1, {}};
    if (options_.header) {
        if (const std::optional<std::size_t> named = scan.IndexOf(wanted)) {
            index = *named;
            return true;
        }
    }
    // Only plain digits count as a number, so "-1" or "2x" is reported as an unknown name.
    const bool digits =
        !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        QJ_CsvError error = place;
        error.message = "no column named " + QJ_CsvShow(wanted);
        if (!options_.header) {
            error.message += " (without a header, columns are chosen by number)";
        }
        return Fail(std::move(error));
    }
    std::size_t number = 0;
    const auto [end, status] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
    // Refuses 0, a number beyond the width, and one too large for size_t, for which from_chars
    // reports an error.
    if (status != std::errc{} || end != wanted.data() + wanted.size() || number == 0 || number > width_) {
        QJ_CsvError error = place;
        error.message = "no column " + wanted + ": the table has " + std::to_string(width_) +
                        (width_ == 1 ? " column" : " columns");
        return Fail(std::move(error));
    }
    index = number - 1;
    return true;
}

std::string TableReader::ColumnName(const QJ_CsvHeaderScan &scan, std::size_t index)
{
    if (!options_.header) {
        // Numbers count from 1, as in the options: index 0 is "column 1".
        return "column " + std::to_string(index + 1);
    }
    // Every column the choice can take was kept by the scan.
    const QJ_CsvField *field = scan.Field(index);
    // Copied into a string, because the view points into the record buffer or scratch_, and both
    // are reused.
    return field != nullptr ? std::string(Text(*field)) : std::string();
}

bool TableReader::ChooseColumns(const QJ_CsvHeaderScan &scan)
{
    if (!FindColumn(scan, options_.x, xIndex_)) {
        return false;
    }
    // Without a choice, y takes the first mostY columns other than x. With 5 columns, x at index 1
    // and mostY 2, y gets indices 0 and 2, and yColumnsLeft is 5 - 1 - 2 = 2.
    if (options_.y.empty()) {
        const std::size_t mostY = std::max<std::size_t>(options_.mostY, 1);
        for (std::size_t i = 0; i < width_ && yIndices_.size() < mostY; ++i) {
            if (i != xIndex_) {
                yIndices_.push_back(i);
            }
        }
        if (width_ == 1) {
            return Fail(QJ_CsvError{name_, 1, 1, "no y column: the table has only the x column"});
        }
        result_.table.yColumnsLeft = width_ - 1 - yIndices_.size();
    }
    for (const std::string &wanted : options_.y) {
        std::size_t index = 0;
        if (!FindColumn(scan, wanted, index)) {
            return false;
        }
        yIndices_.push_back(index);
    }
    xName_ = ColumnName(scan, xIndex_);
    for (std::size_t index : yIndices_) {
        yNames_.push_back(ColumnName(scan, index));
    }
    y_.resize(yIndices_.size());
    // An upper bound on the rows, not a count: 100 bytes at width 4 give 26. The added 1 covers a
    // last row without a line end.
    if (inputBytes_) {
        // Every row takes at least a byte per field (its delimiters and line end).
        const std::size_t mostRows = *inputBytes_ / width_ + 1;
        x_.Reserve(mostRows);
        for (QJ_DoubleChunks &column : y_) {
            column.Reserve(mostRows);
        }
    }
    return true;
}

// Works out where x and each y lie among the kept fields. With x at 3, y at 5 and 1, and width 8,
// keep is 1, 3, 5; then xKept_ is 1, yKept_ is 2 and 0, keptWidth_ is 6, and 8 is appended at the
// end.
void TableReader::ChooseKeptFields()
{
    std::vector<std::size_t> &keep = record_.keep;
    keep = yIndices_;
    keep.push_back(xIndex_);
    std::sort(keep.begin(), keep.end());
    // A column chosen twice is kept once, and both uses get the same position.
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    const auto position = [&keep](std::size_t index) {
        return static_cast<std::size_t>(std::lower_bound(keep.begin(), keep.end(), index) - keep.begin());
    };
    xKept_ = position(xIndex_);
    for (std::size_t index : yIndices_) {
        yKept_.push_back(position(index));
    }
    keptWidth_ = keep.back() + 1;
    keep.push_back(width_);  // a record with too many fields is named at its first one too many
}

// Checks the width of the record and adds one value to x and to each y column. A failure may leave
// x longer than the y columns, but it also ends the read before any column is released.
bool TableReader::AddRow()
{
    const QJ_CsvRecord &record = record_;
    const std::size_t width = width_;
    // A quoted empty field is not a blank line. In a table of one column, an empty line is a row
    // with a missing value.
    if (record.count == 1 && width > 1 && !record.Last().quoted && record.Last().begin == record.Last().end) {
        return true;  // a blank line
    }
    if (record.count != width) {
        const bool tooMany = record.count > width;
        // With too many fields, the one at index width is kept, last of the chosen ones.
        const QJ_CsvField &field = tooMany ? record.kept[record.keep.size() - 1] : record.Last();
        std::string message = "row has " + std::to_string(record.count) + " field" + (record.count == 1 ? "" : "s") +
                              ", the " + (options_.header ? "header" : "first row") + " has " + std::to_string(width);
        // A row that is too long is reported at its first surplus field, one that is too short at
        // the place where its last field stops.
        return tooMany ? FailAtField(field, std::move(message)) : FailAt(field, field.stop, std::move(message));
    }
    if (!AddX(record.kept[xKept_])) {
        return false;
    }
    for (std::size_t i = 0; i < yKept_.size(); ++i) {
        if (!AddY(record.kept[yKept_[i]], i)) {
            return false;
        }
    }
    return true;
}

// Settles the kind of x from its first value that is not missing. A number is tried before a date,
// and a text that is neither becomes a category.
bool TableReader::FirstX(const QJ_CsvField &field, std::string_view text)
{
    QJ_CsvTable &table = result_.table;
    // Has to be set before the call to AddX at the end, which would otherwise come back here
    // without end.
    xKindKnown_ = true;
    firstX_ = QJ_CsvShow(text);
    double number = 0;
    switch (QJ_CsvParseNumber(text, number)) {
        case QJ_CsvNumber::Ok:
            table.xKind = QJ_CsvColumnKind::Number;
            x_.Push(number);
            return true;
        case QJ_CsvNumber::OutOfRange:
            return FailAtField(field, "x value " + QJ_CsvShow(text) + " is out of range");
        case QJ_CsvNumber::NotFinite:
            return FailAtField(field, "x value " + QJ_CsvShow(text) + " is not a finite number");
        case QJ_CsvNumber::NotNumber:
            break;
    }
    const QJ_IsoDateTime date = QJ_ParseIsoDateTime(text);
    if (date.ok) {
        table.xKind = date.hasTime ? QJ_CsvColumnKind::DateTime : QJ_CsvColumnKind::Date;
        x_.Push(date.day);
        return true;
    }
    // A first value written wholly as a date that the calendar refuses (2023-02-29) would make a
    // date column one of categories: it gets the calendar's reason instead.
    if (HasWholeDateLayout(text)) {
        return FailAtField(field, "x value " + QJ_CsvShow(text) + " is not a date: " + date.error);
    }
    table.xKind = QJ_CsvColumnKind::Category;
    // AddX now takes its category branch, which checks the text and gives it index 0.
    return AddX(field);
}

bool TableReader::AddX(const QJ_CsvField &field)
{
    const std::string_view text = Text(field);
    // Tested before the kind, so a missing value neither settles the kind nor becomes a category.
    if (QJ_CsvIsMissing(text)) {
        x_.Push(kMissing);
        return true;
    }
    if (!xKindKnown_) {
        return FirstX(field, text);
    }
    QJ_CsvTable &table = result_.table;
    switch (table.xKind) {
        case QJ_CsvColumnKind::Number: {
            double number = 0;
            switch (QJ_CsvParseNumber(text, number)) {
                case QJ_CsvNumber::Ok:
                    x_.Push(number);
                    return true;
                case QJ_CsvNumber::OutOfRange:
                    return FailAtField(field, "x value " + QJ_CsvShow(text) + " is out of range");
                case QJ_CsvNumber::NotFinite:
                    return FailAtField(field, "x value " + QJ_CsvShow(text) + " is not a finite number");
                case QJ_CsvNumber::NotNumber:
                    return FailAtField(
                        field, "x value " + QJ_CsvShow(text) + " is not a number like the first x value " + firstX_);
            }
            return false;
        }
        case QJ_CsvColumnKind::Date:
        case QJ_CsvColumnKind::DateTime: {
            const QJ_IsoDateTime date = QJ_ParseIsoDateTime(text);
            if (!date.ok) {
                // A value written as a date that the calendar refuses (2023-02-29) gets the
                // calendar's reason; any other text is simply not a date like the first.
                if (HasDateLayout(text)) {
                    return FailAtField(field, "x value " + QJ_CsvShow(text) + " is not a date: " + date.error);
                }
                return FailAtField(
                    field, "x value " + QJ_CsvShow(text) + " is not an ISO date like the first x value " + firstX_);
            }
            // One value with a time makes the whole column DateTime. Values already stored need no
            // change, since both kinds store date.day.
            if (date.hasTime) {
                table.xKind = QJ_CsvColumnKind::DateTime;
            }
            x_.Push(date.day);
            return true;
        }
        case QJ_CsvColumnKind::Category:
            break;
    }
    // Categories are numbered in order of first appearance: b, a, b gives 0, 1, 0. A known text
    // needs no UTF-8 check, as it passed one when it was added.
    const auto known = categoryIndex_.find(text);
    if (known != categoryIndex_.end()) {
        x_.Push(known->second);
        return true;
    }
    const char *invalid = QJ_CsvInvalidUtf8(text.data(), text.data() + text.size());
    if (invalid != text.data() + text.size()) {
        // Doubled quotes hold no invalid byte, so the byte lies in the field as written only when it has none.
        return FailAt(field, field.doubledQuotes ? field.begin : invalid, "x value is not valid UTF-8");
    }
    // Taken before the text is appended, so it is the position the new category will have.
    const double index = static_cast<double>(table.categories.size());
    table.categories.emplace_back(text);
    categoryIndex_.emplace(table.categories.back(), index);
    x_.Push(index);
    return true;
}

// A y column holds numbers only; any other text that is not a missing mark ends the read with an
// error naming the column.
bool TableReader::AddY(const QJ_CsvField &field, std::size_t series)
{
    const std::string_view text = Text(field);
    if (QJ_CsvIsMissing(text)) {
        y_[series].Push(kMissing);
        return true;
    }
    double number = 0;
    const std::string &column = yNames_[series];
    switch (QJ_CsvParseNumber(text, number)) {
        case QJ_CsvNumber::Ok:
            y_[series].Push(number);
            return true;
        case QJ_CsvNumber::OutOfRange:
            return FailAtField(field, QJ_CsvShow(text) + " is out of range (column " + QJ_CsvShow(column) + ")");
        case QJ_CsvNumber::NotFinite:
            return FailAtField(field, QJ_CsvShow(text) + " is not a finite number (column " + QJ_CsvShow(column) + ")");
        case QJ_CsvNumber::NotNumber:
            break;
    }
    return FailAtField(field, QJ_CsvShow(text) + " is not a number (column " + QJ_CsvShow(column) + ")");
}

}  // namespace

std::string QJ_CsvError::Text() const
{
    if (line == 0) {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

bool QJ_CsvIsMissing(std::string_view text)
{
    // The match is exact, including case and spaces: "NAN" or " NA" is not missing. The callers
    // here pass the text without its quotes, so a quoted empty field is missing too.
    return text.empty() || text == "NaN" || text == "nan" || text == "NA" || text == "-";
}

// Reads from the descriptor's current position to the end and leaves the descriptor open.
QJ_CsvResult QJ_ReadCsvDescriptor(int descriptor, std::string name, const QJ_CsvOptions &options)
{
    std::optional<std::size_t> inputBytes;
    struct stat status {};
    // Only a regular file has a size that bounds the rows; for a pipe or a terminal inputBytes
    // stays unset and nothing is reserved.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t at = lseek(descriptor, 0, SEEK_CUR);
        // Counts only what is still ahead: a file of 100 bytes at position 40 gives 60.
        if (at >= 0 && status.st_size >= at) {
            inputBytes = static_cast<std::size_t>(status.st_size - at);
        }
    }
    DescriptorSource source(descriptor);
    QJ_CsvRecords records(source, name, options.readBytes, options.maxRecordBytes);
    return TableReader(records, options, std::move(name), inputBytes).Read();
}

// The text is read in place through a view and has to stay unchanged during the call. Its whole
// size bounds the rows.
QJ_CsvResult QJ_ReadCsvText(std::string_view text, std::string name, const QJ_CsvOptions &options)
{
    TextSource source(text);
    QJ_CsvRecords records(source, name, options.readBytes, options.maxRecordBytes);
    return TableReader(records, options, std::move(name), text.size()).Read();
}

QJ_CsvResult QJ_ReadCsvFile(const std::string &path, const QJ_CsvOptions &options)
{
    // A file that is really named "-" can be given as "./-".
    if (path == "-") {
        return QJ_ReadCsvDescriptor(STDIN_FILENO, std::string(QJ_CSV_STDIN_NAME), options);
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        QJ_CsvResult result;
        result.error = QJ_CsvError{path, 0, 0, std::string("cannot open: ") + std::strerror(errno)};
        return result;
    }
    // Only a hint to the system to read ahead, so its result is ignored.
    posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    QJ_CsvResult result = QJ_ReadCsvDescriptor(descriptor, path, options);
    ::close(descriptor);
    return result;
}
