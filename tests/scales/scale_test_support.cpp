// Measurers and axis checks of the scale tests.
#include "scale_test_support.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace scale_test {

// Decodes UTF-8, which it expects to be well formed, so that widths count characters and labels
// can be compared sign by sign.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence, and the masks below keep its payload
        // bits. For "×", the bytes C3 97, that is 3, then (3 << 6) | 0x17 = 0xD7.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The second condition stops at the end of the text, so a sequence that is cut short does
        // not read past it.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Counts code points: "×10⁶" is 4 characters though 7 bytes, so it measures 28 px at a width of 7.
// The sizes are captured by value and outlive the call.
QJ_MeasureText FixedWidthMeasure(int charWidth, int height)
{
    return [charWidth, height](std::string_view text) {
        return QJ_TextSize{charWidth * static_cast<int>(CodePoints(text).size()), height};
    };
}

QJ_MeasureText ProportionalMeasure(int height)
{
    return [height](std::string_view text) {
        int width = 0;
        for (const char32_t c : CodePoints(text)) {
            // Has to come before the branch for digits, which would otherwise give "1" a width of
            // 8. With it "-0.5" measures 5 + 8 + 3 + 8 = 24 and "11" only 6.
            if (c == '.' || c == ':' || c == ' ' || c == '1' || c == 'i' || c == 'l') {
                width += 3;
            } else if (c == '-' || c == '+') {
                width += 5;
            } else if (c >= '0' && c <= '9') {
                width += 8;
            } else if (c == 'M' || c == 'W' || c == 'm' || c == 'w') {
                width += 12;
            } else if (c >= 'A' && c <= 'Z') {
                width += 10;
            } else if (c < 0x80) {
                width += 7;
            } else {
                width += 6;  // superscripts, ×
            }
        }
        return QJ_TextSize{width, height};
    };
}

// The suites pick an entry by index through Range(0, 2) and put its name into test names. A third
// entry would stay unused until those ranges grow.
std::vector<NamedMeasure> Measurers()
{
    return {{"fixed", FixedWidthMeasure()}, {"proportional", ProportionalMeasure()}};
}

// Measured from the start of the view for both orientations. Values outside the view land below 0
// or above lengthPx, and NaN stays NaN.
double PixelOf(QJ_ScaleKind kind, const QJ_AxisTicks &ticks, double value, int lengthPx)
{
    return QJ_ScaleFraction(kind, ticks.viewMin, ticks.viewMax, value) * lengthPx;
}

void ExpectLabelsFit(QJ_ScaleKind kind, const QJ_AxisTicks &ticks, int lengthPx, QJ_AxisOrientation orientation,
                     const QJ_MeasureText &measure)
{
    constexpr double kSlackPx = 1e-6;
    // Neighbouring labels need a gap of half a text height in either orientation: 6.5 px for text
    // 13 px high.
    const double minimumGap = 0.5 * measure("0").height;
    // Also fails when an end is NaN. Without a rising view the pixel positions below would mean
    // nothing.
    ASSERT_LT(ticks.viewMin, ticks.viewMax);
    // Minus infinity lets the first label pass the gap check and the first tick the order check.
    double previousHigh = -std::numeric_limits<double>::infinity();
    double previousValue = -std::numeric_limits<double>::infinity();
    for (const QJ_Tick &tick : ticks.major) {
        EXPECT_GT(tick.value, previousValue) << tick.label;
        EXPECT_GE(tick.value, ticks.viewMin) << tick.label;
        EXPECT_LE(tick.value, ticks.viewMax) << tick.label;
        previousValue = tick.value;
        // A tick without text still has to be in order and inside the view, but it takes no room,
        // so previousHigh stays at the last label that has text.
        if (tick.label.empty()) continue;
        const QJ_TextSize size = measure(tick.label);
        // Text runs along the axis only when the axis is horizontal and the labels are not turned;
        // otherwise its height is what takes up room.
        const bool alongIsWidth = orientation == QJ_AxisOrientation::Horizontal && !ticks.labelsTurned;
        const double half = 0.5 * (alongIsWidth ? size.width : size.height);
        const double centre = PixelOf(kind, ticks, tick.value, lengthPx);
        EXPECT_GE(centre - half, -kSlackPx) << "label '" << tick.label << "' leaves the axis start";
        EXPECT_LE(centre + half, lengthPx + kSlackPx) << "label '" << tick.label << "' leaves the axis end";
        // With centres at 100 and 150 and widths of 40 and 20, the boxes end at 120 and start at
        // 140. The gap of 20 px is enough for text up to 40 px high.
        EXPECT_GE(centre - half - previousHigh, minimumGap - kSlackPx) << "label '" << tick.label << "' crowds";
        previousHigh = centre + half;
    }
    double previousMinor = -std::numeric_limits<double>::infinity();
    for (const double minor : ticks.minor) {
        EXPECT_GT(minor, previousMinor);
        EXPECT_GE(minor, ticks.viewMin);
        EXPECT_LE(minor, ticks.viewMax);
        previousMinor = minor;
        // A minor tick on a major one would be drawn twice, so the two lists must have no value in
        // common.
        for (const QJ_Tick &major : ticks.major) EXPECT_NE(minor, major.value);
    }
}

