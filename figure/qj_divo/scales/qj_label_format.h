// How the tick labels of one axis are written: the axis' own exact decimals (the default), a
// printf-style number with text around it ("%.1f °C", "€%'.0f"), a percentage, SI prefixes, a
// caller's function, or a strftime-style date pattern for calendar axes. The tick search measures
// the labels as this format writes them, so labels in any format neither overlap nor leave the axis.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The kinds of label format.
enum class QJ_LabelStyle {
    Automatic,   // the axis' own labels: exact decimals, a power of ten or offset taken out where long
    Fixed,       // %f: decimals
    Scientific,  // %e: one digit, decimals, "e+03"
    General,     // %g: %e for exponents below -4 or from the precision on, else %f, zeros trimmed
    Percent,     // the value times 100 and " %" (0.25: "25 %")
    Si,          // SI prefixes from y (10^-24) to Y (10^24): 1500 "1.5k", 2e-6 "2µ"
    Callback,    // a caller's function of the value
    Calendar,    // a strftime-style pattern of the day number's date and time
};

class QJ_LabelFormat;

// The answer to parsing a format text: the format, or the reason the text is not one.
struct QJ_LabelFormatResult;

// A label format, a value type. Labels written by a format are never rescaled: no power of ten or
// offset is taken out of them, so offsetLabel stays empty on such an axis.
//
// Numbers: without a precision, %f writes the exact decimals the axis step needs (every label the
// same count), %e the digits each value needs, %g the shortest text that reads back as the value;
// with one (%.2f), printf's rounding; an axis then takes only steps whose labels the precision
// writes exactly (ShowsExactly), so no label rounds its tick's value. The ' flag groups the integer digits in threes
// with ",". Negative numbers start with "-". Percent and Si write the exact digits the value needs (percent: the same
// decimals on every label; Si: trailing zeros trimmed). Calendar patterns take %Y %m %d %H %M %S %b %B %a %A %j %y %F
// %T %R and %%; the day number's fraction is the time of day.
class QJ_LabelFormat {
public:
    // The axis' own labels.
    QJ_LabelFormat() = default;
    static QJ_LabelFormat Percent();
    static QJ_LabelFormat Si();
    // Labels from write(value); an empty function gives the axis' own labels.
    static QJ_LabelFormat Callback(std::function<std::string(double)> write);
    // "percent", "si", a printf-style number with text around it, or a calendar pattern: exactly
    // one of %[']?[.N](f|e|g) (N up to 17) in the text, or only calendar fields; "%%" is a percent
    // sign. An empty text is the axis' own labels.
    static QJ_LabelFormatResult Parse(std::string_view text);

    QJ_LabelStyle Style() const { return style_; }
    bool IsAutomatic() const { return style_ == QJ_LabelStyle::Automatic; }
    // Whether the format writes dates (Calendar) rather than numbers.
    bool WritesDates() const { return style_ == QJ_LabelStyle::Calendar; }

    // The label of value: for numbers without a precision, the shortest decimal that reads back as
    // value; for Calendar, value as a day number (outside the calendar: empty). Not finite: empty.
    std::string Format(double value) const;
    // The label of the exact decimal count × 10^exponent, as a numeric axis writes it (Calendar
    // formats read it as a day number).
    std::string FormatDecimal(std::int64_t count, int exponent) const;

    // Whether the label of count × 10^exponent shows that value without rounding a digit away: true
    // for formats without a precision, for percent and si; for callbacks and calendar patterns, which
    // may write anything, too (an axis then asks only that neighbouring labels differ).
    bool ShowsExactly(std::int64_t count, int exponent) const;

private:
    std::string Number(std::int64_t count, int exponent, double value) const;

    QJ_LabelStyle style_ = QJ_LabelStyle::Automatic;
    std::string prefix_;
    std::string suffix_;  // for Calendar, the whole pattern
    int precision_ = -1;  // -1: none given
    bool grouped_ = false;
    std::function<std::string(double)> write_;
};

struct QJ_LabelFormatResult {
    bool ok = false;
    QJ_LabelFormat format = {};
    std::string error = {};
};
