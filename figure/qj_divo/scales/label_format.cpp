// Label formats: parsing a format text, and writing numbers and dates in a format.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/civil_days.h"
#include "qj_divo/scales/power_of_ten.h"
#include "qj_divo/scales/qj_label_format.h"

namespace {

// printf's precision stops being useful for doubles here.
constexpr int kMostPrecision = 17;
// Exact decimals further from 10^0 than this mean values beyond the doubles (or zero): they are
// written from the double, which keeps every text short.
constexpr int kMostDecimalExponent = 400;
// SI prefixes from 10^-24 to 10^24, three orders apart.
constexpr std::array<const char *, 17> kSiPrefixes = {"y", "z", "a", "f", "p", "n", "µ", "m", "",
                                                      "k", "M", "G", "T", "P", "E", "Z", "Y"};
// The entry without a prefix. Index i stands for 10^(3 × (i - 8)), so "k" at 9 is 10^3; a prefix
// added in front of the list moves this index.
constexpr int kSiZeroIndex = 8;

// Abbreviations are the first three bytes of these names, and likewise of the weekdays, so those
// bytes must be whole characters.
constexpr const char *kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char *kWeekdayNames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// Must agree with the switch in AppendField: a letter listed here without a case there would be
// accepted by Parse and written as nothing.
constexpr std::string_view kCalendarFields = "YmdHMSbBaAjyFTR";

// The value is ±magnitude × 10^exponent. One number has several forms, 15 × 10^2 and 1500 × 10^0,
// and Plain shows the difference as decimals; Trimmed gives the single form that digit counts rely
// on.
struct Decimal {
    bool negative = false;
    std::uint64_t magnitude = 0;
    int exponent = 0;
};

// Zero counts as one digit, which keeps the exponent arithmetic of the callers valid for it.
int DigitCount(std::uint64_t value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

Decimal DecimalOf(std::int64_t count, int exponent)
{
    const bool negative = count < 0;
    // Negated as unsigned, because the smallest int64 has no positive counterpart; here it becomes
    // 2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    return {negative, magnitude, exponent};
}

// The shortest decimal that reads back as value (finite).
Decimal ShortestDecimalOf(double value)
{
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // to_chars cannot run out of room.
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    Decimal decimal;
    int digits = 0;
    const char *at = text;
    if (*at == '-') {
        decimal.negative = true;
        ++at;
    }
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') continue;
        // A double needs at most 17 significant digits to read back, so the magnitude fits 64
        // bits, signed or unsigned.
        decimal.magnitude = decimal.magnitude * 10 + static_cast<std::uint64_t>(*at - '0');
        ++digits;
    }
    int power = 0;
    // from_chars does not accept a leading '+', so that sign is skipped; a '-' is left for it to
    // read.
    if (at != end) std::from_chars(at[1] == '+' ? at + 2 : at + 1, end, power);
    // The printed exponent belongs to the first digit, ours to the last: 1500 prints as 1.5e+03,
    // giving magnitude 15 and exponent 3 - 1 = 2.
    decimal.exponent = power - (digits - 1);
    return decimal;
}

// The decimal with its trailing zeros moved into the exponent.
Decimal Trimmed(Decimal decimal)
{
    // Zero is divisible by ten for ever, so it has to be kept out of the loop.
    while (decimal.magnitude != 0 && decimal.magnitude % 10 == 0) {
        decimal.magnitude /= 10;
        ++decimal.exponent;
    }
    // Gives zero one form whatever exponent it came with, so 0 × 10^-3 is later treated as a plain
    // 0.
    if (decimal.magnitude == 0) decimal.exponent = 0;
    return decimal;
}

// The digits of the magnitude with max(0, -exponent) decimals.
std::string Plain(const Decimal &decimal)
{
    std::string digits = std::to_string(decimal.magnitude);
    // Zero never gets a minus sign here, even when it comes from -0.0.
    std::string text = decimal.negative && decimal.magnitude != 0 ? "-" : "";
    if (decimal.exponent >= 0) {
        text += digits;
        // Zero takes no padding, or 0 × 10^3 would read "0000".
        if (decimal.magnitude != 0) text.append(static_cast<std::size_t>(decimal.exponent), '0');
        return text;
    }
    const auto decimals = static_cast<std::size_t>(-decimal.exponent);
    // Pads so that one digit is left before the point: 25 × 10^-3 becomes "0025", which is split
    // into "0" and "025".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    text += digits.substr(0, digits.size() - decimals);
    text += '.';
    text += digits.substr(digits.size() - decimals);
    return text;
}

// Groups the integer digits of a number's text in threes.
std::string Grouped(std::string text)
{
    std::size_t first = text.find_first_of("0123456789");
    if (first == std::string::npos) return text;
    std::size_t last = first;
    while (last < text.size() && text[last] >= '0' && text[last] <= '9') ++last;
    // Works from the right, so that an inserted comma does not move the places still to come:
    // 1234567 gets one at 4, then one at 1. Only the digits before the point are touched.
    for (std::size_t at = last; at > first + 3; at -= 3) text.insert(at - 3, 1, ',');
    return text;
}

// printf's text of value in conversion f, e or g at precision.
std::string Printed(QJ_LabelStyle style, int precision, double value)
{
    // Run twice: with a null buffer snprintf only returns the length needed, then the string of
    // that size is filled. Large values in %f run to hundreds of digits, so no fixed buffer is
    // assumed.
    const auto print = [&](char *out, std::size_t size) {
        switch (style) {
            case QJ_LabelStyle::Scientific:
                return std::snprintf(out, size, "%.*e", precision, value);
            case QJ_LabelStyle::General:
                return std::snprintf(out, size, "%.*g", precision, value);
            default:
                return std::snprintf(out, size, "%.*f", precision, value);
        }
    };
    std::string text(static_cast<std::size_t>(std::max(0, print(nullptr, 0))), '\0');
    // The size passed includes the terminating zero, which falls on the string's own terminator.
    print(text.data(), text.size() + 1);
    return text;
}

// The exponent part of %e: "e+03", "e-12".
std::string ExponentText(int exponent)
{
    std::string digits = std::to_string(std::abs(exponent));
    // printf writes at least two exponent digits; padding here makes exact texts look like printed
    // ones.
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return std::string(exponent < 0 ? "e-" : "e+") + digits;
}

// %e with exactly the digits the decimal has.
std::string ExactScientific(Decimal decimal)
{
    decimal = Trimmed(decimal);
    const int digits = DigitCount(decimal.magnitude);
    // The power of ten of the first digit: 1500 is 15 × 10^2, so 2 + 2 - 1 = 3, and the text is
    // "1.5" followed by "e+03".
    const int leading = decimal.exponent + digits - 1;
    return Plain({decimal.negative, decimal.magnitude, 1 - digits}) + ExponentText(decimal.magnitude ? leading : 0);
}

// %g with precision max(6, the digits the decimal has), exactly.
std::string ExactGeneral(Decimal decimal)
{
    decimal = Trimmed(decimal);
    const int digits = DigitCount(decimal.magnitude);
    const int leading = decimal.magnitude ? decimal.exponent + digits - 1 : 0;
    // Taking at least as many digits as the decimal has means nothing is rounded away. 1234567
    // stays plain with precision 7, while 1000000, trimmed to one digit, has leading power 6 and
    // becomes "1e+06".
    const int precision = std::max(6, digits);
    if (leading < -4 || leading >= precision) return ExactScientific(decimal);
    return Plain({decimal.negative, decimal.magnitude, decimal.exponent});
}

std::string SiText(Decimal decimal)
{
    decimal = Trimmed(decimal);
    if (decimal.magnitude == 0) return "0";
    const int leading = decimal.exponent + DigitCount(decimal.magnitude) - 1;
    // Rounds down for negative powers too, where integer division would round towards zero: 0.025
    // has leading power -2, so the group is -((2 + 2) / 3) = -1 and the text is "25m".
    const int group = leading >= 0 ? leading / 3 : -((-leading + 2) / 3);
    // Beyond the last prefix the number grows instead: 10^27 reads "1000Y".
    const int index = std::clamp(group + kSiZeroIndex, 0, static_cast<int>(kSiPrefixes.size()) - 1);
    // Moves the power held by the prefix out of the number: 1500 is 15 × 10^2, "k" takes three,
    // and 15 × 10^-1 gives "1.5k".
    decimal.exponent -= 3 * (index - kSiZeroIndex);
    return Plain({decimal.negative, decimal.magnitude, decimal.exponent}) +
           kSiPrefixes[static_cast<std::size_t>(index)];
}

// width is a minimum: shorter numbers are padded with zeros and longer ones kept whole. Values
// must not be negative, as zeros would go before the sign.
std::string Digits(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// A day number's date and time to the second, in the calendar; false outside it.
struct DateTime {
    qj_scales::CivilDate date;
    int dayNumber = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool DateTimeOf(double day, DateTime &out)
{
    // Written as negated comparisons so that NaN is refused as well; it must not reach the
    // conversion to int below.
    if (!(day >= QJ_FIRST_DAY) || !(day < QJ_LAST_DAY + 1.0)) return false;
    const double whole = std::floor(day);
    auto seconds = static_cast<int>(std::lround((day - whole) * qj_scales::kSecondsPerDay));
    int dayNumber = static_cast<int>(whole);
    // Rounding to whole seconds can reach the full day: half a second or less before midnight
    // becomes 00:00:00 of the next day. Without this carry the hour would read 24.
    if (seconds >= qj_scales::kSecondsPerDay) {
        // The last day has no next day to carry into.
        if (dayNumber >= QJ_LAST_DAY) return false;
        seconds -= qj_scales::kSecondsPerDay;
        ++dayNumber;
    }
    out.dayNumber = dayNumber;
    out.date = qj_scales::CivilDateOf(dayNumber);
    out.hour = seconds / 3600;
    out.minute = seconds / 60 % 60;
    out.second = seconds % 60;
    return true;
}

void AppendField(char field, const DateTime &t, std::string &text)
{
    // The distance from 1 January, counted from 1: that day itself gives 001.
    const int dayOfYear = t.dayNumber - qj_scales::DayNumberOf(t.date.year, 1, 1) + 1;
    // Day 1 (0001-01-01) was a Monday.
    const int weekday = (t.dayNumber - 1) % 7;
    switch (field) {
        case 'Y':
            // Not padded, unlike the year of %F: year 33 is "33" here and "0033" there.
            text += std::to_string(t.date.year);
            break;
        case 'y':
            text += Digits(t.date.year % 100, 2);
            break;
        case 'm':
            text += Digits(t.date.month, 2);
            break;
        case 'd':
            text += Digits(t.date.day, 2);
            break;
        case 'j':
            text += Digits(dayOfYear, 3);
            break;
        case 'H':
            text += Digits(t.hour, 2);
            break;
        case 'M':
            text += Digits(t.minute, 2);
            break;
        case 'S':
            text += Digits(t.second, 2);
            break;
        case 'B':
            text += kMonthNames[t.date.month - 1];
            break;
        case 'b':
            text += std::string_view(kMonthNames[t.date.month - 1]).substr(0, 3);
            break;
        case 'A':
            text += kWeekdayNames[weekday];
            break;
        case 'a':
            text += std::string_view(kWeekdayNames[weekday]).substr(0, 3);
            break;
        case 'F':
            text += Digits(t.date.year, 4) + "-" + Digits(t.date.month, 2) + "-" + Digits(t.date.day, 2);
            break;
        case 'T':
            text += Digits(t.hour, 2) + ":" + Digits(t.minute, 2) + ":" + Digits(t.second, 2);
            break;
        case 'R':
            text += Digits(t.hour, 2) + ":" + Digits(t.minute, 2);
            break;
        default:
            break;
    }
}

std::string CalendarText(std::string_view pattern, double day)
{
    DateTime t;
    // A day outside the calendar gives an empty label, not a partly filled pattern.
    if (!DateTimeOf(day, t)) return {};
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the very end has no field after it and is copied as text, which also keeps the
        // read of the next character inside the pattern.
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            text += pattern[i];
            continue;
        }
        const char field = pattern[++i];
        if (field == '%') {
            text += '%';
        } else {
            AppendField(field, t, text);
        }
    }
    return text;
}

// Builds a new result, so settings Parse has already stored in its half-built format are dropped
// on an error.
QJ_LabelFormatResult Refused(std::string reason)
{
    QJ_LabelFormatResult result;
    result.error = std::move(reason);
    return result;
}

}  // namespace

