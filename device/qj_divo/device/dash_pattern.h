// The dash patterns of the pen styles, shared by every device, and the pixels a one-pixel dashed
// line along a pixel row or column paints.
#pragma once

#include <algorithm>

// Alternate on and off lengths, in multiples of the pen width, starting with an on length.
struct QJ_DashTable {
    int count;
    double lengths[6];
};

// The pattern of a pen style: dash 6 on 3 off, dot 1 on 2 off, dash-dot 6 2 1 2, dash-dot-dot
// 6 2 1 2 1 2; no lengths (count 0) for solid and any other style.
const QJ_DashTable &QJ_PaintedDashes(int style);

// A one-pixel line along a row or column whose pattern starts at its first pixel (k = 0) paints
// pixel k when k modulo the period falls in an on length, as cairo's dash stroker paints it: the
// line's end lies half a pixel before the first pixel's centre and every length is whole. Calls
// paint(from, to) for each on stretch of pixels from to to (inclusive) within first to last
// (0 <= first), in increasing order. The work is one step per length of the pattern over first
// to last, whatever the line's full length.
template <class Paint>
void QJ_ForEachDash(const QJ_DashTable &table, long long first, long long last, Paint &&paint)
{
    long long period = 0;
    for (int i = 0; i < table.count; ++i) {
        period += static_cast<long long>(table.lengths[i]);
    }
    if (period <= 0 || first > last) {
        return;
    }
    for (long long start = first - first % period; start <= last; start += period) {
        long long at = start;
        for (int i = 0; i < table.count; ++i) {
            const auto length = static_cast<long long>(table.lengths[i]);
            if (i % 2 == 0) {
                const long long from = std::max(at, first);
                const long long to = std::min(at + length - 1, last);
                if (from <= to) {
                    paint(from, to);
                }
            }
            at += length;
        }
    }
}
