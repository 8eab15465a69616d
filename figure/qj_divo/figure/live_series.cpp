// Appending to a live series: checking a block whole, writing its points into chunks, completing
// buckets as their last points arrive, moving the window and publishing a new directory when a
// chunk fills or leaves the window.
#include <algorithm>
#include <cmath>
#include <string>

#include "qj_divo/figure/live_pyramid.h"
#include "qj_divo/figure/qj_live_series.h"

using qj_live::Bucket;
using qj_live::Chunk;

// What mutex_ guards: Append changes it and Snapshot copies from it under that lock. Points are
// numbered from the first one ever appended, so start and end only grow.
struct QJ_LiveSeries::State {
    QJ_LiveWindow window;
    bool windowUsable = true;
    // Replaced as a whole by Publish and never edited in place, so snapshots can go on holding an
    // older directory.
    std::shared_ptr<const QJ_LiveSnapshot::Shared> shared;
    // The chunk being filled: the last of shared's chunks.
    Chunk *filling = nullptr;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    // Minus infinity lets any finite x be the first point.
    double newestX = -INFINITY;

    // The levels above a chunk over the chunks from firstChunk on whose points are all in.
    static void BuildSpans(QJ_LiveSnapshot::Shared &next, std::uint64_t wholeChunks)
    {
        std::uint64_t size = 2;
        // Stops at the first size that cannot fit between firstChunk and wholeChunks. The zero
        // test ends the loop should the doubling shift the bit out.
        for (int u = 0; (next.firstChunk + size) <= wholeChunks && size != 0; ++u, size <<= 1) {
            // Rounded up, while last is rounded down, so each bucket covers only chunks that are
            // held and full. With firstChunk 1, 5 whole chunks and size 2, first is 1 and last is
            // 2: one bucket, over chunks 2 and 3.
            const std::uint64_t first = (next.firstChunk + size - 1) / size;
            const std::uint64_t last = wholeChunks / size;
            std::vector<Bucket> level;
            level.reserve(last > first ? last - first : 0);
            for (std::uint64_t k = first; k < last; ++k) {
                // Each half: a chunk's top bucket at the first level, else the level below's bucket.
                const std::uint64_t left = k * 2;
                const auto half = [&](std::uint64_t at) -> const Bucket & {
                    if (u == 0) {
                        // The last bucket of a chunk is its top level, covering all its points; it
                        // is written when the chunk's last point arrives, so only whole chunks may
                        // be asked for.
                        return next.chunks[at - next.firstChunk]->buckets[qj_live::chunkBuckets - 1];
                    }
                    return next.spans[u - 1][at - next.spanFirst[u - 1]];
                };
                level.push_back(qj_live::Combined(half(left), half(left + 1)));
            }
            // Pushed even when empty, because spans and spanFirst are indexed by the level number.
            next.spans.push_back(std::move(level));
            next.spanFirst.push_back(first);
        }
    }

    // A new directory: the chunks from the window's start on, a fresh chunk when the last is
    // full, and the levels above them.
    void Publish()
    {
        auto next = std::make_shared<QJ_LiveSnapshot::Shared>();
        next->firstChunk = start >> qj_live::chunkShift;
        // One more than the number of full chunks, so there is a chunk to fill even when end lies
        // exactly on a boundary: at 65536 points chunk 0 is full and chunk 1 is needed.
        const std::uint64_t chunksNeeded = (end >> qj_live::chunkShift) + 1;
        const QJ_LiveSnapshot::Shared &now = *shared;
        for (std::uint64_t k = next->firstChunk; k < chunksNeeded; ++k) {
            // Chunks already held are shared, not copied; those before the window are left out and
            // are freed once no snapshot holds them.
            const bool held = k >= now.firstChunk && k - now.firstChunk < now.chunks.size();
            next->chunks.push_back(held ? now.chunks[k - now.firstChunk] : std::make_shared<Chunk>());
        }
        BuildSpans(*next, end >> qj_live::chunkShift);
        filling = next->chunks.back().get();
        shared = std::move(next);
    }

