/*
 * Reads one CSV table into a chart table, or streams its rows to a sink. The entry points at the
 * end wrap a descriptor, a text or a file in a record reader and run a single-use TableReader over
 * it. Its first record fixes the delimiter, the width and the chosen columns; after that
 * QJ_CsvReadRows drives the reader through AddRow for single records and ReadBlock for whole
 * stretches of plain lines. Both routes feed the same columns in input order. Without a sink the
 * values pile up until Read moves them into the table; with one they are handed on in batches.
 * Errors go through Fail into the result.
 */
#include "qj_divo/csv/csv_chart_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "qj_divo/csv/csv_blocks.h"
#include "qj_divo/csv/csv_column.h"
#include "qj_divo/csv/csv_header.h"
#include "qj_divo/csv/csv_input.h"
#include "qj_divo/csv/csv_number.h"
#include "qj_divo/csv/csv_records.h"
#include "qj_divo/csv/csv_table_scan.h"
#include "qj_divo/csv/csv_text.h"
#include "qj_divo/csv/double_chunks.h"

namespace {

// Stored for a missing y value. The block path stores the same NaN, so a gap looks alike whichever
// path took its row.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Reads the header and the data rows of one table.
class TableReader {
public:
    // inputBytes: the input's size when it is known, which bounds the number of rows.
    TableReader(QJ_CsvRecords &records, const QJ_CsvChartOptions &options, std::string name,
                std::optional<std::size_t> inputBytes)
        : records_(records), options_(options), name_(std::move(name)), inputBytes_(inputBytes)
    {
    }

    // May run once: it moves result_ and the column names out of the reader.
    QJ_CsvResult Read();

    // What the record loop (QJ_CsvReadRows) asks of the reader.
    bool AddRow();
    bool UseBlocks() const;
    QJ_CsvBlockStep ReadBlock();
    bool Fail(QJ_CsvError error);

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
    // With a sink: hands it the rows held, once there are at least least of them.
    void Flush(std::size_t least);
    bool AddX(const QJ_CsvField &field);
    bool AddY(const QJ_CsvField &field, std::size_t series);
    // The field's text, with doubled quotes made single in scratch_ when it has any.
    std::string_view Text(const QJ_CsvField &field);
    bool FailAt(const QJ_CsvField &field, const char *at, std::string message);
    bool FailAtField(const QJ_CsvField &field, std::string message);
    bool FailWith(const QJ_CsvField &field, QJ_CsvProblem problem);

