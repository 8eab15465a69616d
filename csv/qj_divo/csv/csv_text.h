// Text helpers of the CSV reader: UTF-8 checks, error columns, field texts and values shown in messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qj_divo/csv/csv_records.h"

// The 1-based column of at in the line that starts at lineStart, counting UTF-8 characters (each
// byte that is not valid UTF-8 counts as one).
std::int64_t QJ_CsvCharacterColumn(const char *lineStart, const char *at);

// The first byte of [begin, end) that is not part of well-formed UTF-8 (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF), or end when it all is.
const char *QJ_CsvInvalidUtf8(const char *begin, const char *end);

// The field's text with each doubled quote made one, into out (whose capacity is reused).
void QJ_CsvFieldText(const QJ_CsvField &field, std::string &out);

// The field's text: the field itself, or with doubled quotes made one in scratch when it has any.
std::string_view QJ_CsvFieldView(const QJ_CsvField &field, std::string &scratch);

// text in quotes for an error message, on one line: control and non-UTF-8 bytes escaped, long texts cut.
std::string QJ_CsvShow(std::string_view text);
