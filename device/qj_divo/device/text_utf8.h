// Turning the bytes of a device text into valid UTF-8, which cairo, Pango and Qt all take.
#pragma once

#include <cstddef>
#include <string>

// Replaces out with the text of at most length bytes, stopping at a zero byte. Valid UTF-8
// sequences are kept; every other byte stands for the Latin-1 character of its value, so
// invalid input is drawn rather than refused (cairo puts a context into an error state for
// good on invalid UTF-8). out keeps its capacity, so repeated calls do not allocate once it has
// grown. A null text gives an empty string.
void QJ_ToValidUtf8(const char *text, std::size_t length, std::string &out);

// The length of the well-formed UTF-8 sequence at text (of which available bytes may be read,
// at least one), or 0 when there is none: no overlong forms, surrogates or values above U+10FFFF.
std::size_t QJ_Utf8SequenceLength(const unsigned char *text, std::size_t available);