    // References, not copies: the records and the options must outlive the reader.
    QJ_CsvRecords &records_;
    const QJ_CsvChartOptions &options_;
    std::string name_;
    std::optional<std::size_t> inputBytes_;
    QJ_CsvResult result_;
    QJ_CsvRecord record_;
    std::string scratch_;
    std::size_t width_ = 0;  // fields in every record
    std::size_t xIndex_ = 0;
    // The y columns first, then those of options_.also. yNames_, yKept_, y_, sinkY_ and the y of
    // each block output run parallel to this order. A column asked for twice appears twice and
    // gets a series for each.
    std::vector<std::size_t> yIndices_;
    std::string xName_;
    std::vector<std::string> yNames_;
    std::size_t xKept_ = 0;  // where x and each y lie among the kept fields of a record
    std::vector<std::size_t> yKept_;
    std::size_t keptWidth_ = 0;  // one past the last column used
    QJ_CsvKindColumn x_{"x value", ""};
    std::vector<QJ_DoubleChunks> y_;
    // Kept between blocks so that their storage is reused.
    std::vector<QJ_CsvBlockOutput> blockOutputs_;
    // Rows taken by either path, including those already handed to a sink.
    std::size_t rows_ = 0;
    std::vector<double> sinkX_;  // the rows held for the sink, reused
    std::vector<std::vector<double>> sinkY_;
};

// Rows read one record at a time are handed to a sink in batches of this many.
constexpr std::size_t kSinkBatchRows = 4096;

// A block is parsed with one x kind fixed in its plan, so the kind must be known from earlier rows
// first. Categories are text, which the block parser does not take, so they stay on the record
// path.
bool TableReader::UseBlocks() const
{
    return options_.strategy != QJ_CsvStrategy::ByRecord && x_.KindKnown() && x_.Kind() != QJ_CsvColumnKind::Category;
}

// Parses one block and adds its rows as AddRow would have done. The plan takes the column indices
// of the whole record (xIndex_, yIndices_), not the positions among kept fields that AddRow uses.
QJ_CsvBlockStep TableReader::ReadBlock()
{
    QJ_CsvBlockPlan plan;
    plan.delimiter = result_.table.delimiter;
    plan.lineEnd = records_.LineEnd();
    plan.maxRecordBytes = options_.maxRecordBytes;
    plan.width = width_;
    plan.keptWidth = keptWidth_;
    plan.xIndex = xIndex_;
    plan.yIndices = yIndices_;
    plan.xKind = x_.Kind();
    // The rows read one at a time before this block go first.
    Flush(1);
    // Pointers into blockOutputs_, not copies. They hold until the next block, because the outputs
    // are resized before the first piece is handed to take.
    std::vector<QJ_CsvRows> batches;
    const auto take = [this, &batches](const QJ_CsvBlockOutput &output) {
        // Counts x values rather than output.lines, which includes blank lines.
        rows_ += output.x.size();
        // Block values bypass x_.Add, so a time of day seen by the parser has to be passed on
        // here.
        if (output.sawTime) {
            x_.SawTime();
        }
        if (options_.sink != nullptr) {
            batches.push_back({&output.x, &output.y});
            return;
        }
        x_.Values().Append(output.x.data(), output.x.size());
        for (std::size_t i = 0; i < y_.size(); ++i) {
            y_[i].Append(output.y[i].data(), output.y[i].size());
        }
    };
    QJ_CsvError error;
    const QJ_CsvBlockStep step = QJ_CsvReadBlock(records_, plan, QJ_CsvThreads(options_.strategy), options_.readBytes,
                                                 blockOutputs_, take, error);
    // A failed step returns before take is called, so there is nothing to hand on. A step that
    // ends in OneRecord may still have taken rows before the line it stopped at, and the sink must
    // get these before the record path goes on.
    if (step == QJ_CsvBlockStep::Failed) {
        Fail(std::move(error));
    } else if (!batches.empty()) {
        options_.sink->Take(batches);
    }
    return step;
}

// Returns false so that callers can record an error and leave in one statement.
bool TableReader::Fail(QJ_CsvError error)
{
    result_.ok = false;
    result_.error = std::move(error);
    return false;
}

bool TableReader::FailAt(const QJ_CsvField &field, const char *at, std::string message)
{
    return Fail(records_.ErrorAt(field.line, field.lineStart, at, std::move(message)));
}

// For a quoted field begin lies just after the opening quote, so the error is placed one character
// earlier, on the quote itself.
bool TableReader::FailAtField(const QJ_CsvField &field, std::string message)
{
    return FailAt(field, field.quoted ? field.begin - 1 : field.begin, std::move(message));
}

bool TableReader::FailWith(const QJ_CsvField &field, QJ_CsvProblem problem)
{
    return FailAt(field, problem.at, std::move(problem.message));
}

// The view may point into scratch_, which all calls share, so it must be used or copied before the
// next call. AddX, AddY and ColumnName each finish with one field first.
std::string_view TableReader::Text(const QJ_CsvField &field)
{
    return QJ_CsvFieldView(field, scratch_);
}

QJ_CsvResult TableReader::Read()
{
    QJ_CsvError error;
    // Stores the delimiter straight into the result, from where ReadBlock later copies it into
    // each plan.
    if (!QJ_CsvStartTable(records_, options_, result_.table.delimiter, error)) {
        Fail(std::move(error));
        return std::move(result_);
    }
    if (!ReadFirstRecord() || !QJ_CsvReadRows(records_, record_, width_, options_.header, *this)) {
        return std::move(result_);
    }
    // Hands a sink the last rows, fewer than a full batch. Without a sink this does nothing and
    // the values go into the table below.
    Flush(1);
    // Tests the count, not the columns: with a sink those have been released batch by batch.
    if (rows_ == 0) {
        Fail(QJ_CsvError{name_, records_.Line(), 1, "no data rows"});
        return std::move(result_);
    }
    QJ_CsvChartTable &table = result_.table;
    table.xKind = x_.Kind();
    table.categories = x_.ReleaseTexts();
    table.x = x_.Values().Release();
    for (std::size_t i = 0; i < y_.size(); ++i) {
        table.series.push_back(QJ_CsvSeries{std::move(yNames_[i]), y_[i].Release()});
    }
    table.xName = std::move(xName_);
    table.rows = rows_;
    result_.ok = true;
    return std::move(result_);
}

bool TableReader::ReadFirstRecord()
{
    // Only the fields the choice may take are kept of the first record.
    std::vector<std::size_t> numbered;
    std::vector<std::string> names;
    const auto wanted = [&](const std::string &column) {
        std::size_t number = 0;
        const auto [end, status] = std::from_chars(column.data(), column.data() + column.size(), number);
        // Takes a wanted column as a number only if all of it parses: "3" gives index 2, while
        // "3a" and "0" give none. With a header the text is also looked for as a name, since which
        // of the two applies is not known before the header is read.
        if (status == std::errc{} && end == column.data() + column.size() && number > 0) {
            numbered.push_back(number - 1);
        }
        if (options_.header) {
            names.push_back(column);
        }
    };
    wanted(options_.x);
    std::for_each(options_.y.begin(), options_.y.end(), wanted);
    std::for_each(options_.also.begin(), options_.also.end(), wanted);
    // With y empty: the first mostY columns but x and the columns read after them, which may lie
    // among them.
    const std::size_t mostY = std::max<std::size_t>(options_.mostY, 1);
    // x and the also columns may use up places among the first ones. With mostY 5 and two also
    // columns, 8 fields are kept: even if all three lie among them, 5 remain for y. The test
    // against the largest size keeps the sum from wrapping round when mostY is huge.
    const std::size_t among = 1 + options_.also.size();
    const std::size_t keepBelow = !options_.y.empty()                             ? 0
                                  : mostY >= static_cast<std::size_t>(-1) - among ? static_cast<std::size_t>(-1)
                                                                                  : mostY + among;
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
    // Rebuilds kept in the order of keep, because AddRow finds its fields by position there.
    record_.kept.clear();
    for (std::size_t index : record_.keep) {
        if (const QJ_CsvField *field = scan.Field(index)) {
            record_.kept.push_back(*field);
        }
    }
    // When the last column is itself a chosen one, the loop has already added it. Otherwise it
    // goes at the end, behind the chosen fields, where it shifts none of their positions.
    if (keptWidth_ != width_) {
        record_.kept.push_back(last);
    }
    return AddRow();
}

bool TableReader::ReadHeader(QJ_CsvHeaderScan &scan)
{
    QJ_CsvError error;
    if (!QJ_CsvReadFirstRecord(records_, record_, scan, options_.header, name_, error)) {
        return Fail(std::move(error));
    }
    // The first record sets the width for the whole table. FindColumn and ChooseColumns check
    // against it, so it must be set before they run.
    width_ = record_.count;
    return true;
}

// Turns a wanted name or 1-based number into an index. With a header a name wins over a number: a
// column headed "2" is found before the second column is. In a table of 4 columns "4" gives index
// 3, while "0", "5" and a number too large for size_t fail.
bool TableReader::FindColumn(const QJ_CsvHeaderScan &scan, const std::string &wanted, std::size_t &index)
{
    const QJ_CsvError place{name_, 1, 1, {}};
    if (options_.header) {
        if (const std::optional<std::size_t> named = scan.IndexOf(wanted)) {
            index = *named;
            return true;
        }
    }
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
        return "column " + std::to_string(index + 1);
    }
    // Every column the choice can take was kept by the scan.
    const QJ_CsvField *field = scan.Field(index);
    return field != nullptr ? std::string(Text(*field)) : std::string();
}

