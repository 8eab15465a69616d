// One column whose kind is decided by its first value that is not missing, as the readers take
// their x column and every column of a whole table: numbers, ISO dates and date-times as day
// numbers, or categories as indices into the column's texts. Every later value must be of that kind;
// a date column becomes one of date-times at its first time of day.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qj_divo/csv/csv_records.h"
#include "qj_divo/csv/double_chunks.h"
#include "qj_divo/csv/qj_csv.h"

// Why a value was refused and the byte where the error points.
struct QJ_CsvProblem {
    const char *at = nullptr;
    std::string message;
};

class QJ_CsvKindColumn {
public:
    // Messages call a value subject ("x value \"abc\" is not a number like the first x value \"1\"")
    // and end with suffix.
    QJ_CsvKindColumn(std::string subject, std::string suffix);

    // Adds the value of field, text being its text with doubled quotes undone; false, with Problem()
    // saying why, when the value is not of the column's kind.
    bool Add(const QJ_CsvField &field, std::string_view text);
    const QJ_CsvProblem &Problem() const { return problem_; }

    bool KindKnown() const { return kindKnown_; }
    QJ_CsvColumnKind Kind() const { return kind_; }
    // A date column's values, added elsewhere, met a time of day.
    void SawTime() { kind_ = QJ_CsvColumnKind::DateTime; }

    QJ_DoubleChunks &Values() { return values_; }
    // The category texts in order of first appearance; the column keeps none afterwards.
    std::vector<std::string> ReleaseTexts();

private:
    bool AddFirst(const QJ_CsvField &field, std::string_view text);
    bool AddCategory(const QJ_CsvField &field, std::string_view text);
    // A problem with the whole field, pointed at its start (its opening quote when quoted).
    bool Refuse(const QJ_CsvField &field, std::string message);

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::string subject_;
    std::string suffix_;
    bool kindKnown_ = false;
    QJ_CsvColumnKind kind_ = QJ_CsvColumnKind::Number;
    std::string first_;  // the first value, shown as messages show values
    QJ_DoubleChunks values_;
    std::vector<std::string> texts_;
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> textIndex_;
    QJ_CsvProblem problem_;
};

// Whether a record is a data row of a table width fields wide.
enum class QJ_CsvRowShape { Row, Blank, WrongWidth };

inline QJ_CsvRowShape QJ_CsvShapeOf(const QJ_CsvRecord &record, std::size_t width)
{
    if (record.count == 1 && width > 1 && !record.Last().quoted && record.Last().begin == record.Last().end) {
        return QJ_CsvRowShape::Blank;
    }
    return record.count == width ? QJ_CsvRowShape::Row : QJ_CsvRowShape::WrongWidth;
}

// Why a record of the wrong width is refused ("row has 3 fields, the header has 2") and its field
// where the error points, the record's keep ending with width so that a record with too many fields
// holds its first one too many last.
QJ_CsvProblem QJ_CsvWidthProblem(const QJ_CsvRecord &record, std::size_t width, bool header, const QJ_CsvField *&field);
