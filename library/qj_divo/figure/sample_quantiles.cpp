// Quantiles by counting into fine bins and selecting within the bins that hold the ranks: the fine
// bin of a value is a monotone function of it, so every value of a lower bin is below every value of
// a higher one and a rank's value lies among the values of its own bin.
#include "qj_divo/figure/sample_quantiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qj_figure {

namespace {

// 4096 counts fit in the first-level cache; a bin holds about n / 4096 values of a smooth sample.
constexpr std::size_t kFineBins = std::size_t{1} << 12;

// The fine bin of a finite value of the range: the halves keep the difference of the ends finite
// for ranges wider than the largest double; a scale that overflows (a range of a few subnormal
// steps) still maps monotonically, the least value to bin 0.
class FineBin {
public:
    explicit FineBin(const FiniteRange &range) : lowHalf_(range.low * 0.5)
    {
        const double span = range.high * 0.5 - lowHalf_;
        scale_ = span > 0 ? static_cast<double>(kFineBins) / span : 0;
    }
    std::size_t operator()(double value) const
    {
        // Clamped without branches; NaN (0 × inf at the least value) becomes 0.
        const double position = std::min(std::max(0.0, (value * 0.5 - lowHalf_) * scale_), kLastBin);
        return static_cast<std::size_t>(position);
    }

private:
    static constexpr double kLastBin = static_cast<double>(kFineBins - 1);
    double lowHalf_;
    double scale_ = 0;
};

// Visits the finite values: those within the range (NaN and ±inf lie outside every finite range).
template <typename Visit>
void ForEachFinite(SampleSpans samples, const FiniteRange &range, Visit &&visit)
{
    const double low = range.low;
    const double high = range.high;
    for (const std::span<const double> sample : samples) {
        for (const double value : sample) {
            if (value >= low && value <= high) visit(value);
        }
    }
}

struct RankPosition {
    std::int64_t low = 0;  // the rank below h
    double fraction = 0;   // h - low
};

RankPosition Type7Position(std::int64_t count, double probability)
{
    const double h = static_cast<double>(count - 1) * std::clamp(probability, 0.0, 1.0);
    const auto low = std::min(static_cast<std::int64_t>(h), count - 1);
    return {low, h - static_cast<double>(low)};
}

}  // namespace

FiniteRange RangeOfFinite(SampleSpans samples)
{
    // Four running extremes, so that each comparison waits on one made four values before; the
    // finite test is a comparison too (NaN and ±inf fail it), taken without a branch.
    constexpr std::size_t kLanes = 4;
    constexpr double kLargest = std::numeric_limits<double>::max();
    std::array<double, kLanes> lows;
    std::array<double, kLanes> highs;
    lows.fill(INFINITY);
    highs.fill(-INFINITY);
    std::int64_t finite = 0;
    std::int64_t all = 0;
    const auto take = [&](std::size_t lane, double value) {
        const bool isFinite = std::fabs(value) <= kLargest;
        finite += isFinite ? 1 : 0;
        lows[lane] = isFinite && value < lows[lane] ? value : lows[lane];
        highs[lane] = isFinite && value > highs[lane] ? value : highs[lane];
    };
    for (const std::span<const double> sample : samples) {
        all += static_cast<std::int64_t>(sample.size());
        std::size_t i = 0;
        for (; i + kLanes <= sample.size(); i += kLanes) {
            for (std::size_t lane = 0; lane < kLanes; ++lane) take(lane, sample[i + lane]);
        }
        for (; i < sample.size(); ++i) take(0, sample[i]);
    }
    FiniteRange range;
    range.count = finite;
    range.notFinite = all - finite;
    if (finite > 0) {
        range.low = *std::min_element(lows.begin(), lows.end());
        range.high = *std::max_element(highs.begin(), highs.end());
    }
    return range;
}

