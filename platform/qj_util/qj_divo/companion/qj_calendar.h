// Calendar of the utility library: day numbers and "DD-Mon-YYYY" date texts.
#pragma once

// Day numbers count days of the proleptic Gregorian calendar: day 1 is 1 January of year 1
// (1 January 1970 is day 719163). The calendar spans the years 1 to 9999.
inline constexpr int QJ_FIRST_DAY = 1;       // 1 January 0001
inline constexpr int QJ_LAST_DAY = 3652059;  // 31 December 9999
inline constexpr int QJ_FIRST_YEAR = 1;
inline constexpr int QJ_LAST_YEAR = 9999;
inline constexpr int QJ_DATE_FORMAT_TEXT = 1;   // "DD-Mon-YYYY"
inline constexpr int QJ_DATE_ERROR = -1;        // the failure value of every calendar function
inline constexpr int QJ_DATE_BUFFER_SIZE = 80;  // size of the buffers IntToDate writes

// Writes the date of dayNumber as "DD-Mon-Y": the day as two digits with a leading zero, the month
// as "Jan" to "Dec", the year in plain decimal digits without padding ("05-Mar-999", "31-Dec-9999").
// Writes at most QJ_DATE_BUFFER_SIZE bytes. Returns 0; returns QJ_DATE_ERROR and writes an empty
// text (when buffer is not null) for a day number outside the span or a format other than 1.
// A null buffer gives QJ_DATE_ERROR.
int IntToDate(char *buffer, int dayNumber, int format);

// The day number of a text in the layout IntToDate writes: two day digits, "-", the month exactly as
// "Jan" to "Dec" (case matters), "-", one to four year digits (leading zeros allowed), and the end of
// the text. Returns QJ_DATE_ERROR for a null text, another format, a text in another layout, a year
// outside 1 to 9999 or a date that does not exist (31-Apr-2000, 29-Feb-1900). Reads no further than
// the first character that breaks the layout.
int DateToInt(const char *text, int format);

// The month (0 for January to 11 for December) of a text that starts with "Jan" to "Dec", exactly
// capitalised so; what follows the three letters is not read. QJ_DATE_ERROR for other texts and null.
int MonToInt(const char *text);

// The days of a month (0 to 11) of a year (1 to 9999): 28 to 31. QJ_DATE_ERROR outside those ranges.
int GetDaysInMonth(int month, int year);
