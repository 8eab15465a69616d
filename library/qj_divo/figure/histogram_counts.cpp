// Counting samples into bins: one pass per sample. Equal-width bins find a value's bin by
// arithmetic and settle it against the edges themselves, so both ways bin a value alike; other
// bins are found by a binary search narrowed by arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "qj_divo/figure/histogram_samples.h"
#include "qj_divo/figure/qj_histogram.h"

namespace {

QJ_Histogram Failure(std::string error)
{
    QJ_Histogram histogram;
    histogram.error = std::move(error);
    return histogram;
}

// The bin of a finite value within [edges.front(), edges.back()] of equal-width bins, by arithmetic
// settled against the edges. Halves keep the difference finite for bins wider than half the largest
// double.
class EqualWidthBin {
public:
    explicit EqualWidthBin(const std::vector<double> &edges)
        : edges_(edges),
          firstHalf_(edges.front() * 0.5),
          scale_(1 / (edges[1] * 0.5 - firstHalf_)),
          last_(edges.size() - 2)
    {
        // The rounding of a position, in bins: of the value and the first edge relative to the width,
        // of the edges themselves, and of the products; far above it, and settling every value
        // where it is large.
        constexpr double kRoundings = 64;
        const double magnitude = std::max(std::fabs(edges.front()), std::fabs(edges.back())) * 0.5 * scale_;
        tolerance_ = kRoundings * std::numeric_limits<double>::epsilon() * (magnitude + static_cast<double>(last_) + 1);
        if (!(tolerance_ < kLargestTolerance)) tolerance_ = 1;
    }
    // False for bins so narrow (a few subnormal steps) that their scale overflows.
    bool Usable() const { return std::isfinite(scale_); }
    std::size_t operator()(double value) const
    {
        // Not negative, as value >= edges.front() and the edges rise; far beyond the bin count only
        // where the caller's equal-width bins are not equal.
        const double position = (value * 0.5 - firstHalf_) * scale_;
        std::size_t bin = static_cast<std::size_t>(std::min(position, static_cast<double>(last_)));
        // Only a value within rounding of an edge may be put in the wrong bin: it is settled
        // against the edges themselves.
        const double fraction = position - static_cast<double>(bin);
        if (fraction < tolerance_ || fraction > 1 - tolerance_) {
            while (bin > 0 && value < edges_[bin]) --bin;
            while (bin < last_ && value >= edges_[bin + 1]) ++bin;
        }
        return bin;
    }

private:
    static constexpr double kLargestTolerance = 0.25;

    const std::vector<double> &edges_;
    double firstHalf_;
    double scale_;
    std::size_t last_;
    double tolerance_ = 1;
};

// The bin of a finite value within the edges by binary search, among the few bins of the cells of
// an even grid over the edges that the value falls near (four cells a bin): the search runs over
// one or two bins where the edges are about even, and over more only where they crowd.
class CellSearchedBin {
public:
    explicit CellSearchedBin(const std::vector<double> &edges)
        : edges_(edges),
          bins_(edges.size() - 1),
          cells_(std::min(kCellsPerBin * bins_, kMostCells)),
          firstHalf_(edges.front() * 0.5),
          scale_(static_cast<double>(cells_) / (edges.back() * 0.5 - firstHalf_))
    {
        if (!std::isfinite(scale_)) return;
        // The bin holding each cell's lower side, and the top edge for the last cell's upper side.
        cellBins_.resize(cells_ + 1);
        const double lastHalf = edges.back() * 0.5;
        for (std::size_t cell = 0; cell <= cells_; ++cell) {
            const double side =
                2 * std::lerp(firstHalf_, lastHalf, static_cast<double>(cell) / static_cast<double>(cells_));
            cellBins_[cell] = static_cast<std::uint32_t>(Search(side, 0, bins_ - 1));
        }
    }
    std::size_t operator()(double value) const
    {
        if (cellBins_.empty()) return Search(value, 0, bins_ - 1);
        const double position = (value * 0.5 - firstHalf_) * scale_;
        const auto cell = static_cast<std::size_t>(std::min(position, static_cast<double>(cells_ - 1)));
        // A cell either side: the arithmetic may round a value into its neighbour.
        const std::size_t low = cellBins_[cell > 0 ? cell - 1 : 0];
        const std::size_t high = cellBins_[std::min(cell + 2, cells_)];
        return Search(value, low, high);
    }

private:
    static constexpr std::size_t kCellsPerBin = 4;
    static constexpr std::size_t kMostCells = std::size_t{1} << 20;
    static constexpr std::size_t kCountedBins = 4;

