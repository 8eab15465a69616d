// Fuzzes the calendar of the utility library: any day number, format, month and year, and any date
// text, checked against the <chrono> calendar and for round trips between day numbers and texts.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz_input.h"
#include "qj_divo/companion/qj_calendar.h"

namespace {

constexpr std::array<const char *, 12> monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// 1 January 1970 is day 719163, so day n is this many days after the system clock's epoch.
constexpr int epochDay = 719163;

std::chrono::year_month_day DateOfDay(int dayNumber)
{
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{dayNumber - epochDay}}};
}

int DayOfDate(const std::chrono::year_month_day &date)
{
    return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count()) + epochDay;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The day number the documented layout gives the text (two day digits, "-", "Jan" to "Dec", "-",
// one to four year digits, end of text, a date of the years 1 to 9999), or QJ_DATE_ERROR.
int ExpectedDayOfText(const std::string &text)
{
    if (text.size() < 8 || text.size() > 11 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != '-' ||
        text[6] != '-') {
        return QJ_DATE_ERROR;
    }
    int month = -1;
    for (int m = 0; m < 12; ++m) {
        if (text.compare(3, 3, monthNames[m]) == 0) {
            month = m;
        }
    }
    int year = 0;
    for (std::size_t i = 7; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return QJ_DATE_ERROR;
        }
        year = year * 10 + (text[i] - '0');
    }
    const std::chrono::year_month_day date{
        std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month + 1)},
        std::chrono::day{static_cast<unsigned>((text[0] - '0') * 10 + text[1] - '0')}};
    if (month < 0 || year < QJ_FIRST_YEAR || year > QJ_LAST_YEAR || !date.ok()) {
        return QJ_DATE_ERROR;
    }
    return DayOfDate(date);
}

// A heap copy of the text holding exactly its bytes and the terminating zero, so that a read
// past the end is an AddressSanitizer report.
std::unique_ptr<char[]> ExactCopy(const std::string &text)
{
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

void CheckDayNumber(int dayNumber, int format)
{
    const auto buffer = std::make_unique<char[]>(QJ_DATE_BUFFER_SIZE);
    std::memset(buffer.get(), 'x', QJ_DATE_BUFFER_SIZE);
    const int result = IntToDate(buffer.get(), dayNumber, format);
    QJ_FUZZ_CHECK(std::memchr(buffer.get(), '\0', QJ_DATE_BUFFER_SIZE) != nullptr);
    const bool valid = format == QJ_DATE_FORMAT_TEXT && dayNumber >= QJ_FIRST_DAY && dayNumber <= QJ_LAST_DAY;
    if (!valid) {
        QJ_FUZZ_CHECK(result == QJ_DATE_ERROR && buffer[0] == '\0');
        return;
    }
    QJ_FUZZ_CHECK(result == 0);
    const std::chrono::year_month_day date = DateOfDay(dayNumber);
    const int month = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    const int year = static_cast<int>(date.year());
    char expected[QJ_DATE_BUFFER_SIZE];
    std::snprintf(expected, sizeof expected, "%02u-%s-%d", static_cast<unsigned>(date.day()), monthNames[month], year);
    QJ_FUZZ_CHECK(std::strcmp(buffer.get(), expected) == 0);
    QJ_FUZZ_CHECK(DateToInt(buffer.get(), QJ_DATE_FORMAT_TEXT) == dayNumber);
    QJ_FUZZ_CHECK(MonToInt(buffer.get() + 3) == month);
    const int days = GetDaysInMonth(month, year);
    QJ_FUZZ_CHECK(days >= 28 && days <= 31 && static_cast<unsigned>(date.day()) <= static_cast<unsigned>(days));
}

void CheckText(const std::string &text, int format)
{
    const int expected = format == QJ_DATE_FORMAT_TEXT ? ExpectedDayOfText(text) : QJ_DATE_ERROR;
    const int dayNumber = DateToInt(ExactCopy(text).get(), format);
    QJ_FUZZ_CHECK(dayNumber == expected);
    if (dayNumber != QJ_DATE_ERROR) {
        char written[QJ_DATE_BUFFER_SIZE];
        QJ_FUZZ_CHECK(IntToDate(written, dayNumber, QJ_DATE_FORMAT_TEXT) == 0);
        QJ_FUZZ_CHECK(DateToInt(written, QJ_DATE_FORMAT_TEXT) == dayNumber);
    }
}

void CheckMonthText(const std::string &text)
{
    int expected = QJ_DATE_ERROR;
    for (int m = 0; m < 12; ++m) {
        if (text.compare(0, 3, monthNames[m]) == 0) {
            expected = m;
        }
    }
    QJ_FUZZ_CHECK(MonToInt(ExactCopy(text).get()) == expected);
    if (text.size() >= 3) {
        // Only the three letters are read: a buffer holding nothing more must do.
        auto letters = std::make_unique<char[]>(3);
        std::memcpy(letters.get(), text.data(), 3);
        QJ_FUZZ_CHECK(MonToInt(letters.get()) == expected);
    }
}

void CheckMonth(int month, int year)
{
    const int days = GetDaysInMonth(month, year);
    if (month < 0 || month > 11 || year < QJ_FIRST_YEAR || year > QJ_LAST_YEAR) {
        QJ_FUZZ_CHECK(days == QJ_DATE_ERROR);
        return;
    }
    const std::chrono::year_month_day_last last{
        std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month) + 1}}};
    QJ_FUZZ_CHECK(days == static_cast<int>(static_cast<unsigned>(last.day())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    while (!input.Empty()) {
        const int format = input.Bool() ? QJ_DATE_FORMAT_TEXT : input.AnyInt();
        switch (input.Byte() % 5) {
            case 0:
                CheckDayNumber(input.IntIn(QJ_FIRST_DAY - 2, QJ_LAST_DAY + 2), format);
                break;
            case 1:
                CheckDayNumber(input.AnyInt(), format);
                break;
            case 2:
                CheckText(input.Text(16), format);
                break;
            case 3:
                CheckMonthText(input.Text(6));
                break;
            default: {
                const int month = input.Bool() ? input.IntIn(-1, 12) : input.AnyInt();
                const int year = input.Bool() ? input.IntIn(-1, 10001) : input.AnyInt();
                CheckMonth(month, year);
            } break;
        }
    }
    QJ_FUZZ_CHECK(IntToDate(nullptr, 1, QJ_DATE_FORMAT_TEXT) == QJ_DATE_ERROR);
    QJ_FUZZ_CHECK(DateToInt(nullptr, QJ_DATE_FORMAT_TEXT) == QJ_DATE_ERROR);
    QJ_FUZZ_CHECK(MonToInt(nullptr) == QJ_DATE_ERROR);
    return 0;
}