bool TableReader::ChooseColumns(const QJ_CsvHeaderScan &scan)
{
    if (!FindColumn(scan, options_.x, xIndex_)) {
        return false;
    }
    std::vector<std::size_t> also;
    for (const std::string &wanted : options_.also) {
        std::size_t index = 0;
        if (!FindColumn(scan, wanted, index)) {
            return false;
        }
        also.push_back(index);
    }
    if (options_.y.empty()) {
        const std::size_t mostY = std::max<std::size_t>(options_.mostY, 1);
        for (std::size_t i = 0; i < width_ && yIndices_.size() < mostY; ++i) {
            if (i != xIndex_ && std::find(also.begin(), also.end(), i) == also.end()) {
                yIndices_.push_back(i);
            }
        }
        if (width_ == 1) {
            return Fail(QJ_CsvError{name_, 1, 1, "no y column: the table has only the x column"});
        }
        // The columns left untaken: those but x and the ones read after, beyond mostY.
        std::vector<std::size_t> besides = also;
        besides.push_back(xIndex_);
        std::sort(besides.begin(), besides.end());
        // A column may be named twice in also, or be x as well. Counting it twice would make the
        // number left too small or wrap it below zero. With 10 columns, x, two others in also and
        // mostY 4, the rest is 10 - 3 - 4 = 3.
        besides.erase(std::unique(besides.begin(), besides.end()), besides.end());
        result_.table.yColumnsLeft = width_ - besides.size() - yIndices_.size();
    }
    for (const std::string &wanted : options_.y) {
        std::size_t index = 0;
        if (!FindColumn(scan, wanted, index)) {
            return false;
        }
        yIndices_.push_back(index);
    }
    // Reached when y was left open and x and the also columns cover the whole table.
    if (yIndices_.empty() && !also.empty()) {
        return Fail(QJ_CsvError{name_, 1, 1, "no y column beside x and the band or error columns"});
    }
    yIndices_.insert(yIndices_.end(), also.begin(), also.end());
    xName_ = ColumnName(scan, xIndex_);
    for (std::size_t index : yIndices_) {
        yNames_.push_back(ColumnName(scan, index));
    }
    y_.resize(yIndices_.size());
    // For example, 1000 bytes at 4 columns give room for 251 rows; the one added covers a last
    // line without a line end. With a sink the columns hold just a batch at a time, so no such
    // room is reserved.
    if (inputBytes_ && options_.sink == nullptr) {
        // Every row takes at least a byte per field (its delimiters and line end).
        const std::size_t mostRows = *inputBytes_ / width_ + 1;
        x_.Values().Reserve(mostRows);
        for (QJ_DoubleChunks &column : y_) {
            column.Reserve(mostRows);
        }
    }
    return true;
}

