#include "qj_divo/csv/csv_header.h"

#include <algorithm>

#include "qj_divo/csv/csv_text.h"

QJ_CsvHeaderScan::QJ_CsvHeaderScan(std::size_t keepBelow, std::vector<std::size_t> numbered,
                                   const std::vector<std::string> &names)
    : keepBelow_(keepBelow), numbered_(std::move(numbered))
{
    std::sort(numbered_.begin(), numbered_.end());
    for (const std::string &name : names) {
        names_.emplace(name, kNotFound);
    }
}

void QJ_CsvHeaderScan::Restart()
{
    kept_.clear();
    for (auto &[name, index] : names_) {
        index = kNotFound;
    }
    invalid_ = false;
    invalidAt_ = nullptr;
}

void QJ_CsvHeaderScan::Visit(std::size_t index, const QJ_CsvField &field)
{
    if (!invalid_) {
        const char *bad = QJ_CsvInvalidUtf8(field.begin, field.end);
        if (bad != field.end) {
            invalid_ = true;
            invalidField_ = field;
            invalidAt_ = bad;
        }
    }
    bool keep = index < keepBelow_ || std::binary_search(numbered_.begin(), numbered_.end(), index);
    if (!names_.empty()) {
        std::string_view text(field.begin, static_cast<std::size_t>(field.end - field.begin));
        if (field.doubledQuotes) {
            QJ_CsvFieldText(field, scratch_);
            text = scratch_;
        }
        const auto named = names_.find(text);
        if (named != names_.end() && named->second == kNotFound) {
            named->second = index;
            keep = true;
        }
    }
    if (keep) {
        kept_.emplace_back(index, field);
    }
}

const QJ_CsvField *QJ_CsvHeaderScan::Field(std::size_t index) const
{
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), index,
                                     [](const auto &entry, std::size_t wanted) { return entry.first < wanted; });
    return at != kept_.end() && at->first == index ? &at->second : nullptr;
}

std::optional<std::size_t> QJ_CsvHeaderScan::IndexOf(std::string_view name) const
{
    const auto named = names_.find(name);
    if (named == names_.end() || named->second == kNotFound) {
        return std::nullopt;
    }
    return named->second;
}