std::vector<double> Type7Quantiles(SampleSpans samples, const FiniteRange &range, std::span<const double> probabilities)
{
    const std::int64_t count = range.count;
    std::vector<double> quantiles(probabilities.size(), range.low);
    if (count <= 0) return quantiles;

    // The ranks asked for, in order.
    std::vector<std::int64_t> ranks;
    ranks.reserve(probabilities.size() * 2);
    for (const double probability : probabilities) {
        const RankPosition position = Type7Position(count, probability);
        ranks.push_back(position.low);
        ranks.push_back(std::min(position.low + 1, count - 1));
    }
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());

    const FineBin fineBin(range);
    std::vector<std::int64_t> binCounts(kFineBins, 0);
    ForEachFinite(samples, range, [&](double value) { ++binCounts[fineBin(value)]; });

    // Mark the bins holding a rank, and where each marked bin's values start among the picked ones.
    std::vector<std::int64_t> binStart(kFineBins, 0);
    std::vector<std::int64_t> pickedStart(kFineBins, -1);
    std::int64_t before = 0;
    std::int64_t picked = 0;
    std::size_t nextRank = 0;
    for (std::size_t bin = 0; bin < kFineBins; ++bin) {
        binStart[bin] = before;
        before += binCounts[bin];
        if (nextRank < ranks.size() && ranks[nextRank] < before) {
            pickedStart[bin] = picked;
            picked += binCounts[bin];
            while (nextRank < ranks.size() && ranks[nextRank] < before) ++nextRank;
        }
    }
    std::vector<unsigned char> marked(kFineBins, 0);
    for (std::size_t bin = 0; bin < kFineBins; ++bin) marked[bin] = pickedStart[bin] >= 0 ? 1 : 0;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(picked));
    ForEachFinite(samples, range, [&](double value) {
        if (marked[fineBin(value)] != 0) values.push_back(value);
    });

    // Each rank's offset among the picked values; selections on the part above the previous one.
    std::vector<double> rankValues(ranks.size());
    auto unsorted = values.begin();
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // The last bin starting at or below the rank; an empty bin shares its start with the next.
        const auto holder = static_cast<std::size_t>(std::upper_bound(binStart.begin(), binStart.end(), ranks[i]) -
                                                     binStart.begin() - 1);
        const auto offset = values.begin() + (pickedStart[holder] + (ranks[i] - binStart[holder]));
        if (offset >= unsorted) {
            std::nth_element(unsorted, offset, values.end());
            unsorted = offset + 1;
        }
        rankValues[i] = *offset;
    }
    const auto valueOfRank = [&](std::int64_t rank) {
        return rankValues[static_cast<std::size_t>(std::lower_bound(ranks.begin(), ranks.end(), rank) - ranks.begin())];
    };
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        const RankPosition position = Type7Position(count, probabilities[i]);
        const double low = valueOfRank(position.low);
        const double high = valueOfRank(std::min(position.low + 1, count - 1));
        quantiles[i] = position.fraction == 0 ? low : std::lerp(low, high, position.fraction);
    }
    return quantiles;
}

double StandardDeviation(SampleSpans samples, const FiniteRange &range)
{
    if (range.count < 2) return 0;
    // The scale brings the largest magnitude near 1 (at most 2^1021 up, for subnormal samples).
    constexpr int kLeastExponent = -1021;
    int exponent = 0;
    std::frexp(std::max(std::fabs(range.low), std::fabs(range.high)), &exponent);
    exponent = std::max(exponent, kLeastExponent);
    const double factor = std::ldexp(1.0, -exponent);
    const auto scaled = [factor](double value) { return value * factor; };
    double sum = 0;
    ForEachFinite(samples, range, [&](double value) { sum += scaled(value); });
    const double mean = sum / static_cast<double>(range.count);
    double squares = 0;
    ForEachFinite(samples, range, [&](double value) {
        const double deviation = scaled(value) - mean;
        squares += deviation * deviation;
    });
    return std::ldexp(std::sqrt(squares / static_cast<double>(range.count - 1)), exponent);
}

}  // namespace qj_figure
