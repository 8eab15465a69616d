// UTF-8 validation with a Latin-1 reading of stray bytes.
#include "qj_divo/device/text_utf8.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void QJ_ToValidUtf8(const char *text, std::size_t length, std::string &out)
{
    out.clear();
    if (text == nullptr) {
        return;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t end = 0;
    // The length is tested before the byte is read, so a text without a zero byte is not read past
    // its end.
    while (end < length && bytes[end] != 0) {
        ++end;
    }
    std::size_t i = 0;
    while (i < end) {
        // At least one byte is left here, as the function requires.
        const std::size_t n = QJ_Utf8SequenceLength(bytes + i, end - i);
        if (n > 0) {
            out.append(text + i, n);
            i += n;
        } else {
            // Only bytes from 0x80 up get here, since ASCII counts as a sequence of one. Two bytes
            // therefore suffice: 0xE9 becomes 0xC3 0xA9. Moving on by a single byte lets a valid
            // sequence right after a stray byte be kept.
            const unsigned char byte = bytes[i];
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
            ++i;
        }
    }
}

std::size_t QJ_Utf8SequenceLength(const unsigned char *text, std::size_t available)
{
    const unsigned char lead = text[0];
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The range allowed for the second byte, narrowed below for certain lead bytes.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;  // no overlong forms
        } else if (lead == 0xED) {
            high = 0x9F;  // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;  // nothing above U+10FFFF
        }
    } else {
        return 0;
    }
    // The length test comes first, so text[1] is read only when it is available.
    if (length > available || text[1] < low || text[1] > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(text[k])) {
            return 0;
        }
    }
    return length;
}
