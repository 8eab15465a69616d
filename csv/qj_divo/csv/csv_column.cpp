#include "qj_divo/csv/csv_column.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "qj_divo/csv/csv_number.h"
#include "qj_divo/csv/csv_text.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// True when text starts as an ISO date is laid out: four digits, '-', two digits, '-', two digits.
bool HasDateLayout(std::string_view text)
{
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
        if (isAt(at, ':') && digitsAt(at + 1, 2)) {
            at += 3;
        } else if (digitsAt(at, 2)) {
            at += 2;
        }
    }
    return at == text.size();
}

}  // namespace

QJ_CsvKindColumn::QJ_CsvKindColumn(std::string subject, std::string suffix)
    : subject_(std::move(subject)), suffix_(std::move(suffix))
{
}

bool QJ_CsvKindColumn::Refuse(const QJ_CsvField &field, std::string message)
{
    problem_.at = field.quoted ? field.begin - 1 : field.begin;
    problem_.message = std::move(message) + suffix_;
    return false;
}

bool QJ_CsvKindColumn::AddFirst(const QJ_CsvField &field, std::string_view text)
{
    kindKnown_ = true;
    first_ = QJ_CsvShow(text);
    double number = 0;
    switch (QJ_CsvParseNumber(text, number)) {
        case QJ_CsvNumber::Ok:
            kind_ = QJ_CsvColumnKind::Number;
            values_.Push(number);
            return true;
        case QJ_CsvNumber::OutOfRange:
            return Refuse(field, subject_ + " " + first_ + " is out of range");
        case QJ_CsvNumber::NotFinite:
            return Refuse(field, subject_ + " " + first_ + " is not a finite number");
        case QJ_CsvNumber::NotNumber:
            break;
    }
    const QJ_IsoDateTime date = QJ_ParseIsoDateTime(text);
    if (date.ok) {
        kind_ = date.hasTime ? QJ_CsvColumnKind::DateTime : QJ_CsvColumnKind::Date;
        values_.Push(date.day);
        return true;
    }
    // A first value written wholly as a date that the calendar refuses (2023-02-29) would make a
    // date column one of categories: it gets the calendar's reason instead.
    if (HasWholeDateLayout(text)) {
        return Refuse(field, subject_ + " " + first_ + " is not a date: " + date.error);
    }
    kind_ = QJ_CsvColumnKind::Category;
    return AddCategory(field, text);
}

bool QJ_CsvKindColumn::Add(const QJ_CsvField &field, std::string_view text)
{
    if (QJ_CsvIsMissing(text)) {
        values_.Push(kMissing);
        return true;
    }
    if (!kindKnown_) {
        return AddFirst(field, text);
    }
    switch (kind_) {
        case QJ_CsvColumnKind::Number: {
            double number = 0;
            switch (QJ_CsvParseNumber(text, number)) {
                case QJ_CsvNumber::Ok:
                    values_.Push(number);
                    return true;
                case QJ_CsvNumber::OutOfRange:
                    return Refuse(field, subject_ + " " + QJ_CsvShow(text) + " is out of range");
                case QJ_CsvNumber::NotFinite:
                    return Refuse(field, subject_ + " " + QJ_CsvShow(text) + " is not a finite number");
                case QJ_CsvNumber::NotNumber:
                    return Refuse(field, subject_ + " " + QJ_CsvShow(text) + " is not a number like the first " +
                                             subject_ + " " + first_);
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
                    return Refuse(field, subject_ + " " + QJ_CsvShow(text) + " is not a date: " + date.error);
                }
                return Refuse(field, subject_ + " " + QJ_CsvShow(text) + " is not an ISO date like the first " +
                                         subject_ + " " + first_);
            }
            if (date.hasTime) {
                kind_ = QJ_CsvColumnKind::DateTime;
            }
            values_.Push(date.day);
            return true;
        }
        case QJ_CsvColumnKind::Category:
            break;
    }
    return AddCategory(field, text);
}

bool QJ_CsvKindColumn::AddCategory(const QJ_CsvField &field, std::string_view text)
{
    const auto known = textIndex_.find(text);
    if (known != textIndex_.end()) {
        values_.Push(known->second);
        return true;
    }
    const char *invalid = QJ_CsvInvalidUtf8(text.data(), text.data() + text.size());
    if (invalid != text.data() + text.size()) {
        // Doubled quotes hold no invalid byte, so the byte lies in the field as written only when it has none.
        problem_.at = field.doubledQuotes ? field.begin : invalid;
        problem_.message = subject_ + " is not valid UTF-8" + suffix_;
        return false;
    }
    const double index = static_cast<double>(texts_.size());
    texts_.emplace_back(text);
    textIndex_.emplace(texts_.back(), index);
    values_.Push(index);
    return true;
}

std::vector<std::string> QJ_CsvKindColumn::ReleaseTexts()
{
    textIndex_.clear();
    return std::move(texts_);
}

QJ_CsvProblem QJ_CsvWidthProblem(const QJ_CsvRecord &record, std::size_t width, bool header, const QJ_CsvField *&field)
{
    const bool tooMany = record.count > width;
    // With too many fields, the one at index width is kept, last of the chosen ones.
    field = tooMany ? &record.kept[record.keep.size() - 1] : &record.Last();
    QJ_CsvProblem problem;
    problem.at = !tooMany ? field->stop : field->quoted ? field->begin - 1 : field->begin;
    problem.message = "row has " + std::to_string(record.count) + " field" + (record.count == 1 ? "" : "s") + ", the " +
                      (header ? "header" : "first row") + " has " + std::to_string(width);
    return problem;
}
