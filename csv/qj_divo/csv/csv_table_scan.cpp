/*
 * Opens a table for both readers: QJ_CsvStartTable settles the delimiter, then
 * QJ_CsvReadFirstRecord parses one record with the scan watching and checks it.
 */
#include "qj_divo/csv/csv_table_scan.h"

bool QJ_CsvStartTable(QJ_CsvRecords &records, const QJ_CsvOptions &options, char &delimiter, QJ_CsvError &error)
{
    delimiter = ',';
    if (!records.Start(delimiter, error)) {
        return false;
    }
    // Start runs even when the options name a delimiter, because it also skips the byte-order mark
    // and finds the line end.
    if (options.delimiter) {
        delimiter = *options.delimiter;
        records.SetDelimiter(delimiter);
    }
    return true;
}

bool QJ_CsvReadFirstRecord(QJ_CsvRecords &records, QJ_CsvRecord &record, QJ_CsvHeaderScan &scan, bool header,
                           const std::string &name, QJ_CsvError &error)
{
    record.visitor = &scan;
    const QJ_CsvStep step = records.Next(record, error);
    // Cleared on every outcome, so later records take the parse without visitor calls and no
    // pointer to the caller's scan remains.
    record.visitor = nullptr;
    if (step == QJ_CsvStep::Error) {
        return false;
    }
    if (step == QJ_CsvStep::End) {
        error = QJ_CsvError{name, 1, 1, "the input is empty"};
        return false;
    }
    if (header && scan.InvalidField() != nullptr) {
        const QJ_CsvField &field = *scan.InvalidField();
        error = records.ErrorAt(field.line, field.lineStart, scan.InvalidAt(), "column name is not valid UTF-8");
        return false;
    }
    return true;
}
