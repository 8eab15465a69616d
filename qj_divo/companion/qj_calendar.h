// Calendar of the utility library: day numbers and "DD-Mon-YYYY" date texts.
#pragma once

// Day numbers count days of the proleptic Gregorian calendar: day 1 is 1 January of year 1.
inline constexpr int QJ_FIRST_DAY = 1;          // 1 January 0001
inline constexpr int QJ_LAST_DAY = 3652059;     // 31 December 9999
inline constexpr int QJ_DATE_FORMAT_TEXT = 1;   // "DD-Mon-YYYY"
inline constexpr int QJ_DATE_ERROR = -1;        // the failure value of every calendar function
inline constexpr int QJ_DATE_BUFFER_SIZE = 80;  // size of the buffers IntToDate writes

int IntToDate(char *buffer, int dayNumber, int format);
int DateToInt(const char *text, int format);
int MonToInt(const char *text);
int GetDaysInMonth(int month, int year);
