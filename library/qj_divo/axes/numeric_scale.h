// The range of a numeric axis rounded out to whole tick intervals, and whether it can be drawn.
#pragma once

#include <optional>

// The widened range and its number of tick positions.
struct QJ_NumericScale {
    double interval;
    double min;
    double max;
    int count;
};

// More tick positions than any range of normal doubles gives (at most 13); only ranges too narrow
// for the precision of their bounds come near it.
inline constexpr int QJ_MAX_TICK_COUNT = 64;

// Rounds [min, max] out to whole multiples of interval, in this order of double arithmetic:
// max = ceil(max / interval) * interval; min = floor(min / interval) * interval;
// count = ceil((max - min) / interval + 1.0); max = (count - 1) * interval + min.
// Nothing when the result cannot be drawn: interval not positive and finite, a widened bound
// that is not finite, or a count outside 2 to QJ_MAX_TICK_COUNT.
std::optional<QJ_NumericScale> QJ_RoundOutToTicks(double min, double max, double interval);

// The number of minor ticks for markCount labelled ticks with submarksPerMark between each two:
// (markCount - 1) * submarksPerMark, 0 when that is not positive, saturated at the largest int.
int QJ_SubmarkCount(int markCount, int submarksPerMark);