    // Writes one point (already checked), completing the buckets it ends.
    void Write(double x, double y)
    {
        const std::uint64_t at = end & (qj_live::chunkPoints - 1);
        filling->x[at] = x;
        filling->y[at] = y;
        ++end;
        newestX = x;
        const std::uint64_t written = at + 1;
        // Every 32nd point ends one of the finest buckets. Its points are combined from the oldest
        // on, so that a tie keeps the first occurrence.
        if ((written & ((std::uint64_t{1} << qj_live::baseShift) - 1)) == 0) {
            const std::uint64_t from = written - (std::uint64_t{1} << qj_live::baseShift);
            // from counts within the chunk, base from the first point ever; buckets store the
            // latter.
            const std::uint64_t base = end - (std::uint64_t{1} << qj_live::baseShift);
            Bucket bucket = qj_live::PointBucket(filling->x[from], filling->y[from], base);
            for (std::uint64_t i = 1; i < (std::uint64_t{1} << qj_live::baseShift); ++i) {
                bucket = qj_live::Combined(bucket,
                                           qj_live::PointBucket(filling->x[from + i], filling->y[from + i], base + i));
            }
            filling->buckets[from >> qj_live::baseShift] = bucket;
            for (int level = 1; level < qj_live::chunkLevels; ++level) {
                const int shift = qj_live::baseShift + level;
                // A bucket can only end here if the one below it does, so the first level that
                // does not end stops the climb. At 128 written points the buckets of 64 and 128
                // are completed and the one of 256 is not.
                if ((written & ((std::uint64_t{1} << shift) - 1)) != 0) {
                    break;
                }
                const std::uint64_t index = (written >> shift) - 1;
                const Bucket *below = filling->buckets.get() + qj_live::LevelOffset(level - 1);
                // The two halves were completed earlier, the second one just now on the level
                // below.
                filling->buckets[qj_live::LevelOffset(level) + index] =
                    qj_live::Combined(below[index * 2], below[index * 2 + 1]);
            }
        }
        // Must come before Publish, which takes the new directory's first chunk from start.
        MoveWindow();
        const bool chunkFull = written == qj_live::chunkPoints;
        // A full chunk needs a successor before the next Write, and a chunk wholly behind the
        // window can be let go. Otherwise the directory stays as it is and only end and start
        // move.
        if (chunkFull || (start >> qj_live::chunkShift) > shared->firstChunk) {
            Publish();
        }
    }

    void MoveWindow()
    {
        if (window.kind == QJ_LiveWindowKind::LastPoints) {
            // min keeps the unsigned subtraction from wrapping while fewer than count points are
            // in: with 3 points and a count of 10 start stays 0.
            start = std::max(start, end - std::min(end, window.count));
        } else if (window.kind == QJ_LiveWindowKind::LastSpan) {
            const double oldest = newestX - window.span;
            // x never decreases, so the points to drop are all at the front. As the span is not
            // negative, the newest point itself is never dropped.
            while (start < end && shared->X(start) < oldest) {
                ++start;
            }
        }
    }
};

namespace {

QJ_LiveAppend Refused(QJ_LiveRefusal refusal, std::size_t index, std::string error)
{
    return {false, refusal, index, std::move(error)};
}

}  // namespace

QJ_LiveSeries::QJ_LiveSeries(QJ_LiveWindow window) : state_(std::make_unique<State>())
{
    state_->window = window;
    // An unusable window is only noted here; Append refuses its blocks. A span of 0 is usable and
    // keeps the points that share the newest x.
    state_->windowUsable = window.kind == QJ_LiveWindowKind::All ||
                           (window.kind == QJ_LiveWindowKind::LastPoints && window.count > 0) ||
                           (window.kind == QJ_LiveWindowKind::LastSpan && !std::isnan(window.span) && window.span >= 0);
    auto first = std::make_shared<QJ_LiveSnapshot::Shared>();
    // Write and Publish rely on there being a chunk to fill from the start.
    first->chunks.push_back(std::make_shared<Chunk>());
    state_->filling = first->chunks.back().get();
    state_->shared = std::move(first);
}

QJ_LiveSeries::~QJ_LiveSeries() = default;

QJ_LiveAppend QJ_LiveSeries::Append(double x, double y)
{
    return Append(std::span<const double>(&x, 1), std::span<const double>(&y, 1));
}

// Takes a block whole or not at all: every x is checked before the first point is written, so a
// refusal leaves the series unchanged. y is not checked, since a y that is not finite is stored as
// a gap. An empty block succeeds and adds nothing.
QJ_LiveAppend QJ_LiveSeries::Append(std::span<const double> xs, std::span<const double> ys)
{
    if (xs.size() != ys.size()) {
        return Refused(QJ_LiveRefusal::LengthMismatch, 0,
                       "a block of " + std::to_string(xs.size()) + " x values and " + std::to_string(ys.size()) +
                           " y values: each point needs both");
    }
    const std::lock_guard lock(mutex_);
    State &state = *state_;
    if (!state.windowUsable) {
        return Refused(QJ_LiveRefusal::UnusableWindow, 0,
                       state.window.kind == QJ_LiveWindowKind::LastPoints
                           ? "the series' window keeps no points"
                           : "the series' window spans a negative range or one that is not a number");
    }
    // Starts from the newest stored x, so the order holds across blocks as well as within one.
    // Equal x values are accepted.
    double previous = state.newestX;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i])) {
            return Refused(QJ_LiveRefusal::NotFinite, i,
                           "point " + std::to_string(i) + " has an x that is not a finite number");
        }
        if (xs[i] < previous) {
            return Refused(QJ_LiveRefusal::Decreasing, i,
                           "point " + std::to_string(i) + " has an x below the x before it: x must not decrease");
        }
        previous = xs[i];
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        state.Write(xs[i], ys[i]);
    }
    return {true, QJ_LiveRefusal::None, 0, {}};
}

// Costs the same however many points there are: it shares the directory and copies two indices.
// One lock covers all three, so that the indices match the directory; later points go into the
// same chunks, beyond the snapshot's end.
QJ_LiveSnapshot QJ_LiveSeries::Snapshot() const
{
    QJ_LiveSnapshot snapshot;
    const std::lock_guard lock(mutex_);
    snapshot.shared_ = state_->shared;
    snapshot.start_ = state_->start;
    snapshot.end_ = state_->end;
    return snapshot;
}
