// Reducing a live snapshot onto pixel columns: each column's run of points is covered by the
// largest whole buckets of the pyramid that lie in it, so a column costs a few buckets per level
// instead of one step per point.
#include <algorithm>
#include <array>
#include <cmath>

#include "qj_divo/figure/live_pyramid.h"
#include "qj_divo/figure/qj_live_series.h"

using qj_live::Bucket;

namespace {

// The sizes of the pyramid's levels as the reduction climbs them: level 0 is a single point,
// levels 1 to chunkLevels the buckets inside a chunk, the levels above those of the directory.
struct Levels {
    const QJ_LiveSnapshot::Shared &shared;

    int Top() const { return qj_live::chunkLevels + static_cast<int>(shared.spans.size()); }

    static int Shift(int level) { return level == 0 ? 0 : qj_live::baseShift + level - 1; }

    // The bucket of level starting at index (aligned to its size, all its points in), or null
    // where the pyramid holds none: the chunks it covers are not all there.
    const Bucket *At(int level, std::uint64_t index) const
    {
        if (level <= qj_live::chunkLevels) {
            const int inChunk = level - 1;
            const std::uint64_t offset = index & (qj_live::chunkPoints - 1);
            return &shared.ChunkOf(index)
                        .buckets[qj_live::LevelOffset(inChunk) + (offset >> (qj_live::baseShift + inChunk))];
        }
        const auto span = static_cast<std::size_t>(level - qj_live::chunkLevels - 1);
        const std::uint64_t k = index >> Shift(level);
        const std::uint64_t first = shared.spanFirst[span];
        if (k < first || k - first >= shared.spans[span].size()) {
            return nullptr;
        }
        return &shared.spans[span][k - first];
    }
};

// The run of one column: its first and last index and the bucket of all its points.
struct Run {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    Bucket all = {};
};

class Reducer {
public:
    Reducer(const QJ_LiveSnapshot::Shared &shared, const QJ_ChartMapping &mapping, std::uint64_t end,
            QJ_ReducedLine &out)
        : shared_(shared), levels_{shared}, mapping_(mapping), columns_(mapping.PlotColumns()), end_(end), out_(out)
    {
    }

    // Reduces the points from first to end_.
    void From(std::uint64_t first)
    {
        std::uint64_t i = first;
        while (i < end_) {
            const double y = shared_.Y(i);
            const double position = mapping_.ColumnPosition(shared_.X(i));
            if (!(position >= 0 && position < columns_ && std::isfinite(y))) {
                Keep(i);
                ++i;
                continue;
            }
            const auto column = static_cast<std::int64_t>(position);
            Run run = {i, i, qj_live::PointBucket(shared_.X(i), y, i)};
            i = Extend(run, i + 1, column);
            Emit(run);
        }
    }

private:
    // Whether the bucket of level at index lies wholly in column with no gap: its last point's
    // column decides, the points before it lying between the run's and that one.
    const Bucket *Fits(int level, std::uint64_t index, std::int64_t column) const
    {
        const std::uint64_t size = std::uint64_t{1} << Levels::Shift(level);
        if (index >= end_ || end_ - index < size) {
            return nullptr;
        }
        const Bucket *bucket = nullptr;
        if (level == 0) {
            point_ = qj_live::PointBucket(shared_.X(index), shared_.Y(index), index);
            bucket = &point_;
        } else {
            bucket = levels_.At(level, index);
        }
        if (bucket == nullptr || bucket->Gap()) {
            return nullptr;
        }
        const double position = mapping_.ColumnPosition(bucket->lastX);
        return position < columns_ && static_cast<std::int64_t>(position) == column ? bucket : nullptr;
    }

    static bool Aligned(int level, std::uint64_t index)
    {
        return (index & ((std::uint64_t{1} << Levels::Shift(level)) - 1)) == 0;
    }

