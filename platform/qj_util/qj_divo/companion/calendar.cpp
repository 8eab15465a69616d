// Calendar of the utility library: day numbers to "DD-Mon-YYYY" texts and back, on the <chrono> calendar.
#include <charconv>
#include <chrono>
#include <cstring>

#include "qj_divo/companion/qj_calendar.h"

namespace {

constexpr const char *kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The day before day 1, so that day n is kDayZero + n days.
constexpr std::chrono::sys_days kDayZero =
    std::chrono::sys_days{std::chrono::year{QJ_FIRST_YEAR} / std::chrono::January / 1} - std::chrono::days{1};

static_assert(std::chrono::sys_days{std::chrono::year{1970} / std::chrono::January / 1} - kDayZero ==
              std::chrono::days{719163});
static_assert(std::chrono::sys_days{std::chrono::year{QJ_LAST_YEAR} / std::chrono::December / 31} - kDayZero ==
              std::chrono::days{QJ_LAST_DAY});

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool InSpan(int yearNumber)
{
    return yearNumber >= QJ_FIRST_YEAR && yearNumber <= QJ_LAST_YEAR;
}

// Reads the one to four year digits at text up to the end of the text; QJ_DATE_ERROR otherwise.
int ParseYear(const char *text)
{
    int value = 0;
    int digits = 0;
    for (; IsDigit(text[digits]); ++digits) {
        if (digits == 4) return QJ_DATE_ERROR;
        value = value * 10 + (text[digits] - '0');
    }
    if (digits == 0 || text[digits] != '\0') return QJ_DATE_ERROR;
    return value;
}

}  // namespace

int IntToDate(char *buffer, int dayNumber, int format)
{
    if (buffer == nullptr) return QJ_DATE_ERROR;
    buffer[0] = '\0';
    if (format != QJ_DATE_FORMAT_TEXT || dayNumber < QJ_FIRST_DAY || dayNumber > QJ_LAST_DAY) return QJ_DATE_ERROR;
    const std::chrono::year_month_day date{kDayZero + std::chrono::days{dayNumber}};
    // "DD-Mon-" and the year's digits, written directly: an axis writes a date for every day it spans.
    const unsigned dayOfMonth = static_cast<unsigned>(date.day());
    buffer[0] = static_cast<char>('0' + dayOfMonth / 10);
    buffer[1] = static_cast<char>('0' + dayOfMonth % 10);
    buffer[2] = '-';
    std::memcpy(buffer + 3, kMonthNames[static_cast<unsigned>(date.month()) - 1], 3);
    buffer[6] = '-';
    const int yearNumber = static_cast<int>(date.year());
    char *yearEnd = std::to_chars(buffer + 7, buffer + QJ_DATE_BUFFER_SIZE - 1, yearNumber).ptr;
    *yearEnd = '\0';
    return 0;
}

int DateToInt(const char *text, int format)
{
    if (text == nullptr || format != QJ_DATE_FORMAT_TEXT) return QJ_DATE_ERROR;
    if (!IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != '-') return QJ_DATE_ERROR;
    const int monthIndex = MonToInt(text + 3);
    if (monthIndex == QJ_DATE_ERROR || text[6] != '-') return QJ_DATE_ERROR;
    const int yearNumber = ParseYear(text + 7);
    if (!InSpan(yearNumber)) return QJ_DATE_ERROR;
    const unsigned dayOfMonth = static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
    const std::chrono::year_month_day date{std::chrono::year{yearNumber},
                                           std::chrono::month{static_cast<unsigned>(monthIndex) + 1},
                                           std::chrono::day{dayOfMonth}};
    if (!date.ok()) return QJ_DATE_ERROR;
    return static_cast<int>((std::chrono::sys_days{date} - kDayZero).count());
}

int MonToInt(const char *text)
{
    if (text == nullptr) return QJ_DATE_ERROR;
    for (int monthIndex = 0; monthIndex < 12; ++monthIndex) {
        const char *name = kMonthNames[monthIndex];
        // A terminating zero in text differs from every letter of the name, so the loop stops there.
        int k = 0;
        while (k < 3 && text[k] == name[k]) ++k;
        if (k == 3) return monthIndex;
    }
    return QJ_DATE_ERROR;
}

int GetDaysInMonth(int month, int year)
{
    if (month < 0 || month > 11 || !InSpan(year)) return QJ_DATE_ERROR;
    const std::chrono::year_month_day_last last{
        std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month) + 1}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}