QJ_LabelFormat QJ_LabelFormat::Percent()
{
    QJ_LabelFormat format;
    format.style_ = QJ_LabelStyle::Percent;
    return format;
}

QJ_LabelFormat QJ_LabelFormat::Si()
{
    QJ_LabelFormat format;
    format.style_ = QJ_LabelStyle::Si;
    return format;
}

QJ_LabelFormat QJ_LabelFormat::Callback(std::function<std::string(double)> write)
{
    QJ_LabelFormat format;
    // Calling an empty std::function throws, so the style changes only together with a function
    // that can be called; an empty one leaves the default format.
    if (write) {
        format.style_ = QJ_LabelStyle::Callback;
        format.write_ = std::move(write);
    }
    return format;
}

// Scans the text once, collecting literal characters and noting which kinds of conversion occur.
// Whether these may stand together is decided after the loop, since fields and numbers can come in
// any order.
QJ_LabelFormatResult QJ_LabelFormat::Parse(std::string_view text)
{
    QJ_LabelFormatResult result;
    result.ok = true;
    if (text.empty()) return result;
    if (text == "percent") {
        result.format = Percent();
        return result;
    }
    if (text == "si") {
        result.format = Si();
        return result;
    }
    QJ_LabelFormat &format = result.format;
    bool number = false;
    bool dates = false;
    std::string around;  // the text before the conversion, then after it
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            around += text[i];
            continue;
        }
        // start keeps the place of the '%' for the error text, while i moves on to the character
        // that decides what follows.
        const std::size_t start = i++;
        if (i == text.size()) return Refused("a '%' ends the text: write '%%' for a percent sign");
        if (text[i] == '%') {
            around += '%';
            continue;
        }
        // Only noted here. The fields are interpreted when a label is written, from the whole text
        // kept as the pattern.
        if (kCalendarFields.find(text[i]) != std::string_view::npos) {
            dates = true;
            continue;
        }
        bool grouped = false;
        int precision = -1;
        if (text[i] == '\'') {
            grouped = true;
            ++i;
        }
        if (i < text.size() && text[i] == '.') {
            const std::size_t digits = ++i;
            int value = 0;
            // Stops once the value passes the limit, so a long run of digits cannot overflow the
            // int: "%.999f" stops at 99 and is refused below.
            while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= kMostPrecision) {
                value = value * 10 + (text[i] - '0');
                ++i;
            }
            if (i == digits) return Refused("the '.' of '%.N' needs the number of decimals N");
            if (value > kMostPrecision) {
                return Refused("a precision beyond " + std::to_string(kMostPrecision) + " digits says nothing more");
            }
            precision = value;
        }
        if (i == text.size() || (text[i] != 'f' && text[i] != 'e' && text[i] != 'g')) {
            // Quotes from the '%' up to and including the character that did not fit, or to the
            // end of the text if it stopped short.
            const std::string_view seen = text.substr(start, std::min(text.size(), i + 1) - start);
            return Refused("'" + std::string(seen) +
                           "' is not a conversion: numbers take %[']?[.N](f|e|g), dates %Y %m %d %H %M %S "
                           "%b %B %a %A %j %y %F %T %R");
        }
        if (number) return Refused("more than one number conversion: a label shows one number");
        number = true;
        format.style_ = text[i] == 'f'   ? QJ_LabelStyle::Fixed
                        : text[i] == 'e' ? QJ_LabelStyle::Scientific
                                         : QJ_LabelStyle::General;
        format.precision_ = precision;
        format.grouped_ = grouped;
        // What was collected so far stands before the number; from here on the same string gathers
        // what stands after it.
        format.prefix_ = std::move(around);
        // A moved-from string has an unspecified value, so it has to be emptied before it is used
        // again.
        around.clear();
    }
    if (number && dates) return Refused("a number conversion and calendar fields in one format");
    if (dates) {
        format.style_ = QJ_LabelStyle::Calendar;
        // For dates suffix_ holds the complete pattern, '%%' included, since CalendarText resolves
        // that itself. The text gathered in around has lost the fields and is not used.
        format.suffix_ = std::string(text);
        return result;
    }
    if (!number) {
        return Refused(
            "no conversion: a format needs one of %f, %e, %g (as %.1f or %'.0f), percent, si, or "
            "calendar fields such as %Y-%m-%d");
    }
    format.suffix_ = std::move(around);
    return result;
}

