// ISO 8601 dates and date-times to day numbers of the calendar. Read by hand, character by
// character: a CSV file can hold millions of them, so a text that parses allocates nothing.
#include <string>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/scales/civil_days.h"
#include "qj_divo/scales/qj_scale.h"

namespace {

// A tenth digit of a second is refused rather than dropped, so a text is either read whole or
// reported as an error.
constexpr int kMaxFractionDigits = 9;

// Tests the ASCII range directly: std::isdigit is undefined for negative char values, which bytes
// of non-ASCII text can have.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Starts from a fresh result, so a day already computed before a later part of the text failed is
// not handed out with the error.
QJ_IsoDateTime Failure(std::string reason)
{
    QJ_IsoDateTime result;
    result.error = std::move(reason);
    return result;
}

// Positions are counted from 0 in the code and from 1 in messages: At(4) reads " at position 5".
std::string At(std::size_t position)
{
    return " at position " + std::to_string(position + 1);
}

// Holds for 0 to 99 only, since each digit is made by arithmetic on '0'. Callers pass values read
// by ReadDigits with a count of two.
std::string TwoDigits(int value)
{
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Reads count digits at position; false when any of them is not a digit or the text ends.
bool ReadDigits(std::string_view text, std::size_t position, int count, int &value)
{
    // Checked before any character is read, so callers need no length test of their own. A text
    // that is too short leaves value untouched; one with a wrong character leaves it partly built,
    // so value counts only after true.
    if (position + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[position + static_cast<std::size_t>(i)];
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// False past the end as well, which lets the parser ask for an optional part without knowing
// whether the text goes on.
bool IsAt(std::string_view text, std::size_t position, char c)
{
    return position < text.size() && text[position] == c;
}

}  // namespace

// Fixed offsets carry the parse up to the minutes: date in 0 to 9, separator at 10, time from 11.
// From there position moves along, because seconds, fraction and offset are each optional.
QJ_IsoDateTime QJ_ParseIsoDateTime(std::string_view text)
{
    if (text.empty()) return Failure("empty text; expected a date like 2024-03-05");
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ReadDigits(text, 0, 4, year)) return Failure("expected four year digits at the start, as in 2024-03-05");
    if (!IsAt(text, 4, '-')) return Failure("expected '-' after the year" + At(4));
    if (!ReadDigits(text, 5, 2, month)) return Failure("expected two month digits" + At(5));
    if (!IsAt(text, 7, '-')) return Failure("expected '-' after the month" + At(7));
    if (!ReadDigits(text, 8, 2, day)) return Failure("expected two day digits" + At(8));
    // Four digits cannot exceed 9999, so only the lower end needs a test.
    if (year < QJ_FIRST_YEAR) return Failure("year 0000 is outside the calendar (0001 to 9999)");
    if (month < 1 || month > 12) return Failure("month " + TwoDigits(month) + " does not exist (01 to 12)");
    // GetDaysInMonth counts months from 0, so February 2024 is asked for as (1, 2024). The month
    // has to be checked before this call.
    const int monthDays = GetDaysInMonth(month - 1, year);
    if (day < 1 || day > monthDays) {
        return Failure("day " + TwoDigits(day) + " does not exist in " + std::to_string(year) + "-" + TwoDigits(month) +
                       ", which has " + std::to_string(monthDays) + " days");
    }
    QJ_IsoDateTime result;
    result.ok = true;
    result.day = qj_scales::DayNumberOf(year, month, day);
    if (text.size() == 10) return result;

    // The date digits were read up to index 9 and a length of 10 has returned, so index 10 exists.
    const char separator = text[10];
    // Tested ahead of the general separator check only to give a more helpful reason.
    if (separator == 'Z') return Failure("a time zone needs a time, as in 2024-03-05T00:00Z");
    if (separator != 'T' && separator != ' ') return Failure("unexpected text after the date" + At(10));
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadDigits(text, 11, 2, hour)) return Failure("expected two hour digits" + At(11));
    if (!IsAt(text, 13, ':')) return Failure("expected ':' after the hour" + At(13));
    if (!ReadDigits(text, 14, 2, minute)) return Failure("expected two minute digits" + At(14));
    if (hour > 23) return Failure("hour " + TwoDigits(hour) + " does not exist (00 to 23)");
    if (minute > 59) return Failure("minute " + TwoDigits(minute) + " does not exist (00 to 59)");
    std::size_t position = 16;
    double fraction = 0;
    if (IsAt(text, position, ':')) {
        if (!ReadDigits(text, 17, 2, second)) return Failure("expected two second digits" + At(17));
        // Leap seconds, written as :60, are refused too.
        if (second > 59) return Failure("second " + TwoDigits(second) + " does not exist (00 to 59)");
        position = 19;
        if (IsAt(text, position, '.')) {
            ++position;
            double scale = 0.1;
            int digits = 0;
            // Each digit is weighted by its place: ".25" gives 2 × 0.1 + 5 × 0.01. The limit is
            // tested before a digit is added, so the message points at the tenth one.
            for (; position < text.size() && IsDigit(text[position]); ++position, ++digits, scale *= 0.1) {
                if (digits == kMaxFractionDigits) return Failure("more than nine digits of a second" + At(position));
                fraction += (text[position] - '0') * scale;
            }
            if (digits == 0) return Failure("expected digits after the decimal point" + At(position));
        }
    }
    // The offset from UTC of the local time written: Z, or +hh:mm, +hhmm, +hh (or -).
    int offsetSeconds = 0;
    // With neither Z nor an offset the time is taken as written, exactly as if it ended in Z.
    if (IsAt(text, position, 'Z')) {
        ++position;
    } else if (IsAt(text, position, '+') || IsAt(text, position, '-')) {
        const int sign = text[position] == '-' ? -1 : 1;
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!ReadDigits(text, position + 1, 2, offsetHours)) {
            return Failure("expected two hour digits of the offset from UTC" + At(position + 1));
        }
        position += 3;
        const bool colon = IsAt(text, position, ':');
        // "+05" ends here with zero minutes. After a colon, or when any text follows the hours,
        // two minute digits are required, so "+05:" fails.
        if (colon || position < text.size()) {
            const std::size_t minutesAt = colon ? position + 1 : position;
            if (!ReadDigits(text, minutesAt, 2, offsetMinutes)) {
                return Failure("expected two minute digits of the offset from UTC" + At(minutesAt));
            }
            position = minutesAt + 2;
        }
        if (offsetHours > 23)
            return Failure("an offset of " + TwoDigits(offsetHours) + " hours does not exist (00 to 23)");
        if (offsetMinutes > 59) {
            return Failure("an offset of " + TwoDigits(offsetMinutes) + " minutes does not exist (00 to 59)");
        }
        // The sign covers hours and minutes together: -03:30 is -12600 seconds.
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    }
    if (position != text.size()) return Failure("unexpected text after the time" + At(position));
    result.hasTime = true;
    // Subtracting the offset turns local time into UTC and may cross midnight: 01:00+02:00 is 3600
    // - 7200 = -3600 seconds, 23:00 of the day before.
    result.day += (hour * 3600 + minute * 60 + second + fraction - offsetSeconds) / qj_scales::kSecondsPerDay;
    // Needed although the written date was valid: 0001-01-01T00:00+01:00 falls before the first
    // day. The upper bound is exclusive and one past the last day, so every time on that day
    // passes.
    if (!(result.day >= QJ_FIRST_DAY) || !(result.day < QJ_LAST_DAY + 1.0)) {
        return Failure("in UTC the time lies outside the calendar (0001-01-01 to the end of 9999-12-31)");
    }
    return result;
}
