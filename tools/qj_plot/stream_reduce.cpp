/*
 * Sets up one reduction per layout and series and one coverage counter per request and series,
 * feeds them from blocks of row batches in Take, and hands the results out through Values and
 * Covered. Take does the per-batch work on several threads, each writing to storage of its own
 * batch, then joins the pieces on the calling thread in batch order, so thread timing does not
 * affect the result. rows_ numbers the rows across all calls, and these numbers order the kept
 * points and single out duplicates when lists are merged. Finish has to run after the last Take
 * and before Values, which reads the finished lists.
 */
#include "stream_reduce.h"

#include <algorithm>

#include "stream_threads.h"

QJ_ReduceSink::QJ_ReduceSink(const std::vector<QJ_FigureLayout> &targets, std::vector<QJ_CoverageBoxes> coverage,
                             std::size_t seriesCount, bool line, bool markers)
    : line_(line), markers_(markers), first_(seriesCount)
{
    for (const QJ_FigureLayout &layout : targets) {
        const QJ_ChartMapping mapping = QJ_FigureChartMapping(layout, QJ_AxisSide::Bottom, QJ_AxisSide::Left);
        // A negative width counts as 0 columns: cast to std::size_t without the clamp, it would
        // become a huge number.
        Target target{mapping,
                      mapping,
                      layout.plot,
                      static_cast<std::size_t>(std::max(layout.plot.Width(), 0)),
                      QJ_FigureChartUnitsOf(layout, QJ_AxisSide::Bottom),
                      QJ_FigureChartUnitsOf(layout, QJ_AxisSide::Left),
                      {}};
        target.series.assign(seriesCount, Reduction{QJ_LineReducer(mapping), {}, {}, {}});
        if (markers) {
            const std::size_t pixels = static_cast<std::size_t>(std::max(layout.plot.Width(), 0)) *
                                       static_cast<std::size_t>(std::max(layout.plot.Height(), 0));
            for (Reduction &reduction : target.series) {
                reduction.lastAtPixel.assign(pixels, Kept{kNoRow, 0, 0});
            }
        }
        // A series of more rows than this is one the figure reduces.
        firstRows_ = std::max(firstRows_, QJ_ReducedPointsPerColumn * target.columns + 1);
        targets_.push_back(std::move(target));
    }
    for (QJ_CoverageBoxes &request : coverage) {
        // Coverage is kept in two places that Covered adds up: plain sums here, starting at 0 for
        // each box, and the counters below, which also carry the state from one Take to the next.
        covered_.emplace_back(request.boxes.size(), 0);
        coverage_.emplace_back(seriesCount, QJ_LegendCoverage(request.layout, request.boxes, QJ_AxisSide::Bottom,
                                                              QJ_AxisSide::Left, line));
    }
}

// Uses a reducer of its own rather than the series' running one, which lets batches be reduced at
// the same time. Take later feeds the points kept here through the running reducer.
void QJ_ReduceSink::ReduceBatch(const Target &target, const std::vector<double> &x, const std::vector<double> &y,
                                std::size_t first, std::vector<QJ_LinePoint> &kept) const
{
    kept.clear();
    QJ_LineReducer reducer(target.mapping);
    const auto keep = [&kept](const QJ_LinePoint &point) { kept.push_back(point); };
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The index is the row's number in the whole table, not in the batch: with first 5000, i =
        // 3 gives 5003. Both the pixel position and the data values travel along, since the second
        // reduction needs the former and the figure is handed the latter.
        reducer.Add({first + i, target.x(x[i]), target.y(y[i]), x[i], y[i]}, keep);
    }
    // Passes on what the reducer still holds at the end of the batch; it must come after the last
    // Add.
    reducer.Finish(keep);
}

// Counts the per-pixel slots only, not the points beyond the plot. Static, so a caller can ask
// before making a sink: an 800 by 600 plot with 2 series takes 960000 slots.
std::size_t QJ_ReduceSink::MarkerBytes(const std::vector<QJ_FigureLayout> &targets, std::size_t seriesCount)
{
    std::size_t pixels = 0;
    for (const QJ_FigureLayout &layout : targets) {
        pixels += static_cast<std::size_t>(std::max(layout.plot.Width(), 0)) *
                  static_cast<std::size_t>(std::max(layout.plot.Height(), 0));
    }
    return pixels * seriesCount * sizeof(Kept);
}

