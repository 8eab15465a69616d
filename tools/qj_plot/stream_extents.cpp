#include "stream_extents.h"

#include <algorithm>
#include <cmath>

namespace {

bool Shows(bool log, double value)
{
    return std::isfinite(value) && (!log || value > 0);
}

}  // namespace

void QJ_ExtentSink::Take(const std::vector<double> &x, const std::vector<std::vector<double>> &y)
{
    series_.resize(y.size());
    for (std::size_t s = 0; s < y.size(); ++s) {
        Extremes4 &e = series_[s];
        const std::vector<double> &ys = y[s];
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double a = x[i];
            const double b = ys[i];
            if (!Shows(logX_, a) || !Shows(logY_, b)) {
                continue;
            }
            const QJ_RowPoint point{rows_ + i, a, b};
            if (!e.any) {
                e = {true, point, point, point, point};
                continue;
            }
            // Strict comparisons: the first of equal extremes stays.
            if (a < e.lowX.x) {
                e.lowX = point;
            }
            if (a > e.highX.x) {
                e.highX = point;
            }
            if (b < e.lowY.y) {
                e.lowY = point;
            }
            if (b > e.highY.y) {
                e.highY = point;
            }
        }
    }
    rows_ += x.size();
}

std::vector<QJ_RowPoint> QJ_ExtentSink::Extremes(std::size_t series) const
{
    if (series >= series_.size() || !series_[series].any) {
        return {};
    }
    const Extremes4 &e = series_[series];
    std::vector<QJ_RowPoint> points = {e.lowX, e.highX, e.lowY, e.highY};
    std::sort(points.begin(), points.end(), [](const QJ_RowPoint &a, const QJ_RowPoint &b) { return a.row < b.row; });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const QJ_RowPoint &a, const QJ_RowPoint &b) { return a.row == b.row; }),
                 points.end());
    return points;
}
