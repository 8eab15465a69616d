// The storage of a live series: fixed chunks of points, each with the levels of its pyramid, and
// the immutable directory of the chunks a snapshot shares, with the levels that span chunks.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "qj_divo/figure/qj_live_series.h"

namespace qj_live {

// A chunk holds 2^chunkShift points; the pyramid's finest buckets hold 2^baseShift points and each
// level above holds twice as many, up to the whole chunk; the directory's levels go on doubling.
inline constexpr int chunkShift = 16;
inline constexpr std::uint64_t chunkPoints = std::uint64_t{1} << chunkShift;
inline constexpr int baseShift = 5;
// The levels inside a chunk: buckets of 2^5 to 2^16 points.
inline constexpr int chunkLevels = chunkShift - baseShift + 1;
// All of a chunk's buckets, the finest level first.
inline constexpr std::uint64_t chunkBuckets = (chunkPoints >> (baseShift - 1)) - 1;

// The lowest and highest y of consecutive points, each with the index (absolute: counted from the
// series' first point ever) of its first occurrence, and the x of the last point, which tells the
// reduction the bucket's last pixel column without a read of the points; a bucket holding a gap
// (a y that is not finite) has a NaN min and never stands for its points.
struct Bucket {
    double min;
    double max;
    double lastX;
    std::uint64_t minAt;
    std::uint64_t maxAt;

    bool Gap() const { return std::isnan(min); }
};

inline Bucket PointBucket(double x, double y, std::uint64_t at)
{
    return {std::isfinite(y) ? y : NAN, y, x, at, at};
}

// The bucket of left followed by right: the first lowest and the first highest are kept.
inline Bucket Combined(const Bucket &left, const Bucket &right)
{
    Bucket both = left;
    both.lastX = right.lastX;
    if (left.Gap() || right.Gap()) {
        both.min = NAN;
        return both;
    }
    if (right.min < left.min) {
        both.min = right.min;
        both.minAt = right.minAt;
    }
    if (right.max > left.max) {
        both.max = right.max;
        both.maxAt = right.maxAt;
    }
    return both;
}

// Where level (0 = buckets of 2^baseShift points) starts among a chunk's buckets.
constexpr std::uint64_t LevelOffset(int level)
{
    return (chunkBuckets + 1) - ((chunkBuckets + 1) >> level);
}

// Points are written once, before the count that covers them is published under the series'
// lock; buckets likewise, once their last point is in. Readers read only below their count, so
// a chunk is shared between the writer and snapshots without further locking.
struct Chunk {
    std::unique_ptr<double[]> x = std::make_unique_for_overwrite<double[]>(chunkPoints);
    std::unique_ptr<double[]> y = std::make_unique_for_overwrite<double[]>(chunkPoints);
    std::unique_ptr<Bucket[]> buckets = std::make_unique_for_overwrite<Bucket[]>(chunkBuckets);
};

}  // namespace qj_live

// What a snapshot shares: the chunks from firstChunk on (absolute chunk numbers), and the levels
// above a chunk, each over the whole chunks it covers. Never changed once published.
struct QJ_LiveSnapshot::Shared {
    std::uint64_t firstChunk = 0;
    std::vector<std::shared_ptr<qj_live::Chunk>> chunks;
    // spans[u] holds buckets of 2^(u + 1) chunks: bucket k covers the chunks from (spanFirst[u] + k)
    // · 2^(u + 1) on.
    std::vector<std::vector<qj_live::Bucket>> spans;
    std::vector<std::uint64_t> spanFirst;

    const qj_live::Chunk &ChunkOf(std::uint64_t index) const
    {
        return *chunks[(index >> qj_live::chunkShift) - firstChunk];
    }
    double X(std::uint64_t index) const { return ChunkOf(index).x[index & (qj_live::chunkPoints - 1)]; }
    double Y(std::uint64_t index) const { return ChunkOf(index).y[index & (qj_live::chunkPoints - 1)]; }
};
