/*
 * Works on raw byte ranges to give error columns, UTF-8 checks, unquoted field texts and printable
 * values. Checking and showing both advance by QJ_Utf8SequenceLength, where a length of 0 marks a
 * byte that starts no valid sequence. Columns follow a simpler rule that looks at one byte at a
 * time. The two field functions share the field's doubledQuotes flag, so that text is rewritten
 * only where a pair of quotes has to shrink.
 */
#include "qj_divo/csv/csv_text.h"

#include <cstdio>

#include "qj_divo/device/text_utf8.h"

namespace {

constexpr std::size_t kShownCharacters = 40;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::int64_t QJ_CsvCharacterColumn(const char *lineStart, const char *at)
{
    std::int64_t column = 1;
    for (const char *p = lineStart; p < at; ++p) {
        // Continuation bytes add nothing, so a character counts once, at its lead byte: with "é,"
        // (three bytes) before at, the column is 3.
        column += IsContinuation(static_cast<unsigned char>(*p)) ? 0 : 1;
    }
    return column;
}

const char *QJ_CsvInvalidUtf8(const char *begin, const char *end)
{
    const auto *p = reinterpret_cast<const unsigned char *>(begin);
    const auto *last = reinterpret_cast<const unsigned char *>(end);
    while (p < last) {
        const std::size_t length = QJ_Utf8SequenceLength(p, static_cast<std::size_t>(last - p));
        if (length == 0) {
            return reinterpret_cast<const char *>(p);
        }
        p += length;
    }
    return end;
}

std::string_view QJ_CsvFieldView(const QJ_CsvField &field, std::string &scratch)
{
    if (!field.doubledQuotes) {
        // This view points into the field's own bytes, the other return into scratch, so it lasts
        // only as long as the one it points into stays unchanged.
        return {field.begin, static_cast<std::size_t>(field.end - field.begin)};
    }
    QJ_CsvFieldText(field, scratch);
    return scratch;
}

void QJ_CsvFieldText(const QJ_CsvField &field, std::string &out)
{
    out.clear();
    if (!field.doubledQuotes) {
        out.append(field.begin, field.end);
        return;
    }
    // For a""b this pushes a and the first quote, skips the second, then pushes b.
    for (const char *p = field.begin; p < field.end; ++p) {
        out.push_back(*p);
        if (*p == '"') {
            ++p;  // the second quote of the pair
        }
    }
}

std::string QJ_CsvShow(std::string_view text)
{
    std::string shown = "\"";
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    std::size_t characters = 0;
    while (p < end) {
        // Tested before the next character is added, so a text of exactly 40 characters gets no
        // dots and one of 41 does.
        if (characters == kShownCharacters) {
            shown += "...";
            break;
        }
        const std::size_t length = QJ_Utf8SequenceLength(p, static_cast<std::size_t>(end - p));
        // A length of 0 must be caught here, since the other branch would then never advance. Bad
        // bytes are escaped singly, each counting as one character.
        if (length == 0 || *p < 0x20 || *p == 0x7F || *p == '"' || *p == '\\') {
            char escaped[8];
            switch (*p) {
                case '\n':
                    shown += "\\n";
                    break;
                case '\r':
                    shown += "\\r";
                    break;
                case '\t':
                    shown += "\\t";
                    break;
                case '"':
                    shown += "\\\"";
                    break;
                case '\\':
                    shown += "\\\\";
                    break;
                default:
                    std::snprintf(escaped, sizeof escaped, "\\x%02X", *p);
                    shown += escaped;
            }
            ++p;
        } else {
            shown.append(reinterpret_cast<const char *>(p), length);
            p += length;
        }
        ++characters;
    }
    shown += '"';
    return shown;
}
