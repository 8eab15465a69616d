// The digits of a coordinate text follow the decimal exponent of the pixel's span exactly, also for
// spans and values a rounded logarithm puts on the wrong side of a power of ten.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qj_divo/view/qj_coordinate_text.h"

namespace {

TEST(CoordinateDigits, SpansJustBelowAPowerOfTenGetTheNextDigit)
{
    struct Case {
        std::string name;
        double pixelSpan;  // the view over one pixel
        double value;
        const char *text;
    };
    const Case cases[] = {
        {"a thousandth", 1e-3, 0.12345, "0.123"},
        // log10 rounds to -3 here: a span below a thousandth needs the fourth decimal.
        {"just below a thousandth", std::nextafter(1e-3, 0.0), 0.12345, "0.1235"},
        {"a hundredth", 1e-2, 0.12345, "0.12"},
        {"just below a hundredth", std::nextafter(1e-2, 0.0), 0.12345, "0.123"},
        // The value's leading digit is its decimal exponent too: 20 (log10 rounds to 21), and the
        // pixel changes the 18th, three digits in all.
        {"value just below 1e21", 1e18, std::nextafter(1e21, 0.0), "1.00e+21"},
        {"value 1e21", 1e18, 1e21, "1.000e+21"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QJ_CoordinateText({QJ_ScaleKind::Linear, {0, c.pixelSpan}, 1}, c.value), c.text);
    }
}

}  // namespace
