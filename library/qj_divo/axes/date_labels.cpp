// Calendar labels of an axis: years, months or days, with the range widened to whole years or months.
//
// The axis range holds day numbers of the utility library's calendar. Every date is handled as the
// calendar's "DD-Mon-YYYY" text in a fixed buffer: the day, month and year are read back from it, new
// dates are made by overwriting its first characters, and labels are cut from it. Nothing is allocated
// here besides what the result lists take.
#include <charconv>
#include <cstring>

#include "qj_divo/axes/date_steps.h"
#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_saturating.h"

namespace {

constexpr int kRejected = -1;
constexpr double kOneTwelfth = 0.08333333333333333;

// The number the leading digits of a date field write, 0 when there are none (as atoi reads the
// fields, which hold at most four digits and no sign, without its cost: an axis reads a date for
// every day it spans).
int FieldNumber(const char *field)
{
    int value = 0;
    for (int i = 0; i < 4 && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

// Room for the decimal text of any int, its terminating zero included.
constexpr int kDecimalTextSize = 16;

// value in decimal digits, as "%d" writes it.
const char *DecimalText(int value, char (&text)[kDecimalTextSize])
{
    *std::to_chars(text, text + kDecimalTextSize - 1, value).ptr = '\0';
    return text;
}

// One date as the calendar writes it: "DD-Mon-YYYY".
class DateText {
public:
    void Write(int dayNumber) { IntToDate(text_, dayNumber, QJ_DATE_FORMAT_TEXT); }

    int DayOfMonth() const { return FieldNumber(text_); }
    int Month() const { return MonToInt(text_ + kMonthOffset); }
    int Year() const { return FieldNumber(text_ + kYearOffset); }
    const char *YearText() const { return text_ + kYearOffset; }

    // The day number of this date with its first characters replaced by the given ones.
    int DayNumberWith(const char *prefix, std::size_t count)
    {
        std::memcpy(text_, prefix, count);
        return DateToInt(text_, QJ_DATE_FORMAT_TEXT);
    }

    // Label texts cut from the date; each ends the text, so read the date before cutting it.
    const char *CutToMonthName()
    {
        text_[kMonthEnd] = '\0';
        return text_ + kMonthOffset;
    }
    const char *CutToDayAndMonth()
    {
        text_[kMonthEnd] = '\0';
        return text_;
    }
    const char *CutToDay()
    {
        text_[kDayEnd] = '\0';
        return text_;
    }

private:
    static constexpr int kDayEnd = 2;
    static constexpr int kMonthOffset = 3;
    static constexpr int kMonthEnd = 6;
    static constexpr int kYearOffset = 7;

    char text_[QJ_DATE_BUFFER_SIZE] = {};
};

// The calendar months and days touched by a range.
struct CalendarSpan {
    int year0;
    int month0;
    int year1;
    int month1;
    int yearDiff;
    int monthDiff;
    int days;
};

// Whether both bounds are dates of the calendar, in order. Negative bounds, bounds below day 1 or
// beyond the last day, infinities and NaN all fail.
bool IsCalendarRange(double min, double max)
{
    return min >= QJ_FIRST_DAY && max < QJ_LAST_DAY + 1.0 && min <= max;
}

CalendarSpan ReadSpan(double min, double max)
{
    DateText first;
    DateText last;
    first.Write(static_cast<int>(min));
    last.Write(static_cast<int>(max));
    CalendarSpan span{};
    span.year0 = first.Year();
    span.month0 = first.Month();
    span.year1 = last.Year();
    span.month1 = last.Month();
    span.yearDiff = span.year1 - span.year0;
    span.monthDiff = 12 * span.yearDiff + span.month1 - span.month0;
    span.days = static_cast<int>(max - min + 1.0);
    return span;
}

// The axis' lists, each created empty where it is missing.
void EnsureLists(QJ_Axe &axe)
{
    QJ_EnsureList(axe.marks, LIST_TYPE_INT);
    QJ_EnsureList(axe.submarks, LIST_TYPE_INT);
    QJ_EnsureList(axe.labels, LIST_TYPE_STRING);
}

// Every year gets the same width; labels on years divisible by the year step, the last boundary
// (the end of the axis) included; minor ticks every monthStep months.
int LabelYears(QJ_Axe &axe, double &min, double &max, const CalendarSpan &span)
{
    DateText date;
    date.Write(static_cast<int>(min));
    min = date.DayNumberWith("01-Jan-", 7);
    date.Write(static_cast<int>(max));
    max = date.DayNumberWith("31-Dec-", 7);

    const int yearStep = ChooseDateStep(span.yearDiff + 2, YEAR_LABEL_THRESHOLD, axe.length, YEAR_LABEL_STEPS);
    const int monthStep = ChooseDateStep(12 * (span.yearDiff + 1) + span.month1 - span.month0, YEAR_TICK_THRESHOLD,
                                         axe.length, YEAR_TICK_MONTH_STEPS);
    const double pxPerYear = static_cast<double>(axe.length) / (span.yearDiff + 1);

    char yearText[kDecimalTextSize];
    for (int i = 0; i <= span.yearDiff + 1; ++i) {
        const int year = span.year0 + i;
        if (year % yearStep == 0) {
            axe.labels->Add(DecimalText(year, yearText));
            axe.marks->Add(QJ_TruncToInt(i * pxPerYear));
        }
        if (i <= span.yearDiff) {
            for (int j = 0; j < 12 / monthStep; ++j) {
                axe.submarks->Add(QJ_TruncToInt((j * monthStep * kOneTwelfth + i) * pxPerYear));
            }
        }
    }
    return DATE_LABELS_YEARS;
}

// Minor ticks every dayStep days of each month, counted from the month's own mark, so that they
// restart on the 1st of every month. The months' marks are the ones this computation appended,
// from firstMark on.
void AddDayTicks(QJ_Axe &axe, const CalendarSpan &span, int firstMark, int dayStep, int days, double pxPerDay)
{
    int month = span.month0;
    int year = span.year0;
    int tickCount = 0;
    for (int m = 0; m <= span.monthDiff && firstMark + m < axe.marks->itemCount; ++m) {
        double position = axe.marks->intItems[firstMark + m];
        const int monthLength = GetDaysInMonth(month, year);
        for (int dd = 0; dd < monthLength && tickCount < days; ++dd) {
            if (dd % dayStep == 0) {
                axe.submarks->Add(QJ_TruncToInt(position));
                ++tickCount;
            }
            position += pxPerDay;
        }
        if (++month == 12) {
            month = 0;
            ++year;
        }
    }
}

// Positions proportional to days; a label at every monthStep-th month start (the year instead of
// "Jan" when the year changes), and day ticks or month-start ticks.
int LabelMonths(QJ_Axe &axe, double &min, double &max, const CalendarSpan &span)
{
    DateText date;
    date.Write(static_cast<int>(min));
    min = date.DayNumberWith("01", 2);
    char monthLength[kDecimalTextSize];
    DecimalText(GetDaysInMonth(span.month1, span.year1), monthLength);
    date.Write(static_cast<int>(max));
    max = date.DayNumberWith(monthLength, 2);

    const int days = static_cast<int>(max - min + 1.0);
    const int dayStep = ChooseDateStep(days, MONTH_TICK_THRESHOLD, axe.length, MONTH_TICK_DAY_STEPS);
    const int monthStep = ChooseDateStep(span.monthDiff, MONTH_LABEL_THRESHOLD, axe.length, MONTH_LABEL_STEPS);
    const double pxPerDay = static_cast<double>(axe.length) / (days - 1);

    const int firstDay = static_cast<int>(min);
    const int firstMark = axe.marks->itemCount;
    int monthsSinceLabel = 1;
    int prevYear = span.year0;
    for (int i = 0; i < days; ++i) {
        date.Write(firstDay + i);
        if (date.DayOfMonth() != 1) continue;
        const int year = date.Year();
        const int position = QJ_TruncToInt(i * pxPerDay);
        if (monthsSinceLabel == monthStep) {
            axe.labels->Add(year != prevYear ? date.YearText() : date.CutToMonthName());
            axe.marks->Add(position);
            monthsSinceLabel = 1;
        } else {
            ++monthsSinceLabel;
        }
        if (monthStep != 1) axe.submarks->Add(position);
        prevYear = year;
    }
    if (monthStep == 1) AddDayTicks(axe, span, firstMark, dayStep, days, pxPerDay);
    return DATE_LABELS_MONTHS;
}

// Positions proportional to days; labels on the days of the month divisible by the day step, with
// the month added where it changes; one minor tick per day. The range stays as it is.
int LabelDays(QJ_Axe &axe, double min, const CalendarSpan &span)
{
    if (span.days <= 1) {
        axe.FillSubmarkList(-1);
        return DATE_LABELS_NONE;
    }
    const int threshold = span.month0 == span.month1 ? DAY_LABEL_THRESHOLD_ONE_MONTH : DAY_LABEL_THRESHOLD_TWO_MONTHS;
    const int dayStep = ChooseDateStep(span.days, threshold, axe.length, DAY_LABEL_STEPS);
    const double pxPerDay = static_cast<double>(axe.length) / (span.days - 1);

    const int firstDay = static_cast<int>(min);
    int prevMonth = span.month0;
    DateText date;
    for (int i = 0; i < span.days; ++i) {
        date.Write(firstDay + i);
        if (date.DayOfMonth() % dayStep != 0) continue;
        const int month = date.Month();
        axe.labels->Add(month != prevMonth ? date.CutToDayAndMonth() : date.CutToDay());
        axe.marks->Add(QJ_TruncToInt(i * pxPerDay));
        prevMonth = month;
    }
    axe.FillSubmarkList(span.days - 1);
    return DATE_LABELS_DAYS;
}

}  // namespace

int QJ_Axe::CalcDateLabels(double &min, double &max)
{
    if (!IsCalendarRange(min, max)) {
        errorCode = ERROR_BAD_RANGE;
        return kRejected;
    }
    const CalendarSpan span = ReadSpan(min, max);
    EnsureLists(*this);
    submarks->CleanList();
    if (span.yearDiff >= 2) return LabelYears(*this, min, max, span);
    if (span.monthDiff >= 2) return LabelMonths(*this, min, max, span);
    return LabelDays(*this, min, span);
}
