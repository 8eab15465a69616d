#include "stream_reduce.h"

#include <algorithm>

QJ_ReduceSink::QJ_ReduceSink(const std::vector<QJ_FigureLayout> &targets, std::vector<QJ_CoverageBoxes> coverage,
                             std::size_t seriesCount, bool line)
    : first_(seriesCount)
{
    for (const QJ_FigureLayout &layout : targets) {
        const QJ_ChartMapping mapping = QJ_FigureLineMapping(layout, QJ_AxisSide::Bottom, QJ_AxisSide::Left);
        Target target{static_cast<std::size_t>(std::max(layout.plot.Width(), 0)),
                      QJ_FigureChartUnitsOf(layout, QJ_AxisSide::Bottom),
                      QJ_FigureChartUnitsOf(layout, QJ_AxisSide::Left),
                      {}};
        target.series.assign(seriesCount, Reduction{QJ_LineReducer(mapping), {}});
        // A series of more rows than this is one the figure reduces.
        firstRows_ = std::max(firstRows_, QJ_ReducedPointsPerColumn * target.columns + 1);
        targets_.push_back(std::move(target));
    }
    for (QJ_CoverageBoxes &request : coverage) {
        coverage_.emplace_back(seriesCount, QJ_LegendCoverage(request.layout, request.boxes, QJ_AxisSide::Bottom,
                                                              QJ_AxisSide::Left, line));
    }
}

void QJ_ReduceSink::Take(const std::vector<double> &x, const std::vector<std::vector<double>> &y)
{
    const std::size_t count = x.size();
    for (Target &target : targets_) {
        for (std::size_t s = 0; s < target.series.size(); ++s) {
            Reduction &reduction = target.series[s];
            const std::vector<double> &ys = y[s];
            const auto keep = [&reduction](const QJ_LinePoint &point) {
                reduction.kept.push_back({point.index, point.dataX, point.dataY});
            };
            for (std::size_t i = 0; i < count; ++i) {
                reduction.reducer.Add({rows_ + i, target.x(x[i]), target.y(ys[i]), x[i], ys[i]}, keep);
            }
        }
    }
    for (std::vector<QJ_LegendCoverage> &counters : coverage_) {
        for (std::size_t s = 0; s < counters.size(); ++s) {
            for (std::size_t i = 0; i < count; ++i) {
                counters[s].Add(x[i], y[s][i]);
            }
        }
    }
    if (rows_ < firstRows_) {
        const std::size_t taken = std::min(count, firstRows_ - rows_);
        for (std::size_t s = 0; s < first_.size(); ++s) {
            for (std::size_t i = 0; i < taken; ++i) {
                first_[s].push_back({rows_ + i, x[i], y[s][i]});
            }
        }
    }
    rows_ += count;
}

void QJ_ReduceSink::Finish()
{
    for (Target &target : targets_) {
        for (Reduction &reduction : target.series) {
            reduction.reducer.Finish([&reduction](const QJ_LinePoint &point) {
                reduction.kept.push_back({point.index, point.dataX, point.dataY});
            });
        }
    }
}

// The points of both lists in row order, each row once.
std::vector<QJ_ReduceSink::Kept> QJ_ReduceSink::Merged(const std::vector<Kept> &a, const std::vector<Kept> &b)
{
    std::vector<Kept> merged;
    merged.reserve(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged),
               [](const Kept &p, const Kept &q) { return p.row < q.row; });
    merged.erase(std::unique(merged.begin(), merged.end(), [](const Kept &p, const Kept &q) { return p.row == q.row; }),
                 merged.end());
    return merged;
}

QJ_SeriesValues QJ_ReduceSink::Values(std::size_t target, std::size_t series, const std::vector<QJ_RowPoint> &extremes,
                                      std::size_t rows) const
{
    const Target &on = targets_[target];
    const std::size_t most = QJ_ReducedPointsPerColumn * on.columns;
    std::vector<Kept> points;
    if (rows <= most) {
        // The figure draws every row, and they are all among the first rows.
        points = first_[series];
    } else {
        std::vector<Kept> extreme;
        for (const QJ_RowPoint &point : extremes) {
            extreme.push_back({point.row, point.x, point.y});
        }
        const std::vector<Kept> &kept = on.series[series].kept;
        points = Merged(kept, extreme);
        // Extremes the reduction left out would be drawn as they are where the figure draws this
        // few points unreduced: with the first rows as well, it reduces them, and its reduction of
        // any rows among which the reduced ones are is the reduction of the whole series.
        if (points.size() > kept.size() && points.size() <= most) {
            points = Merged(points, first_[series]);
        }
    }
    QJ_SeriesValues values;
    values.x.reserve(points.size());
    values.y.reserve(points.size());
    for (const Kept &point : points) {
        values.x.push_back(point.x);
        values.y.push_back(point.y);
    }
    return values;
}

std::vector<long long> QJ_ReduceSink::Covered(std::size_t request) const
{
    std::vector<long long> total;
    for (const QJ_LegendCoverage &counter : coverage_[request]) {
        const std::vector<long long> &covered = counter.Covered();
        total.resize(covered.size(), 0);
        for (std::size_t b = 0; b < covered.size(); ++b) {
            total[b] += covered[b];
        }
    }
    return total;
}
