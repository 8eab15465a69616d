// Fuzzes the CSV reader: the first two bytes choose the options, the rest is the table. Whatever the
// bytes, the answer is a table whose columns line up or an error with a place, and reading in blocks of
// a few bytes gives the same answer as reading it whole; so for the whole table too (in pieces record by
// record or by blocks), whose column of the chosen x is the x column the chart reading gives.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "qj_divo/csv/csv_chart_reader.h"
#include "qj_divo/csv/csv_table_reader.h"

namespace {

// NaN is unequal to itself, so two NaN values at the same place are accepted explicitly; without
// that, any table with a gap would seem to differ from itself.
bool SameColumn(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) {
            return false;
        }
    }
    return true;
}

void CheckTable(const QJ_CsvChartTable &table)
{
    for (const QJ_CsvSeries &series : table.series) {
        QJ_FUZZ_CHECK(series.y.size() == table.x.size());
        for (double y : series.y) {
            QJ_FUZZ_CHECK(std::isnan(y) || std::isfinite(y));
        }
    }
    QJ_FUZZ_CHECK(!table.x.empty() && !table.series.empty());
    for (double x : table.x) {
        if (table.xKind == QJ_CsvColumnKind::Category && !std::isnan(x)) {
            QJ_FUZZ_CHECK(x >= 0 && x < static_cast<double>(table.categories.size()) && x == std::floor(x));
        }
        QJ_FUZZ_CHECK(std::isnan(x) || std::isfinite(x));
    }
}

void CheckWholeTable(const QJ_CsvTable &table)
{
    QJ_FUZZ_CHECK(!table.Columns().empty() && table.Rows() > 0);
    for (const QJ_CsvColumn &column : table.Columns()) {
        QJ_FUZZ_CHECK(column.values.size() == table.Rows());
        QJ_FUZZ_CHECK(column.kind == QJ_CsvColumnKind::Category || column.texts.empty());
        for (double value : column.values) {
            if (column.kind == QJ_CsvColumnKind::Category && !std::isnan(value)) {
                QJ_FUZZ_CHECK(value >= 0 && value < static_cast<double>(column.texts.size()) &&
                              value == std::floor(value));
            }
            QJ_FUZZ_CHECK(std::isnan(value) || std::isfinite(value));
        }
        QJ_FUZZ_CHECK(table.Has(column.name));
    }
}

// Reads the whole table whole and in pieces of readBytes by the strategy, and checks they agree; the
// table read whole.
QJ_CsvTable ReadWholeTable(std::string_view text, const QJ_CsvOptions &options, std::size_t readBytes,
                           QJ_CsvStrategy strategy)
{
    QJ_CsvOptions inPieces = options;
    inPieces.readBytes = readBytes;
    QJ_CsvTable whole = QJ_ReadCsvTableText(text, "f.csv", options);
    const QJ_CsvTable pieces = QJ_ReadCsvTableText(text, "f.csv", inPieces, strategy);
    QJ_FUZZ_CHECK(whole.ok == pieces.ok);
    if (!whole.ok) {
        QJ_FUZZ_CHECK(whole.error.Text() == pieces.error.Text());
        QJ_FUZZ_CHECK(whole.error.line >= 1 && whole.error.column >= 1);
        QJ_FUZZ_CHECK(whole.Columns().empty());
        return whole;
    }
    CheckWholeTable(whole);
    QJ_FUZZ_CHECK(whole.Columns().size() == pieces.Columns().size());
    for (std::size_t i = 0; i < whole.Columns().size(); ++i) {
        const QJ_CsvColumn &a = whole.Columns()[i];
        const QJ_CsvColumn &b = pieces.Columns()[i];
        QJ_FUZZ_CHECK(a.name == b.name && a.kind == b.kind && a.texts == b.texts && SameColumn(a.values, b.values));
    }
    return whole;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    const std::uint8_t columns = input.Byte();
    const std::string_view text(reinterpret_cast<const char *>(data) + std::min<std::size_t>(size, 2),
                                size - std::min<std::size_t>(size, 2));
    QJ_CsvChartOptions options;
    options.header = (choice & 1) == 0;
    constexpr char kDelimiters[] = {',', ';', '\t'};
    if ((choice & 6) != 0) {
        options.delimiter = kDelimiters[((choice >> 1) & 3) - 1];
    }
    options.x = std::to_string(1 + (columns & 3));
    if ((columns & 4) != 0) {
        options.y = {std::to_string(1 + ((columns >> 3) & 3))};
    }
    const std::size_t readBytes = 1 + (choice >> 4);
    const QJ_CsvStrategy strategy = (columns & 32) != 0 ? QJ_CsvStrategy::ByRecord : QJ_CsvStrategy::OneThread;
    const QJ_CsvTable table = ReadWholeTable(text, options, readBytes, strategy);
    const QJ_CsvResult whole = QJ_ReadCsvText(text, "f.csv", options);
    options.readBytes = readBytes;
    const QJ_CsvResult pieces = QJ_ReadCsvText(text, "f.csv", options);
    QJ_FUZZ_CHECK(whole.ok == pieces.ok);
    if (!whole.ok) {
        QJ_FUZZ_CHECK(whole.error.Text() == pieces.error.Text());
        QJ_FUZZ_CHECK(whole.error.line >= 1 && whole.error.column >= 1);
        return 0;
    }
    CheckTable(whole.table);
    QJ_FUZZ_CHECK(SameColumn(whole.table.x, pieces.table.x));
    QJ_FUZZ_CHECK(whole.table.categories == pieces.table.categories);
    QJ_FUZZ_CHECK(whole.table.series.size() == pieces.table.series.size());
    for (std::size_t i = 0; i < whole.table.series.size(); ++i) {
        QJ_FUZZ_CHECK(SameColumn(whole.table.series[i].y, pieces.table.series[i].y));
    }
    // A table that reads whole holds the chart reading's x column as it is: the column of that name
    // when the header has one, else of that number.
    if (table.ok) {
        const QJ_CsvColumn *x = options.header ? table.Find(options.x) : nullptr;
        x = x != nullptr ? x : &table.Columns().at(columns & 3);
        QJ_FUZZ_CHECK(x->kind == whole.table.xKind && x->texts == whole.table.categories &&
                      SameColumn(x->values, whole.table.x));
    }
    return 0;
}