    // The bin of value, known to lie from bin low to bin high: the last edge is in the last bin.
    // A few bins are counted off without branches, more are searched.
    std::size_t Search(double value, std::size_t low, std::size_t high) const
    {
        if (high - low <= kCountedBins) {
            std::size_t bin = low;
            for (std::size_t edge = low + 1; edge <= high; ++edge) bin += value >= edges_[edge] ? 1 : 0;
            return bin;
        }
        const auto from = edges_.begin() + static_cast<std::ptrdiff_t>(low + 1);
        const auto to = edges_.begin() + static_cast<std::ptrdiff_t>(std::min(high + 1, bins_));
        return static_cast<std::size_t>(std::upper_bound(from, to, value) - edges_.begin() - 1);
    }

    const std::vector<double> &edges_;
    std::size_t bins_;
    std::size_t cells_;
    double firstHalf_;
    double scale_;
    std::vector<std::uint32_t> cellBins_;
};

template <typename FindBin>
QJ_HistogramSeries Count(std::span<const double> sample, const std::vector<double> &edges, const FindBin &findBin)
{
    QJ_HistogramSeries series;
    series.counts.assign(edges.size() - 1, 0);
    const double first = edges.front();
    const double last = edges.back();
    for (const double value : sample) {
        if (value >= first && value <= last) {
            ++series.counts[findBin(value)];
        } else if (!std::isfinite(value)) {
            ++series.notFinite;
        } else if (value < first) {
            ++series.below;
        } else {
            ++series.above;
        }
    }
    return series;
}

void SetHeights(QJ_HistogramSeries &series, const std::vector<double> &edges, QJ_HistogramHeight height)
{
    const std::size_t bins = series.counts.size();
    series.heights.assign(bins, 0);
    std::int64_t inBins = 0;
    for (const std::int64_t count : series.counts) inBins += count;
    if (inBins == 0) return;
    const auto total = static_cast<double>(inBins);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < bins; ++i) {
        const auto count = static_cast<double>(series.counts[i]);
        running += series.counts[i];
        switch (height) {
            case QJ_HistogramHeight::Count:
                series.heights[i] = count;
                break;
            case QJ_HistogramHeight::Density:
                // The width in halves: a bin may be wider than the largest double.
                series.heights[i] = count / total / 2 / (edges[i + 1] * 0.5 - edges[i] * 0.5);
                break;
            case QJ_HistogramHeight::Cumulative:
                series.heights[i] = static_cast<double>(running);
                break;
            case QJ_HistogramHeight::CumulativeFraction:
                series.heights[i] = static_cast<double>(running) / total;
                break;
        }
    }
}

}  // namespace

QJ_Histogram QJ_CountInBins(QJ_Samples samples, const QJ_BinEdges &bins, QJ_HistogramHeight height)
{
    if (!bins.ok) return Failure(bins.error.empty() ? "no bins" : bins.error);
    // Bins may come from the caller's own hands: the counting relies on rising, finite edges.
    std::string fault = qj_figure::EdgesFault(bins.edges);
    if (!fault.empty()) return Failure(std::move(fault));
    if (samples.empty()) return Failure("no samples to bin");

    QJ_Histogram histogram;
    histogram.edges = bins.edges;
    histogram.series.reserve(samples.size());
    const EqualWidthBin equalWidth(bins.edges);
    const bool byArithmetic = bins.equalWidth && equalWidth.Usable();
    std::optional<CellSearchedBin> searched;
    if (!byArithmetic) searched.emplace(bins.edges);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::span<const double> sample = samples[i];
        QJ_HistogramSeries series =
            byArithmetic ? Count(sample, bins.edges, equalWidth) : Count(sample, bins.edges, *searched);
        if (series.notFinite == static_cast<std::int64_t>(sample.size())) {
            return Failure("sample " + std::to_string(i) + " has no finite value");
        }
        SetHeights(series, bins.edges, height);
        histogram.series.push_back(std::move(series));
    }
    histogram.ok = true;
    return histogram;
}