void QJ_ReduceSink::KeepMarkers(Target &target, Reduction &reduction, const std::vector<double> &x,
                                const std::vector<double> &y, std::size_t first) const
{
    const QJ_Rect plot = target.plot;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double cx = target.x(x[i]);
        const double cy = target.y(y[i]);
        // A marker is drawn where both values are finite, at the pixel the chart maps it to.
        if (!QJ_ChartMapping::Present(cx, cy)) {
            continue;
        }
        // The pixel comes from the same units and mapping as the line points, so slots match
        // positions in this layout only.
        const int column = target.pointMapping.Column(cx);
        const int row = target.pointMapping.Row(cy);
        const Kept point{first + i, x[i], y[i]};
        if (column < plot.left || column >= plot.right || row < plot.top || row >= plot.bottom) {
            // A pixel outside the plot has no slot, so these points are all kept, none replacing
            // another. They arrive in row order, which Merged relies on.
            reduction.beyond.push_back(point);
            continue;
        }
        // Slots run row by row from the plot's top left corner: with left 10, top 5 and width 100,
        // the pixel at column 12, row 7 has slot 2 * 100 + 2 = 202.
        const std::size_t at = static_cast<std::size_t>(row - plot.top) * static_cast<std::size_t>(plot.Width()) +
                               static_cast<std::size_t>(column - plot.left);
        // Overwriting keeps the latest row, which holds only because batches are passed here in
        // table order.
        reduction.lastAtPixel[at] = point;
    }
}

std::vector<QJ_ReduceSink::Kept> QJ_ReduceSink::MarkerPoints(const Reduction &reduction)
{
    std::vector<Kept> points;
    for (const Kept &point : reduction.lastAtPixel) {
        if (point.row != kNoRow) {
            points.push_back(point);
        }
    }
    // The slots are in pixel order, while Merged needs both lists sorted by row.
    std::sort(points.begin(), points.end(), [](const Kept &a, const Kept &b) { return a.row < b.row; });
    return Merged(points, reduction.beyond);
}

// Reads rows_ as the number of rows before this batch, so Take must call it before adding the
// batch's size.
void QJ_ReduceSink::KeepFirstRows(const QJ_CsvRows &batch)
{
    const std::size_t count = batch.x->size();
    if (rows_ >= firstRows_) {
        return;
    }
    // The batch that crosses the limit is cut: with firstRows_ 1000, rows_ 900 and a batch of 250
    // rows, 100 are taken, numbered 900 to 999.
    const std::size_t taken = std::min(count, firstRows_ - rows_);
    for (std::size_t s = 0; s < first_.size(); ++s) {
        for (std::size_t i = 0; i < taken; ++i) {
            first_[s].push_back({rows_ + i, (*batch.x)[i], (*batch.y)[s][i]});
        }
    }
}

