/*
 * Keeps at most four extreme points per series while the table passes through in batches, so
 * memory does not grow with the rows. Take numbers the rows, scans the batches at once and merges
 * what they found in row order, which gives the same points as one pass from top to bottom.
 * Batches must therefore arrive in row order, and Extremes is meant for after the last one.
 */
#include "stream_extents.h"

#include <algorithm>
#include <cmath>

#include "stream_threads.h"

namespace {

// NaN and infinities never show; a logarithmic axis also leaves out zero and negative values.
bool Shows(bool log, double value)
{
    return std::isfinite(value) && (!log || value > 0);
}

}  // namespace

void QJ_ExtentSink::Extremes4::Add(const QJ_RowPoint &point)
{
    // The first point is all four extremes at once, so the comparisons below have something to
    // beat.
    if (!any) {
        *this = {true, point, point, point, point};
        return;
    }
    // Strict comparisons: the first of equal extremes stays.
    if (point.x < lowX.x) {
        lowX = point;
    }
    if (point.x > highX.x) {
        highX = point;
    }
    if (point.y < lowY.y) {
        lowY = point;
    }
    if (point.y > highY.y) {
        highY = point;
    }
}

// The argument must hold later rows, because ties keep what is here: a lowest y of 3 at row 5
// stays when row 90 also has 3.
void QJ_ExtentSink::Extremes4::Merge(const Extremes4 &later)
{
    if (!later.any) {
        return;
    }
    if (!any) {
        *this = later;
        return;
    }
    if (later.lowX.x < lowX.x) {
        lowX = later.lowX;
    }
    if (later.highX.x > highX.x) {
        highX = later.highX;
    }
    if (later.lowY.y < lowY.y) {
        lowY = later.lowY;
    }
    if (later.highY.y > highY.y) {
        highY = later.highY;
    }
}

QJ_ExtentSink::Extremes4 QJ_ExtentSink::Of(const std::vector<double> &x, const std::vector<double> &y,
                                           std::size_t first) const
{
    Extremes4 extremes;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Both coordinates must show: a row with a missing y does not widen the x extent either.
        if (Shows(logX_, x[i]) && Shows(logY_, y[i])) {
            extremes.Add({first + i, x[i], y[i]});
        }
    }
    return extremes;
}

void QJ_ExtentSink::Take(std::span<const QJ_CsvRows> batches)
{
    std::vector<std::size_t> firsts;
    for (const QJ_CsvRows &batch : batches) {
        // Starting rows are fixed before the parallel scan: after 200 rows, batches of 100 and 50
        // start at 200 and 300.
        firsts.push_back(rows_);
        rows_ += batch.x->size();
    }
    const std::size_t seriesCount = batches.empty() ? 0 : batches.front().y->size();
    series_.resize(seriesCount);
    // Each batch writes only to its own slot, so the threads need no lock.
    std::vector<std::vector<Extremes4>> found(batches.size(), std::vector<Extremes4>(seriesCount));
    QJ_EachPieceAtOnce(batches.size(), [&](std::size_t b) {
        for (std::size_t s = 0; s < seriesCount; ++s) {
            found[b][s] = Of(*batches[b].x, (*batches[b].y)[s], firsts[b]);
        }
    });
    for (const std::vector<Extremes4> &batch : found) {
        for (std::size_t s = 0; s < seriesCount; ++s) {
            series_[s].Merge(batch[s]);
        }
    }
}

std::vector<QJ_RowPoint> QJ_ExtentSink::Extremes(std::size_t series) const
{
    if (series >= series_.size() || !series_[series].any) {
        return {};
    }
    const Extremes4 &e = series_[series];
    std::vector<QJ_RowPoint> points = {e.lowX, e.highX, e.lowY, e.highY};
    std::sort(points.begin(), points.end(), [](const QJ_RowPoint &a, const QJ_RowPoint &b) { return a.row < b.row; });
    // One row can hold several extremes, and a lone point holds all four. Sorting by row has put
    // such copies side by side, as unique needs.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const QJ_RowPoint &a, const QJ_RowPoint &b) { return a.row == b.row; }),
                 points.end());
    return points;
}
