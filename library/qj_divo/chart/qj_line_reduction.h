// Fewer points for a line that has more points than pixels: per pixel column, the first, lowest,
// highest and last point, which is all that a line through that column can show.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// A point as QJ_LineReducer takes it: its index in the line, its position in the chart units of the
// mapping (x, y) and the data values it stands for, handed back as they came.
struct QJ_LinePoint {
    std::size_t index = 0;
    double x = 0;
    double y = 0;
    double dataX = 0;
    double dataY = 0;
};

// The reduction of QJ_ReduceLine one point at a time, for a line that is never held whole (read
// from a file in pieces): Add every point in order, then Finish; keep(const QJ_LinePoint &) is
// called for each point kept, in order. It reduces whatever the number of points: fed a whole line,
// it keeps the points QJ_ReduceLine keeps when that line has more than QJ_ReducedPointsPerColumn
// points per column.
class QJ_LineReducer {
public:
    explicit QJ_LineReducer(const QJ_ChartMapping &mapping) : mapping_(mapping), columns_(mapping.PlotColumns()) {}

    template <typename Keep>
    void Add(const QJ_LinePoint &point, Keep &&keep)
    {
        const double position = mapping_.ColumnPosition(point.x);
        // False for a missing x too: its position is not a number or infinite.
        const bool onColumns = position >= 0 && position < columns_ && std::isfinite(point.y);
        // The truncation Column applies; positions below the plot width fit 64 bits.
        const std::int64_t at = onColumns ? static_cast<std::int64_t>(position) : 0;
        if (open_ && onColumns && at == column_) {
            last_ = point;
            if (point.y < lowest_.y) {
                lowest_ = point;
            }
            if (point.y > highest_.y) {
                highest_ = point;
            }
            return;
        }
        Finish(keep);
        if (!onColumns) {
            keep(point);
            return;
        }
        open_ = true;
        column_ = at;
        first_ = lowest_ = highest_ = last_ = point;
    }

    // Hands over the points kept of the column still open.
    template <typename Keep>
    void Finish(Keep &&keep)
    {
        if (!open_) {
            return;
        }
        open_ = false;
        std::array<const QJ_LinePoint *, QJ_ReducedPointsPerColumn> kept = {&first_, &lowest_, &highest_, &last_};
        std::sort(kept.begin(), kept.end(),
                  [](const QJ_LinePoint *a, const QJ_LinePoint *b) { return a->index < b->index; });
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (i == 0 || kept[i]->index != kept[i - 1]->index) {
                keep(*kept[i]);
            }
        }
    }

private:
    QJ_ChartMapping mapping_;
    double columns_;
    bool open_ = false;
    std::int64_t column_ = 0;
    QJ_LinePoint first_;
    QJ_LinePoint lowest_;
    QJ_LinePoint highest_;
    QJ_LinePoint last_;
};

// The mapping of columns pixel columns across a view of [xMin, xMax]: column 0 at xMin, as a chart
// of that plot width maps x. Its rows are of no use.
QJ_ChartMapping QJ_ColumnMapping(double xMin, double xMax, int columns);
