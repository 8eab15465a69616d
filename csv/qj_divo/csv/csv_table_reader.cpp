/*
 * Builds a table column by column in one pass over the records. The first record fixes the width
 * and the names; then the shared row loop calls back into the reader, which adds rows singly until
 * the kind of each column is known and, where the kinds allow, takes blocks of lines from then on.
 * Both ways append to the same columns, so rows read singly and in blocks can follow each other.
 * An error is stored in result_ and ends the reading, while success moves the columns out into a
 * new table.
 */
#include "qj_divo/csv/csv_table_reader.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "qj_divo/csv/csv_blocks.h"
#include "qj_divo/csv/csv_column.h"
#include "qj_divo/csv/csv_header.h"
#include "qj_divo/csv/csv_input.h"
#include "qj_divo/csv/csv_table_scan.h"
#include "qj_divo/csv/csv_text.h"

namespace {

// Columns of unknown length take a block of address space each while they grow; beyond this many,
// each grows as one vector instead, so a wide table read from a pipe maps no block per column.
constexpr std::size_t kMostBlockColumns = 64;

// Serves a single Read, which moves names and values out. It holds references to the records,
// options and name, which must outlive it.
class WholeTableReader {
public:
    WholeTableReader(QJ_CsvRecords &records, const QJ_CsvOptions &options, const std::string &name,
                     std::optional<std::size_t> inputBytes, QJ_CsvStrategy strategy)
        : records_(records), options_(options), name_(name), inputBytes_(inputBytes), strategy_(strategy)
    {
    }

    QJ_CsvTable Read();

    // What the record loop (QJ_CsvReadRows) asks of the reader.
    bool AddRow();
    // Whether the quick path can take the rows, deciding its plan once every column's kind is known.
    bool UseBlocks();
    QJ_CsvBlockStep ReadBlock();
    bool Fail(QJ_CsvError error);

private:
    // Reads the first record, names the columns and, without a header, adds it as the first row.
    bool ReadFirstRecord();
    bool FailWith(const QJ_CsvField &field, QJ_CsvProblem problem);

