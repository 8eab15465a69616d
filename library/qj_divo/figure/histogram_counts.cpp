// Counting samples into bins: one pass per sample. Equal-width bins find a value's bin by
// arithmetic and settle it against the edges themselves, so both ways bin a value alike; other
// bins are found by binary search.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/histogram_samples.h"
#include "qj_divo/figure/qj_histogram.h"

namespace {

QJ_Histogram Failure(std::string error)
{
    QJ_Histogram histogram;
    histogram.error = std::move(error);
    return histogram;
}

// The bin of a finite value within [edges.front(), edges.back()].
class EqualWidthBin {
public:
    explicit EqualWidthBin(const std::vector<double> &edges)
        : edges_(edges),
          firstHalf_(edges.front() * 0.5),
          // Halves keep the difference finite for bins wider than half the largest double.
          scale_(1 / (edges[1] * 0.5 - firstHalf_)),
          last_(edges.size() - 2)
    {
    }
    std::size_t operator()(double value) const
    {
        const double position = (value * 0.5 - firstHalf_) * scale_;
        std::size_t bin = 0;
        if (position >= static_cast<double>(last_)) {
            bin = last_;
        } else if (position > 0) {
            bin = static_cast<std::size_t>(position);
        }
        while (bin > 0 && value < edges_[bin]) --bin;
        while (bin < last_ && value >= edges_[bin + 1]) ++bin;
        return bin;
    }

private:
    const std::vector<double> &edges_;
    double firstHalf_;
    double scale_;
    std::size_t last_;
};

class SearchedBin {
public:
    explicit SearchedBin(const std::vector<double> &edges) : edges_(edges) {}
    std::size_t operator()(double value) const
    {
        const auto after = std::upper_bound(edges_.begin() + 1, edges_.end() - 1, value);
        return static_cast<std::size_t>(after - edges_.begin() - 1);
    }

private:
    const std::vector<double> &edges_;
};

template <typename FindBin>
QJ_HistogramSeries Count(std::span<const double> sample, const std::vector<double> &edges, const FindBin &findBin)
{
    QJ_HistogramSeries series;
    series.counts.assign(edges.size() - 1, 0);
    const double first = edges.front();
    const double last = edges.back();
    for (const double value : sample) {
        if (!std::isfinite(value)) {
            ++series.notFinite;
        } else if (value < first) {
            ++series.below;
        } else if (value > last) {
            ++series.above;
        } else {
            ++series.counts[findBin(value)];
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
    if (bins.edges.size() < 2) return Failure("bins need at least two edges");
    const qj_figure::CheckedSamples checked = qj_figure::CheckSamples(samples);
    if (!checked.error.empty()) return Failure(checked.error);

    QJ_Histogram histogram;
    histogram.edges = bins.edges;
    histogram.series.reserve(samples.size());
    for (const std::span<const double> sample : samples) {
        QJ_HistogramSeries series = bins.equalWidth ? Count(sample, bins.edges, EqualWidthBin(bins.edges))
                                                    : Count(sample, bins.edges, SearchedBin(bins.edges));
        SetHeights(series, bins.edges, height);
        histogram.series.push_back(std::move(series));
    }
    histogram.ok = true;
    return histogram;
}