void QJ_ReduceSink::Take(std::span<const QJ_CsvRows> batches)
{
    std::vector<std::size_t> firsts;
    for (const QJ_CsvRows &batch : batches) {
        // Row numbers are settled before the threads start, so no batch has to wait for the sizes
        // of those before it.
        firsts.push_back(rows_);
        KeepFirstRows(batch);
        rows_ += batch.x->size();
    }
    const std::size_t seriesCount = first_.size();
    // Per batch, per target and series: the points its own reduction keeps.
    std::vector<std::vector<std::vector<QJ_LinePoint>>> reduced(
        batches.size(), std::vector<std::vector<QJ_LinePoint>>(targets_.size() * seriesCount));
    // The nearest batch before each that has rows, where its counters go on from.
    std::vector<std::ptrdiff_t> before(batches.size(), -1);
    for (std::size_t b = 1; b < batches.size(); ++b) {
        // Empty batches are skipped over: if batch 1 is empty and batch 0 is not, batch 2 goes on
        // from batch 0. It stays -1 when no earlier batch of this call has rows.
        before[b] = !batches[b - 1].x->empty() ? static_cast<std::ptrdiff_t>(b - 1) : before[b - 1];
    }
    // The batches after the first count on counters of their own, going on from the row before
    // them; the first goes on with the counters of the rows before it.
    std::vector<std::vector<std::vector<QJ_LegendCoverage>>> counters(batches.size());
    for (std::size_t b = 1; b < batches.size(); ++b) {
        for (std::size_t r = 0; r < coverage_.size(); ++r) {
            counters[b].emplace_back();
            for (std::size_t s = 0; s < seriesCount; ++s) {
                // Taken before the threads start, because batch 0 then changes coverage_ itself.
                // Where before is -1, the counter keeps the state it gets here from earlier calls.
                QJ_LegendCoverage counter = coverage_[r][s].Continued();
                if (before[b] >= 0) {
                    const QJ_CsvRows &rows = batches[static_cast<std::size_t>(before[b])];
                    counter.Follow(rows.x->back(), (*rows.y)[s].back());
                }
                counters[b][r].push_back(std::move(counter));
            }
        }
    }
    // Each thread writes only to reduced[b] and to its own counters, and only reads the targets,
    // so no lock is needed. The call returns after all threads have been joined, so the steps
    // below see finished results.
    QJ_EachPieceAtOnce(batches.size(), [&](std::size_t b) {
        const QJ_CsvRows &batch = batches[b];
        for (std::size_t t = 0; t < targets_.size(); ++t) {
            for (std::size_t s = 0; s < seriesCount; ++s) {
                ReduceBatch(targets_[t], *batch.x, (*batch.y)[s], firsts[b], reduced[b][t * seriesCount + s]);
            }
        }
        for (std::size_t r = 0; r < coverage_.size(); ++r) {
            for (std::size_t s = 0; s < seriesCount; ++s) {
                QJ_LegendCoverage &counter = b == 0 ? coverage_[r][s] : counters[b][r][s];
                const std::vector<double> &y = (*batch.y)[s];
                for (std::size_t i = 0; i < y.size(); ++i) {
                    counter.Add((*batch.x)[i], y[i]);
                }
            }
        }
    });
    // The counters go on from the last row.
    const std::ptrdiff_t last = batches.empty()              ? -1
                                : !batches.back().x->empty() ? static_cast<std::ptrdiff_t>(batches.size() - 1)
                                                             : before.back();
    for (std::size_t r = 0; r < coverage_.size(); ++r) {
        for (std::size_t s = 0; s < seriesCount; ++s) {
            for (std::size_t b = 1; b < batches.size(); ++b) {
                // Starts at batch 1: what batch 0 covered is already in coverage_, and adding it
                // here would count it twice.
                const std::vector<long long> &found = counters[b][r][s].Covered();
                for (std::size_t box = 0; box < found.size(); ++box) {
                    covered_[r][box] += found[box];
                }
            }
            // At 0 the counter in coverage_ has itself taken the last row, and at -1 there were no
            // rows. Otherwise it stopped at batch 0 and must be moved on, or the next call would
            // join its first row to the wrong one.
            if (last > 0) {
                const QJ_CsvRows &rows = batches[static_cast<std::size_t>(last)];
                coverage_[r][s].Follow(rows.x->back(), (*rows.y)[s].back());
            }
        }
    }
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        for (std::size_t s = 0; s < seriesCount; ++s) {
            Reduction &reduction = targets_[t].series[s];
            const auto keep = [&reduction](const QJ_LinePoint &point) {
                reduction.kept.push_back({point.index, point.dataX, point.dataY});
            };
            // The batches go in by index, so the running reducer sees rising row numbers, as it
            // would from one pass over the rows.
            for (const std::vector<std::vector<QJ_LinePoint>> &batch : reduced) {
                for (const QJ_LinePoint &point : batch[t * seriesCount + s]) {
                    reduction.reducer.Add(point, keep);
                }
            }
            // Markers are placed here and not on the threads, because all batches share one slot
            // per pixel and the later row has to win.
            for (std::size_t b = 0; markers_ && b < batches.size(); ++b) {
                KeepMarkers(targets_[t], reduction, *batches[b].x, (*batches[b].y)[s], firsts[b]);
            }
        }
    }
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
    // std::merge needs both inputs sorted by row. Equal rows end up next to each other, which is
    // what lets std::unique drop the repeats.
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged),
               [](const Kept &p, const Kept &q) { return p.row < q.row; });
    merged.erase(std::unique(merged.begin(), merged.end(), [](const Kept &p, const Kept &q) { return p.row == q.row; }),
                 merged.end());
    return merged;
}

// The extremes have to come in row order, since they are merged by row, and rows must be the
// series' full row count, as it decides whether the first rows are the whole series.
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
        const Reduction &reduction = on.series[series];
        const std::vector<Kept> &kept = reduction.kept;
        // Without lines the reduced points are left out, and the extremes alone keep the extents.
        points = line_ ? Merged(kept, extreme) : extreme;
        // Markers: the last at each pixel, in row order, draw what every marker draws when aliased.
        if (markers_) {
            points = Merged(points, MarkerPoints(reduction));
        }
        // Extremes the reduction left out would be drawn as they are where the figure draws this
        // few points unreduced: with the first rows as well, it reduces them, and its reduction of
        // any rows among which the reduced ones are is the reduction of the whole series.
        if (line_ && points.size() > kept.size() && points.size() <= most) {
            // rows is above most here, so first_ holds at least most + 1 rows and the merged list
            // passes the limit. With most 400, 300 kept points and 2 added extremes give 302,
            // which would be drawn unreduced; with the first rows there are at least 401.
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
    // Begins with the sums from the later batches of each call, then adds each series' counter.
    // With no series, the zeros set up in the constructor are returned.
    std::vector<long long> total = covered_[request];
    for (const QJ_LegendCoverage &counter : coverage_[request]) {
        const std::vector<long long> &covered = counter.Covered();
        total.resize(covered.size(), 0);
        for (std::size_t b = 0; b < covered.size(); ++b) {
            total[b] += covered[b];
        }
    }
    return total;
}