    QJ_CsvRecords &records_;
    const QJ_CsvOptions &options_;
    const std::string &name_;
    std::optional<std::size_t> inputBytes_;
    QJ_CsvStrategy strategy_;
    char delimiter_ = ',';
    QJ_CsvTable result_;
    QJ_CsvRecord record_;
    // Shared by all fields for their text, so a text that must last is copied before the next
    // field is viewed.
    std::string scratch_;
    std::size_t width_ = 0;
    std::vector<std::string> names_;
    std::vector<QJ_CsvKindColumn> columns_;
    enum class Blocks { Undecided, Used, NotUsed };
    // Leaves Undecided once at most; the plan is filled at that moment and only for Used.
    Blocks blocks_ = Blocks::Undecided;
    QJ_CsvBlockPlan plan_;
    // A member, so that the same outputs are handed to every block.
    std::vector<QJ_CsvBlockOutput> blockOutputs_;
};

bool WholeTableReader::UseBlocks()
{
    // The loop asks before each row or block, so a settled answer is returned at once.
    if (blocks_ != Blocks::Undecided) {
        return blocks_ == Blocks::Used;
    }
    if (strategy_ == QJ_CsvStrategy::ByRecord) {
        blocks_ = Blocks::NotUsed;
        return false;
    }
    // One column whose kind is still open holds back the decision, and rows go through AddRow
    // meanwhile.
    if (!std::all_of(columns_.begin(), columns_.end(),
                     [](const QJ_CsvKindColumn &column) { return column.KindKnown(); })) {
        return false;  // decided at a later row
    }
    // The quick path reads one column of dates, its x, and numbers in every other.
    const auto notNumbers = [](const QJ_CsvKindColumn &column) { return column.Kind() != QJ_CsvColumnKind::Number; };
    const auto firstOther = std::find_if(columns_.begin(), columns_.end(), notNumbers);
    // At most one column may be other than a number, and it may not be of categories. The end test
    // comes first, so firstOther + 1 is formed only from a real column.
    const bool usable =
        firstOther == columns_.end() || (firstOther->Kind() != QJ_CsvColumnKind::Category &&
                                         std::find_if(firstOther + 1, columns_.end(), notNumbers) == columns_.end());
    blocks_ = usable ? Blocks::Used : Blocks::NotUsed;
    if (usable) {
        plan_.delimiter = delimiter_;
        plan_.lineEnd = records_.LineEnd();
        plan_.maxRecordBytes = options_.maxRecordBytes;
        plan_.width = width_;
        plan_.keptWidth = width_;
        // With number, date, number the x is column 1 and yIndices becomes 0, 2. With numbers
        // alone, column 0 serves as x and the rest as y.
        plan_.xIndex = firstOther == columns_.end() ? 0 : static_cast<std::size_t>(firstOther - columns_.begin());
        plan_.xKind = columns_[plan_.xIndex].Kind();
        for (std::size_t i = 0; i < width_; ++i) {
            if (i != plan_.xIndex) {
                plan_.yIndices.push_back(i);
            }
        }
    }
    return usable;
}

QJ_CsvBlockStep WholeTableReader::ReadBlock()
{
    const auto take = [this](const QJ_CsvBlockOutput &output) {
        QJ_CsvKindColumn &x = columns_[plan_.xIndex];
        x.Values().Append(output.x.data(), output.x.size());
        if (output.sawTime) {
            x.SawTime();
        }
        // output.y is ordered like yIndices, not like the table: in the example of x at column 1,
        // output.y[1] belongs to column 2. Appending x and every y from the same output keeps the
        // columns equally long.
        for (std::size_t i = 0; i < plan_.yIndices.size(); ++i) {
            columns_[plan_.yIndices[i]].Values().Append(output.y[i].data(), output.y[i].size());
        }
    };
    QJ_CsvError error;
    const QJ_CsvBlockStep step =
        QJ_CsvReadBlock(records_, plan_, QJ_CsvThreads(strategy_), options_.readBytes, blockOutputs_, take, error);
    // The error is recorded here because the row loop only returns false on Failed and expects the
    // reason to be stored already.
    if (step == QJ_CsvBlockStep::Failed) {
        Fail(std::move(error));
    }
    return step;
}

bool WholeTableReader::Fail(QJ_CsvError error)
{
    result_.ok = false;
    result_.error = std::move(error);
    return false;
}

// Needs the buffer unmoved since the field was parsed, as both lineStart and problem.at point into
// it.
bool WholeTableReader::FailWith(const QJ_CsvField &field, QJ_CsvProblem problem)
{
    return Fail(records_.ErrorAt(field.line, field.lineStart, problem.at, std::move(problem.message)));
}

bool WholeTableReader::ReadFirstRecord()
{
    // Every field of the first record is kept: every column is read.
    QJ_CsvHeaderScan scan(std::numeric_limits<std::size_t>::max(), {}, {});
    QJ_CsvError error;
    if (!QJ_CsvReadFirstRecord(records_, record_, scan, options_.header, name_, error)) {
        return Fail(std::move(error));
    }
    width_ = record_.count;
    // Copies of the scan's fields, as the scan ends with this function. Their pointers still lead
    // into the records' buffer, which stays put because nothing more is read before AddRow below.
    std::vector<QJ_CsvField> fields;
    fields.reserve(width_);
    for (std::size_t i = 0; i < width_; ++i) {
        fields.push_back(*scan.Field(i));
        names_.push_back(options_.header ? std::string(QJ_CsvFieldView(fields.back(), scratch_))
                                         : "column " + std::to_string(i + 1));
    }
    columns_.reserve(width_);
    for (const std::string &name : names_) {
        columns_.emplace_back("value", " (column " + QJ_CsvShow(name) + ")");
    }
    const bool knownLength = inputBytes_.has_value();
    if (knownLength || width_ > kMostBlockColumns) {
        // Every row takes at least a byte per field (its delimiters and line end).
        const std::size_t mostRows = knownLength ? *inputBytes_ / width_ + 1 : 0;
        for (QJ_CsvKindColumn &column : columns_) {
            column.Values().Reserve(mostRows);
        }
    }
    // Set only after the first record, which went through the scan. For width 3 the indices are 0
    // to 3, and a record of three fields still yields exactly three kept ones.
    record_.keep.resize(width_ + 1);
    for (std::size_t i = 0; i <= width_; ++i) {
        record_.keep[i] = i;  // the last, width, names a record with too many fields
    }
    if (options_.header) {
        return true;
    }
    // The first record was parsed with keep empty, so kept held its last field alone; AddRow needs
    // them all.
    record_.kept = std::move(fields);
    return AddRow();
}

// Relies on kept[i] being field i for the whole width. The row loop ensures it by passing on only
// records of the right shape, and ReadFirstRecord by filling kept itself.
bool WholeTableReader::AddRow()
{
    const QJ_CsvRecord &record = record_;
    for (std::size_t i = 0; i < width_; ++i) {
        const QJ_CsvField &field = record.kept[i];
        if (!columns_[i].Add(field, QJ_CsvFieldView(field, scratch_))) {
            return FailWith(field, columns_[i].Problem());
        }
    }
    return true;
}

QJ_CsvTable WholeTableReader::Read()
{
    QJ_CsvError error;
    if (!QJ_CsvStartTable(records_, options_, delimiter_, error)) {
        Fail(std::move(error));
        return std::move(result_);
    }
    if (!ReadFirstRecord() || !QJ_CsvReadRows(records_, record_, width_, options_.header, *this)) {
        return std::move(result_);
    }
    // A row goes into every column, so the first column's size speaks for all, and there is a
    // first column because a record has at least one field.
    if (columns_.front().Values().Size() == 0) {
        Fail(QJ_CsvError{name_, records_.Line(), 1, "no data rows"});
        return std::move(result_);
    }
    std::vector<QJ_CsvColumn> columns(width_);
    for (std::size_t i = 0; i < width_; ++i) {
        columns[i].name = std::move(names_[i]);
        columns[i].kind = columns_[i].Kind();
        columns[i].values = columns_[i].Values().Release();
        columns[i].texts = columns_[i].ReleaseTexts();
    }
    QJ_CsvTable table(std::move(columns));
    table.ok = true;
    table.delimiter = delimiter_;
    return table;
}

}  // namespace

// The records must stand at the start of the input, as Read begins with the byte-order mark and
// delimiter.
QJ_CsvTable QJ_ReadCsvTable(QJ_CsvRecords &records, const QJ_CsvOptions &options, const std::string &name,
                            std::optional<std::size_t> inputBytes, QJ_CsvStrategy strategy)
{
    return WholeTableReader(records, options, name, inputBytes, strategy).Read();
}

// The text must stay alive during the call. Its size is known, so columns can be reserved up
// front.
QJ_CsvTable QJ_ReadCsvTableText(std::string_view text, const std::string &name, const QJ_CsvOptions &options,
                                QJ_CsvStrategy strategy)
{
    QJ_CsvTextSource source(text);
    QJ_CsvRecords records(source, name, options.readBytes, options.maxRecordBytes);
    return QJ_ReadCsvTable(records, options, name, text.size(), strategy);
}
