// Fewer points for a line that has more points than pixels: per pixel column, the first, lowest,
// highest and last point, which is all that a line through that column can show.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "qj_divo/chart/chart_mapping.h"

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

// Reduction pays once a line has more points than this per pixel column.
inline constexpr std::size_t QJ_ReducedPointsPerColumn = 4;

// Reduces the line (xs and ys of equal length) drawn over mapping into out. Consecutive points
// that fall in the same pixel column of the plot, exactly as the mapping rounds them (Column),
// keep only the first, the lowest, the highest and the last of them, in their order. All of them
// lie on the column's one vertical line, where the line through them covers exactly the stretch
// from the lowest to the highest, so the reduced line covers the same pixels as the whole one,
// segment for segment: the joins to the neighbouring columns are kept, and any point between
// them was inside that stretch. This holds for every pen whose segments are stroked alike
// wherever they lie (solid pens), whatever the order of the x values; sorted x values, where each
// column's points follow each other, are what it reduces to at most four points per column. A
// dashed pen starts its pattern at every segment, so a reduced dashed line shows other dashes.
// A point that is missing (x or y not finite) is a gap: it is kept, and the points on its two
// sides are never merged. Points left or right of the plot's columns each keep a column of their
// own, so a line cut at the plot's edge afterwards is cut where the whole line would be. A line
// of at most QJ_ReducedPointsPerColumn points per column, or over a mapping that is not usable,
// is copied unchanged.
void QJ_ReduceLine(std::span<const double> xs, std::span<const double> ys, const QJ_ChartMapping &mapping,
                   QJ_ReducedLine &out);

// The mapping of columns pixel columns across a view of [xMin, xMax]: column 0 at xMin, as a chart
// of that plot width maps x. Its rows are of no use.
QJ_ChartMapping QJ_ColumnMapping(double xMin, double xMax, int columns);
