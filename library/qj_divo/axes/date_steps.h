// How many calendar units a date axis skips between labels or minor ticks so that they do not crowd.
#pragma once

#include <span>

// The first candidate step s, in order, with s <= count and length / (count / s) > threshold, both
// divisions truncating; 1 when no candidate qualifies (crowding is never refused). Candidates below 1
// are passed over.
int ChooseDateStep(int count, int threshold, int length, std::span<const int> candidates);

// Year mode: years between labels, months between minor ticks.
inline constexpr int YEAR_LABEL_THRESHOLD = 50;
inline constexpr int YEAR_LABEL_STEPS[] = {1, 2, 5, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
inline constexpr int YEAR_TICK_THRESHOLD = 5;
inline constexpr int YEAR_TICK_MONTH_STEPS[] = {1, 2, 3, 6, 12};

// Month mode: months between labels, days between minor ticks.
inline constexpr int MONTH_LABEL_THRESHOLD = 50;
inline constexpr int MONTH_LABEL_STEPS[] = {1, 2, 3, 4, 6};
inline constexpr int MONTH_TICK_THRESHOLD = 5;
inline constexpr int MONTH_TICK_DAY_STEPS[] = {1, 2, 5, 10};

// Day mode: days between labels; a range within one month may crowd its labels more.
inline constexpr int DAY_LABEL_THRESHOLD_ONE_MONTH = 20;
inline constexpr int DAY_LABEL_THRESHOLD_TWO_MONTHS = 50;
inline constexpr int DAY_LABEL_STEPS[] = {1, 2, 5, 10};
