// The record loop that both CSV readers run, the whole-table reader and the streaming chart reader:
// the table's start (byte-order mark, delimiter), its first record seen whole through a header
// scan, then its rows, through the quick path of plain lines while the reader can take them and a
// record at a time otherwise. Each reader says only what a row and a block of lines become.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "qj_divo/csv/csv_blocks.h"
#include "qj_divo/csv/csv_column.h"
#include "qj_divo/csv/csv_header.h"
#include "qj_divo/csv/csv_records.h"
#include "qj_divo/csv/qj_csv.h"

// Skips a byte-order mark and sets delimiter: the options' own when they give one, else the one the
// first line shows. False with error on a read error.
bool QJ_CsvStartTable(QJ_CsvRecords &records, const QJ_CsvOptions &options, char &delimiter, QJ_CsvError &error);

// Reads the first record into record, every field shown to scan; record.count is then the table's
// width. False with error when it cannot be read, when the input (named name) is empty, or when,
// with a header, a column name is not valid UTF-8.
bool QJ_CsvReadFirstRecord(QJ_CsvRecords &records, QJ_CsvRecord &record, QJ_CsvHeaderScan &scan, bool header,
                           const std::string &name, QJ_CsvError &error);

// Reads the rows after the first record, to the end of the input, in a table of width fields (a
// header first when header is set: it decides how a record of the wrong width is named). Blank
// lines are passed over. Reader gives:
// - bool UseBlocks(): whether the quick path can take the next rows;
// - QJ_CsvBlockStep ReadBlock(): takes a block of plain lines (Failed once it has recorded why);
// - bool AddRow(): takes record, the next record, of width fields (false once it has recorded why);
// - bool Fail(QJ_CsvError): records an error, false.
// False when reading stopped at an error the reader has recorded. A template: a row costs no call
// beyond the reader's own.
template <class Reader>
bool QJ_CsvReadRows(QJ_CsvRecords &records, QJ_CsvRecord &record, std::size_t width, bool header, Reader &reader)
{
    QJ_CsvError error;
    for (;;) {
        if (reader.UseBlocks()) {
            const QJ_CsvBlockStep block = reader.ReadBlock();
            if (block == QJ_CsvBlockStep::Failed) {
                return false;
            }
            if (block == QJ_CsvBlockStep::Again) {
                continue;
            }
        }
        const QJ_CsvStep step = records.Next(record, error);
        if (step == QJ_CsvStep::Error) {
            return reader.Fail(std::move(error));
        }
        if (step == QJ_CsvStep::End) {
            return true;
        }
        switch (QJ_CsvShapeOf(record, width)) {
            case QJ_CsvRowShape::Blank:
                continue;
            case QJ_CsvRowShape::WrongWidth: {
                const QJ_CsvField *field = nullptr;
                QJ_CsvProblem problem = QJ_CsvWidthProblem(record, width, header, field);
                return reader.Fail(
                    records.ErrorAt(field->line, field->lineStart, problem.at, std::move(problem.message)));
            }
            case QJ_CsvRowShape::Row:
                break;
        }
        if (!reader.AddRow()) {
            return false;
        }
    }
}
