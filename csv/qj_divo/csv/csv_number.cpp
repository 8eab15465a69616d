#include "qj_divo/csv/csv_number.h"

#include <system_error>

QJ_CsvNumber qj_csv_detail::ParseWithFromChars(std::string_view text, double &value)
{
    double parsed = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (end != text.data() + text.size() || (status != std::errc{} && status != std::errc::result_out_of_range)) {
        return QJ_CsvNumber::NotNumber;
    }
    if (status == std::errc::result_out_of_range) {
        return QJ_CsvNumber::OutOfRange;
    }
    if (!std::isfinite(parsed)) {
        return QJ_CsvNumber::NotFinite;
    }
    value = parsed;
    return QJ_CsvNumber::Ok;
}
