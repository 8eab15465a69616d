// Line reduction in one pass: a column's four kept points are known when the next column starts.
#include <algorithm>

#include "qj_divo/chart/qj_line_reduction.h"

// Needs xs in ascending order. The half-open result takes in one neighbour on each side, so lines
// crossing the range's edges survive: xs 1 to 5 with range 2.5 to 3.5 gives {1, 4}.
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
    // Cleared before the input is read, so xs and ys must not view out's own vectors.
    out.x.clear();
    out.y.clear();
    const std::size_t count = std::min(xs.size(), ys.size());
    const double columns = mapping.PlotColumns();
    // A mapping of zero columns can still be usable, hence the separate test.
    if (!mapping.Usable() || !(columns > 0) ||
        static_cast<double>(count) <= static_cast<double>(QJ_ReducedPointsPerColumn) * columns) {
        out.x.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(count));
        out.y.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(count));
        return;
    }
    QJ_LineReducer reducer(mapping);
    const auto keep = [&out](const QJ_LinePoint &point) {
        out.x.push_back(point.x);
        out.y.push_back(point.y);
    };
    for (std::size_t i = 0; i < count; ++i) {
        reducer.Add({i, xs[i], ys[i], xs[i], ys[i]}, keep);
    }
    // No later column closes the last one, so its points come out here.
    reducer.Finish(keep);
}

QJ_ChartMapping QJ_ColumnMapping(double xMin, double xMax, int columns)
{
    // 800 columns give clipRight 799 and width 800; 0 or fewer give width 0. The y range 0 to 1
    // only keeps the mapping usable.
    return QJ_ChartMapping(0, 0, std::max(columns, 0) - 1, 0, xMin, 0.0, xMax, 1.0);
}
