// Tests of turning device text bytes into valid UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qj_divo/device/text_utf8.h"

namespace {

// The length is given apart from the bytes so that a case can end in the middle of them, even
// inside a sequence.
struct Utf8Case {
    const char *name;
    std::string bytes;
    std::size_t length;
    std::string expected;
};

TEST(CairoUtf8, ValidTextIsKeptAndStrayBytesReadAsLatin1)
{
    // Each byte outside a complete, well-formed sequence becomes the character of its own value:
    // 0xB0 turns into C2 B0 and 0xFF into C3 BF. A refused sequence is converted byte by byte, so
    // the surrogate's three bytes become six.
    const std::vector<Utf8Case> cases = {
        {"ascii", "12.5", 4, "12.5"},
        {"up to the length", "abcdef", 3, "abc"},
        {"up to a zero byte", std::string("ab\0cd", 5), 5, "ab"},
        {"two-byte sequence", "\xC3\xA9t\xC3\xA9", 6, "\xC3\xA9t\xC3\xA9"},
        {"three- and four-byte sequences", "\xE2\x82\xAC\xF0\x9F\x98\x80", 7, "\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a Latin-1 degree sign", "20\xB0", 3, "20\xC2\xB0"},
        {"a lone continuation byte", "\x80", 1, "\xC2\x80"},
        {"a sequence cut by the length", "\xE2\x82\xAC", 2, "\xC3\xA2\xC2\x82"},
        {"a sequence cut by a zero byte", std::string("\xC3\0x", 3), 3, "\xC3\x83"},
        {"an overlong form", "\xC0\xAF", 2, "\xC3\x80\xC2\xAF"},
        {"a surrogate", "\xED\xA0\x80", 3, "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4, "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"0xFF", "\xFF", 1, "\xC3\xBF"},
    };
    // Starts filled and is reused, so the function must replace the contents, not append.
    std::string out = "previous contents";
    for (const Utf8Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_ToValidUtf8(c.bytes.data(), c.length, out);
        EXPECT_EQ(out, c.expected);
    }
    QJ_ToValidUtf8(nullptr, 10, out);
    EXPECT_EQ(out, "");
}

}  // namespace