    // Adds to run the points from index on that lie in its column; the index after them.
    std::uint64_t Extend(Run &run, std::uint64_t index, std::int64_t column)
    {
        int level = 0;
        const int top = levels_.Top();
        while (true) {
            const Bucket *bucket = nullptr;
            while (level < top && Aligned(level + 1, index)) {
                const Bucket *above = Fits(level + 1, index, column);
                if (above == nullptr) {
                    break;
                }
                ++level;
                bucket = above;
            }
            while (bucket == nullptr) {
                bucket = Fits(level, index, column);
                if (bucket != nullptr || level == 0) {
                    break;
                }
                --level;
            }
            if (bucket == nullptr) {
                return index;
            }
            run.all = qj_live::Combined(run.all, *bucket);
            index += std::uint64_t{1} << Levels::Shift(level);
            run.last = index - 1;
        }
    }

    void Keep(std::uint64_t index)
    {
        out_.x.push_back(shared_.X(index));
        out_.y.push_back(shared_.Y(index));
    }

    // The first, lowest, highest and last point of the run, in their order, each once.
    void Emit(const Run &run)
    {
        std::array<std::uint64_t, 4> kept = {run.first, run.all.minAt, run.all.maxAt, run.last};
        std::sort(kept.begin(), kept.end());
        const auto unique = std::unique(kept.begin(), kept.end());
        for (auto at = kept.begin(); at != unique; ++at) {
            Keep(*at);
        }
    }

    const QJ_LiveSnapshot::Shared &shared_;
    Levels levels_;
    const QJ_ChartMapping &mapping_;
    double columns_;
    std::uint64_t end_;
    QJ_ReducedLine &out_;
    mutable Bucket point_ = {};
};

}  // namespace

QJ_LiveReduction QJ_LiveSnapshot::Reduce(double xMin, double xMax, int columns, QJ_ReducedLine &out) const
{
    out.x.clear();
    out.y.clear();
    if (columns < 1) {
        return {false, "a reduction needs at least one pixel column"};
    }
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !(xMin < xMax)) {
        return {false, "the view must run from a finite x to a larger finite x"};
    }
    const QJ_ChartMapping mapping = QJ_ColumnMapping(xMin, xMax, columns);
    if (!mapping.Usable()) {
        return {false, "the view is too narrow for its pixel columns to be told apart"};
    }
    if (Count() == 0) {
        return {true, {}};
    }
    const Shared &shared = *shared_;
    // The points QJ_VisibleIndices picks: those in the view and the nearest one on each side.
    const auto search = [&](auto below) {
        std::uint64_t low = start_;
        std::uint64_t high = end_;
        while (low < high) {
            const std::uint64_t middle = low + (high - low) / 2;
            if (below(shared.X(middle))) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    };
    const std::uint64_t inFirst = search([&](double x) { return x < xMin; });
    const std::uint64_t inEnd = search([&](double x) { return !(xMax < x); });
    const std::uint64_t first = inFirst > start_ ? inFirst - 1 : start_;
    const std::uint64_t end = std::min(inEnd + 1, end_);
    out.x.reserve(std::min<std::uint64_t>(end - first, std::uint64_t{4} * static_cast<std::uint64_t>(columns) + 64));
    out.y.reserve(out.x.capacity());
    if (static_cast<double>(end - first) <= static_cast<double>(QJ_ReducedPointsPerColumn) * mapping.PlotColumns()) {
        for (std::uint64_t i = first; i < end; ++i) {
            out.x.push_back(shared.X(i));
            out.y.push_back(shared.Y(i));
        }
        return {true, {}};
    }
    Reducer(shared, mapping, end, out).From(first);
    return {true, {}};
}

QJ_LiveSnapshot::QJ_LiveSnapshot() = default;
QJ_LiveSnapshot::~QJ_LiveSnapshot() = default;
QJ_LiveSnapshot::QJ_LiveSnapshot(const QJ_LiveSnapshot &) = default;
QJ_LiveSnapshot &QJ_LiveSnapshot::operator=(const QJ_LiveSnapshot &) = default;

double QJ_LiveSnapshot::X(std::uint64_t index) const
{
    return index < Count() ? shared_->X(start_ + index) : NAN;
}

double QJ_LiveSnapshot::Y(std::uint64_t index) const
{
    return index < Count() ? shared_->Y(start_ + index) : NAN;
}
