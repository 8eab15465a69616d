// Line reduction in one pass: a column's four kept points are known when the next column starts.
#include "qj_divo/gtk/qj_line_reduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t pointsPerColumn = 4;

// The points of the current column: indices of the first, lowest, highest and last point.
struct ColumnPoints {
    bool open = false;
    std::size_t first = 0;
    std::size_t lowest = 0;
    std::size_t highest = 0;
    std::size_t last = 0;
};

void Emit(const ColumnPoints &points, std::span<const double> xs, std::span<const double> ys, QJ_ReducedLine &out)
{
    std::array<std::size_t, pointsPerColumn> kept = {points.first, points.lowest, points.highest, points.last};
    std::sort(kept.begin(), kept.end());
    const auto end = std::unique(kept.begin(), kept.end());
    for (auto index = kept.begin(); index != end; ++index) {
        out.x.push_back(xs[*index]);
        out.y.push_back(ys[*index]);
    }
}

}  // namespace

QJ_IndexRange QJ_VisibleIndices(std::span<const double> xs, double min, double max)
{
    const auto begin = std::lower_bound(xs.begin(), xs.end(), min);
    const auto end = std::upper_bound(begin, xs.end(), max);
    const auto first = static_cast<std::size_t>(begin - xs.begin());
    const auto last = static_cast<std::size_t>(end - xs.begin());
    return {first > 0 ? first - 1 : 0, std::min(last + 1, xs.size())};
}

void QJ_ReduceLine(std::span<const double> xs, std::span<const double> ys, double xMin, double xMax, int columns,
                   QJ_ReducedLine &out)
{
    out.x.clear();
    out.y.clear();
    const std::size_t count = std::min(xs.size(), ys.size());
    const double span = xMax - xMin;
    if (count <= pointsPerColumn * static_cast<std::size_t>(std::max(columns, 0)) || columns <= 0 ||
        !std::isfinite(span) || !(span > 0)) {
        out.x.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(count));
        out.y.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(count));
        return;
    }
    const double perColumn = columns / span;
    const double lastColumn = columns;
    ColumnPoints current;
    double lowest = 0;
    double highest = 0;
    // The column of the current point, and the x where the next column starts: most points share
    // the column of the point before, found by one comparison.
    double columnEnd = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count; ++i) {
        const double y = ys[i];
        if (current.open && xs[i] < columnEnd && std::isfinite(y)) {
            current.last = i;
            if (y < lowest) {
                lowest = y;
                current.lowest = i;
            }
            if (y > highest) {
                highest = y;
                current.highest = i;
            }
            continue;
        }
        if (current.open) {
            Emit(current, xs, ys, out);
            current.open = false;
        }
        if (!std::isfinite(y)) {
            out.x.push_back(xs[i]);
            out.y.push_back(y);
            continue;
        }
        // Outside the view every point is a column of its own.
        const double position = (xs[i] - xMin) * perColumn;
        if (position >= 0 && position < lastColumn) {
            const double column = std::floor(position);
            columnEnd = std::min(xMin + (column + 1) / perColumn, xMax);
            // Rounding may put the end at or before a point the division placed in this column.
            if (!(xs[i] < columnEnd)) {
                columnEnd = std::nextafter(xs[i], std::numeric_limits<double>::infinity());
            }
        } else {
            columnEnd = -std::numeric_limits<double>::infinity();
        }
        current = {true, i, i, i, i};
        lowest = y;
        highest = y;
    }
    if (current.open) {
        Emit(current, xs, ys, out);
    }
}
