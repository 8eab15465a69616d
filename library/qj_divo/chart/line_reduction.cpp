// Line reduction in one pass: a column's four kept points are known when the next column starts.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "qj_divo/chart/qj_line_reduction.h"

namespace {

// The points of the current column: indices of the first, lowest, highest and last point.
struct ColumnPoints {
    std::size_t first = 0;
    std::size_t lowest = 0;
    std::size_t highest = 0;
    std::size_t last = 0;
};

void Emit(const ColumnPoints &points, std::span<const double> xs, std::span<const double> ys, QJ_ReducedLine &out)
{
    std::array<std::size_t, QJ_ReducedPointsPerColumn> kept = {points.first, points.lowest, points.highest,
                                                               points.last};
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

void QJ_ReduceLine(std::span<const double> xs, std::span<const double> ys, const QJ_ChartMapping &mapping,
                   QJ_ReducedLine &out)
{
    out.x.clear();
    out.y.clear();
    const std::size_t count = std::min(xs.size(), ys.size());
    const double columns = mapping.PlotColumns();
    if (!mapping.Usable() || !(columns > 0) ||
        static_cast<double>(count) <= static_cast<double>(QJ_ReducedPointsPerColumn) * columns) {
        out.x.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(count));
        out.y.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(count));
        return;
    }
    bool open = false;
    std::int64_t column = 0;
    ColumnPoints current;
    double lowest = 0;
    double highest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double y = ys[i];
        const double position = mapping.ColumnPosition(xs[i]);
        // False for a missing x too: its position is not a number or infinite.
        const bool onColumns = position >= 0 && position < columns && std::isfinite(y);
        // The truncation Column applies; positions below the plot width fit 64 bits.
        const std::int64_t at = onColumns ? static_cast<std::int64_t>(position) : 0;
        if (open && onColumns && at == column) {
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
        if (open) {
            Emit(current, xs, ys, out);
            open = false;
        }
        if (!onColumns) {
            out.x.push_back(xs[i]);
            out.y.push_back(y);
            continue;
        }
        open = true;
        column = at;
        current = {i, i, i, i};
        lowest = y;
        highest = y;
    }
    if (open) {
        Emit(current, xs, ys, out);
    }
}

QJ_ChartMapping QJ_ColumnMapping(double xMin, double xMax, int columns)
{
    return QJ_ChartMapping(0, 0, std::max(columns, 0) - 1, 0, xMin, 0.0, xMax, 1.0);
}