std::string QJ_LabelFormat::Format(double value) const
{
    // Infinities and NaN have no label, and the digit code below expects a finite value.
    if (!std::isfinite(value)) return {};
    switch (style_) {
        case QJ_LabelStyle::Callback:
            return write_(value);
        case QJ_LabelStyle::Calendar:
            return CalendarText(suffix_, value);
        default:
            break;
    }
    const Decimal decimal = ShortestDecimalOf(value);
    // At most 17 digits, so the conversion to a signed count and its negation cannot overflow.
    const auto count = static_cast<std::int64_t>(decimal.magnitude);
    // The decimal and the double are both passed on: exact texts are built from the first, texts
    // of a given precision from the second.
    return Number(decimal.negative ? -count : count, decimal.exponent, value);
}

std::string QJ_LabelFormat::FormatDecimal(std::int64_t count, int exponent) const
{
    if (exponent > kMostDecimalExponent || exponent < -kMostDecimalExponent) {
        // Beyond the doubles: infinite (no text), or zero.
        const double sign = count < 0 ? -1.0 : 1.0;
        // A count of zero stays zero at any exponent. An int64 has at most 19 digits, so below
        // 10^-400 any other count is smaller than the smallest double; above 10^400 it is
        // infinite, which Format turns into an empty text.
        return Format(count == 0 || exponent < 0 ? sign * 0.0 : sign * std::numeric_limits<double>::infinity());
    }
    const double value = qj_scales::ScaledByPowerOfTen(static_cast<double>(count), exponent);
    // Decimals that are no finite double, or that round to zero, are written as the double: every
    // exact text is then at most the digits of the largest double.
    if (!std::isfinite(value) || (value == 0 && count != 0)) return Format(value);
    // These two styles work on a double and have no use for the exact decimal.
    if (style_ == QJ_LabelStyle::Callback || style_ == QJ_LabelStyle::Calendar) return Format(value);
    return Number(count, exponent, value);
}

