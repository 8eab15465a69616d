/*
 * Holds the table's lookups by name and the entry point that reads a file into a table. QJ_ReadCsv
 * opens the input, layers a byte source and a record splitter over its descriptor, and leaves the
 * parsing to QJ_ReadCsvTable. In the finished table, Values, Texts and Kind all go through Find,
 * which uses an index built once in the constructor.
 */
#include "qj_divo/csv/qj_csv.h"

#include <utility>

#include "qj_divo/csv/csv_input.h"
#include "qj_divo/csv/csv_table_reader.h"

namespace {

// Shared empty results, so that Values and Texts can return a reference even for an unknown name.
const std::vector<double> kNoValues;
const std::vector<std::string> kNoTexts;

}  // namespace

std::string QJ_CsvError::Text() const
{
    if (line == 0) {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

std::ostream &operator<<(std::ostream &out, const QJ_CsvError &error)
{
    return out << error.Text();
}

QJ_CsvTable::QJ_CsvTable(std::vector<QJ_CsvColumn> columns) : columns_(std::move(columns))
{
    firstNamed_.reserve(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // The index holds positions rather than pointers, so it stays right when the table is
        // copied or moved.
        firstNamed_.emplace(columns_[i].name, i);  // a later column of the same name is not entered
    }
}

std::vector<std::string> QJ_CsvTable::ColumnNames() const
{
    std::vector<std::string> names;
    names.reserve(columns_.size());
    for (const QJ_CsvColumn &column : columns_) {
        names.push_back(column.name);
    }
    return names;
}

const QJ_CsvColumn *QJ_CsvTable::Find(std::string_view name) const
{
    // The transparent hash and comparison let the view be looked up without building a
    // std::string.
    const auto found = firstNamed_.find(name);
    return found == firstNamed_.end() ? nullptr : &columns_[found->second];
}

const std::vector<double> &QJ_CsvTable::Values(std::string_view name) const
{
    const QJ_CsvColumn *column = Find(name);
    return column != nullptr ? column->values : kNoValues;
}

const std::vector<std::string> &QJ_CsvTable::Texts(std::string_view name) const
{
    const QJ_CsvColumn *column = Find(name);
    return column != nullptr ? column->texts : kNoTexts;
}

QJ_CsvColumnKind QJ_CsvTable::Kind(std::string_view name) const
{
    const QJ_CsvColumn *column = Find(name);
    return column != nullptr ? column->kind : QJ_CsvColumnKind::Number;
}

QJ_CsvTable QJ_ReadCsv(const std::string &path, const QJ_CsvOptions &options)
{
    // Declared first and so destroyed last: the source and the records work on its descriptor
    // until the table has been read.
    const QJ_CsvOpenFile file(path);
    if (!file.Ok()) {
        QJ_CsvTable table;
        table.error = file.Error();
        return table;
    }
    QJ_CsvDescriptorSource source(file.Descriptor());
    QJ_CsvRecords records(source, file.Name(), options.readBytes, options.maxRecordBytes);
    return QJ_ReadCsvTable(records, options, file.Name(), QJ_CsvBytesLeft(file.Descriptor()));
}
