// Numbers written as printf's "%g" writes them, without the cost of printf.
#pragma once

#include <cstddef>

// Room for every text QJ_GeneralText writes, its terminating zero included ("-1.23457e-308" is
// the longest: 13 bytes).
inline constexpr std::size_t QJ_GENERAL_TEXT_SIZE = 24;

// Writes value into text exactly as std::snprintf(text, size, "%g", value) does in the "C" locale
// (six significant digits, fixed or exponent notation as "%g" chooses, trailing zeros dropped;
// "inf", "-inf", "nan" and "-nan" for the values that are not finite) and returns text.
// std::to_chars with a precision is defined to give the text of printf with that precision.
const char *QJ_GeneralText(double value, char (&text)[QJ_GENERAL_TEXT_SIZE]);
