// The first record as the column choice needs it, seen field by field so that a table of millions
// of columns costs memory only for the columns that may be chosen: the fields at those indices, the
// first index of each name asked for, the first name that is not valid UTF-8, and nothing else.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qj_divo/csv/csv_records.h"

class QJ_CsvHeaderScan : public QJ_CsvFieldVisitor {
public:
    // Keeps the fields below index keepBelow and those at the numbered indices, and looks for the
    // names (none when the first record is data).
    QJ_CsvHeaderScan(std::size_t keepBelow, std::vector<std::size_t> numbered, const std::vector<std::string> &names);

    void Restart() override;
    void Visit(std::size_t index, const QJ_CsvField &field) override;

    // The kept field at index, or null.
    const QJ_CsvField *Field(std::size_t index) const;
    // The first index whose field reads as name, for a name looked for and found.
    std::optional<std::size_t> IndexOf(std::string_view name) const;
    // The first field that is not valid UTF-8 and its first bad byte (null when every one is).
    const QJ_CsvField *InvalidField() const { return invalid_ ? &invalidField_ : nullptr; }
    const char *InvalidAt() const { return invalidAt_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    std::size_t keepBelow_;
    std::vector<std::size_t> numbered_;  // ascending
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> names_;
    std::vector<std::pair<std::size_t, QJ_CsvField>> kept_;  // ascending indices
    bool invalid_ = false;
    QJ_CsvField invalidField_ = {};
    const char *invalidAt_ = nullptr;
    std::string scratch_;
};