bool QJ_LabelFormat::ShowsExactly(std::int64_t count, int exponent) const
{
    // Parse leaves -1 where the text gives no precision, and number styles then write every digit
    // the decimal has.
    if (precision_ < 0) return true;
    // Trailing zeros must go first, or 2.50 would seem to need two decimals where one is enough.
    const Decimal decimal = Trimmed(DecimalOf(count, exponent));
    const int digits = DigitCount(decimal.magnitude);
    switch (style_) {
        case QJ_LabelStyle::Fixed:
            // The last digit that is not zero must lie within the decimals written: 0.025 is 25 ×
            // 10^-3, shown whole by %.3f but not by %.2f.
            return decimal.magnitude == 0 || decimal.exponent >= -precision_;
        case QJ_LabelStyle::Scientific:
            // %e writes one digit before the point in addition to its precision.
            return digits <= precision_ + 1;
        case QJ_LabelStyle::General:
            // printf treats a precision of 0 in %g as 1.
            return digits <= std::max(precision_, 1);
        default:
            return true;
    }
}

std::string QJ_LabelFormat::Number(std::int64_t count, int exponent, double value) const
{
    const Decimal decimal = DecimalOf(count, exponent);
    std::string text;
    switch (style_) {
        case QJ_LabelStyle::Automatic:
            // The exponent is used untrimmed, so labels that share one also share their number of
            // decimals: 250 × 10^-2 is "2.50", not "2.5".
            return Plain({decimal.negative, decimal.magnitude, exponent});
        case QJ_LabelStyle::Percent:
            // Multiplies by 100 through the exponent alone, so no rounding enters: 0.25 is 25 ×
            // 10^-2 and reads "25 %".
            return Plain({decimal.negative, decimal.magnitude, exponent + 2}) + " %";
        case QJ_LabelStyle::Si:
            return SiText(decimal);
        case QJ_LabelStyle::Fixed:
            text = precision_ >= 0 ? Printed(style_, precision_, value)
                                   : Plain({decimal.negative, decimal.magnitude, exponent});
            break;
        case QJ_LabelStyle::Scientific:
            text = precision_ >= 0 ? Printed(style_, precision_, value) : ExactScientific(decimal);
            break;
        case QJ_LabelStyle::General:
            text = precision_ >= 0 ? Printed(style_, precision_, value) : ExactGeneral(decimal);
            break;
        // Format answers both styles without coming back to Number, so handing over to it cannot
        // loop.
        case QJ_LabelStyle::Callback:
        case QJ_LabelStyle::Calendar:
            return Format(value);
    }
    // Done before the prefix is added, because Grouped works on the first digits it finds and
    // would otherwise put commas into a number in the prefix.
    if (grouped_) text = Grouped(std::move(text));
    return prefix_ + text + suffix_;
}