// "-12.50" has its point at index 3 of 6 characters, which gives 2. Trailing zeros count, as the
// check is about how labels look.
int DecimalsOf(std::string_view label)
{
    const std::size_t point = label.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(label.size() - point - 1);
}

namespace {

// Reads "10" followed by superscript digits (with an optional superscript minus) at text; advances.
bool ReadPowerOfTen(std::u32string_view &text, int &exponent)
{
    if (text.size() < 3 || text[0] != U'1' || text[1] != U'0') return false;
    text.remove_prefix(2);
    bool negative = false;
    if (!text.empty() && text[0] == U'⁻') {
        negative = true;
        text.remove_prefix(1);
    }
    // Ordered so that the position of a sign is its digit; the code points themselves are not
    // consecutive.
    const std::u32string_view digits = U"⁰¹²³⁴⁵⁶⁷⁸⁹";
    int value = 0;
    int count = 0;
    while (!text.empty() && digits.find(text[0]) != std::u32string_view::npos) {
        // "10⁻¹²" goes from 1 to 12 here and becomes -12 below.
        value = value * 10 + static_cast<int>(digits.find(text[0]));
        text.remove_prefix(1);
        ++count;
    }
    exponent = negative ? -value : value;
    // "10" without a superscript digit is not a power. The text has been advanced by then, so
    // callers give up on false instead of trying another reading.
    return count > 0;
}

// Reads a plain decimal ("-12.5") at text; advances.
bool ReadDecimal(std::u32string_view &text, double &value)
{
    // A plus sign is not collected, so it stays for the caller, who treats it as the sign of an
    // offset.
    std::string ascii;
    while (!text.empty() && (text[0] == U'-' || text[0] == U'.' || (text[0] >= U'0' && text[0] <= U'9'))) {
        ascii += static_cast<char>(text[0]);
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The number has to use up all collected characters: from "1-2" only "1" is parsed, and the
    // leftover makes the reading fail.
    return error == std::errc{} && end == ascii.data() + ascii.size() && !ascii.empty();
}

}  // namespace

// Computes label × 10^scale + offset, where both parts of the offset label are optional. "2.5"
// with "×10³ +4×10⁶" gives 2500 + 4000000 = 4002500. Whatever does not fit this form yields NaN,
// which fails the comparisons of the tests.
double ValueOfLabel(std::string_view label, std::string_view offsetLabel)
{
    constexpr double kUnreadable = std::numeric_limits<double>::quiet_NaN();
    // Kept in a named vector because the view below only points into it.
    const std::vector<char32_t> labelPoints = CodePoints(label);
    std::u32string_view labelText(labelPoints.data(), labelPoints.size());
    double value = 0;
    if (!ReadDecimal(labelText, value) || !labelText.empty()) return kUnreadable;
    const std::vector<char32_t> offsetPoints = CodePoints(offsetLabel);
    std::u32string_view text(offsetPoints.data(), offsetPoints.size());
    // Stays 0 when no common power is given, which makes the factor 10^0 = 1.
    int scale = 0;
    if (!text.empty() && text[0] == U'×') {
        text.remove_prefix(1);
        if (!ReadPowerOfTen(text, scale)) return kUnreadable;
        if (!text.empty() && text[0] == U' ') text.remove_prefix(1);
    }
    double result = value * std::pow(10.0, scale);
    if (!text.empty()) {
        const bool negative = text[0] == U'-';
        if (text[0] != U'+' && text[0] != U'-') return kUnreadable;
        text.remove_prefix(1);
        double offset = 0;
        if (!ReadDecimal(text, offset)) return kUnreadable;
        if (!text.empty() && text[0] == U'×') {
            text.remove_prefix(1);
            int exponent = 0;
            if (!ReadPowerOfTen(text, exponent)) return kUnreadable;
            offset *= std::pow(10.0, exponent);
        }
        if (!text.empty()) return kUnreadable;
        // The offset is added after scaling, in units of the data, so the common power does not
        // apply to it.
        result += negative ? -offset : offset;
    }
    return result;
}

}  // namespace scale_test
