// Fewer points for a line that has more points than pixels: per pixel column, the first, lowest,
// highest and last point, which is all that a line through that column can show.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The index range [first, last) of the points of a sorted xs that a view of [min, max] needs: the
// points inside and the nearest point on each side, so lines leaving the view reach its edge.
struct QJ_IndexRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
QJ_IndexRange QJ_VisibleIndices(std::span<const double> xs, double min, double max);

// A line's points as they are drawn: the reduced x and y (they keep their capacity between calls,
// so a view redrawn at the same size allocates nothing).
struct QJ_ReducedLine {
    std::vector<double> x;
    std::vector<double> y;
};

// Reduces the line (x sorted, xs and ys of equal length) for a view of [xMin, xMax] across columns
// pixel columns into out. Within each column it keeps the first, the lowest, the highest and the
// last point in their order, so the line keeps every pixel column's vertical extent and its joins
// to the neighbouring columns. A y that is not finite is a gap: it is kept, and the points on its
// two sides are never merged. Points left or right of the view each keep a column of their own.
// A line of at most 4 points per column is copied unchanged.
void QJ_ReduceLine(std::span<const double> xs, std::span<const double> ys, double xMin, double xMax, int columns,
                   QJ_ReducedLine &out);