// Maps columns to positions among the kept fields. With width 6, x at 4 and y at 2, 0 and 2, keep
// becomes 0, 2, 4; xKept_ is 2, yKept_ is 1, 0, 1 and keptWidth_ is 5. Then 6 is appended, so
// keptWidth_ has to be taken from the back before that.
void TableReader::ChooseKeptFields()
{
    std::vector<std::size_t> &keep = record_.keep;
    keep = yIndices_;
    keep.push_back(xIndex_);
    std::sort(keep.begin(), keep.end());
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

// Adds the record in record_ as one row. The flush comes after the last y value, so a sink gets
// columns of equal length.
bool TableReader::AddRow()
{
    const QJ_CsvRecord &record = record_;
    if (!AddX(record.kept[xKept_])) {
        return false;
    }
    for (std::size_t i = 0; i < yKept_.size(); ++i) {
        if (!AddY(record.kept[yKept_[i]], i)) {
            return false;
        }
    }
    ++rows_;
    Flush(kSinkBatchRows);
    return true;
}

// AddRow asks for a full batch; ReadBlock and Read pass 1 to send whatever is held.
void TableReader::Flush(std::size_t least)
{
    if (options_.sink == nullptr || x_.Values().Size() < least) {
        return;
    }
    sinkX_ = x_.Values().Release();
    sinkY_.resize(y_.size());
    for (std::size_t i = 0; i < y_.size(); ++i) {
        sinkY_[i] = y_[i].Release();
    }
    // Points at sinkX_ and sinkY_, which the next flush overwrites, so the rows are good for a
    // sink only until then.
    const QJ_CsvRows rows{&sinkX_, &sinkY_};
    options_.sink->Take({&rows, 1});
}

bool TableReader::AddX(const QJ_CsvField &field)
{
    return x_.Add(field, Text(field)) || FailWith(field, x_.Problem());
}

// Adds one value to the series, or fails with a message that names the column. A missing field is
// a gap, not an error.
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

QJ_CsvResult QJ_ReadCsvDescriptor(int descriptor, std::string name, const QJ_CsvChartOptions &options)
{
    // Measured before anything is read from the descriptor. Without a known size the reader skips
    // reserving its columns.
    const std::optional<std::size_t> inputBytes = QJ_CsvBytesLeft(descriptor);
    QJ_CsvDescriptorSource source(descriptor);
    QJ_CsvRecords records(source, name, options.readBytes, options.maxRecordBytes);
    return TableReader(records, options, std::move(name), inputBytes).Read();
}

QJ_CsvResult QJ_ReadCsvText(std::string_view text, std::string name, const QJ_CsvChartOptions &options)
{
    QJ_CsvTextSource source(text);
    QJ_CsvRecords records(source, name, options.readBytes, options.maxRecordBytes);
    return TableReader(records, options, std::move(name), text.size()).Read();
}

QJ_CsvResult QJ_ReadCsvFile(const std::string &path, const QJ_CsvChartOptions &options)
{
    // A local, so it lives until the read through its descriptor has returned.
    const QJ_CsvOpenFile file(path);
    if (!file.Ok()) {
        QJ_CsvResult result;
        result.error = file.Error();
        return result;
    }
    return QJ_ReadCsvDescriptor(file.Descriptor(), file.Name(), options);
}
