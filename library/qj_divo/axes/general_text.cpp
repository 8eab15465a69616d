// Numbers written as printf's "%g" writes them, by std::to_chars.
#include "qj_divo/axes/general_text.h"

#include <charconv>
#include <cmath>

namespace {

// The significant digits of "%g", and the largest whole number it writes without an exponent.
constexpr int kGeneralPrecision = 6;
constexpr double kLargestPlainWhole = 999999;

}  // namespace

const char *QJ_GeneralText(double value, char (&text)[QJ_GENERAL_TEXT_SIZE])
{
    // The last byte is kept for the terminating zero; every text fits in the rest.
    char *const last = text + QJ_GENERAL_TEXT_SIZE - 1;
    std::to_chars_result written;
    if (std::fabs(value) < kLargestPlainWhole + 1 && value == std::trunc(value)) {
        // Whole numbers below a million, the usual tick values, are what "%g" writes as plain
        // integers. The sign comes from the sign bit, so -0 stays "-0".
        char *digits = text;
        if (std::signbit(value)) {
            *digits++ = '-';
        }
        written = std::to_chars(digits, last, static_cast<int>(std::fabs(value)));
    } else {
        written = std::to_chars(text, last, value, std::chars_format::general, kGeneralPrecision);
    }
    *written.ptr = '\0';
    return text;
}
