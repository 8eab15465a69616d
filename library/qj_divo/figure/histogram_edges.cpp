// Bin edges from the data: automatic round bins, a given number of equal bins, or the caller's own.
#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/figure/histogram_samples.h"
#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/tick_step.h"
#include "qj_divo/scales/power_of_ten.h"

namespace {

using qj_figure::DecimalStep;
using qj_figure::FiniteRange;
using qj_figure::StepMultiple;

// Bins narrower than this part of the data's magnitude are widened: an axis cannot tell their edges
// apart, and the multiples of the step stay exact integers.
constexpr double kNarrowestRelativeWidth = 1e-12;
constexpr double kNarrowestWidth = 1e-300;
constexpr int kNarrowestExponent = -300;

// The narrowest bin for data of this magnitude.
double NarrowestWidth(double magnitude)
{
    return std::max(magnitude * kNarrowestRelativeWidth, kNarrowestWidth);
}

QJ_BinEdges Failure(std::string error)
{
    QJ_BinEdges bins;
    bins.error = std::move(error);
    return bins;
}

bool AllFinite(const std::vector<double> &edges)
{
    return std::all_of(edges.begin(), edges.end(), [](double edge) { return std::isfinite(edge); });
}

// The edges multiple × step for multiples first to last.
QJ_BinEdges MultiplesOf(DecimalStep step, std::int64_t first, std::int64_t last)
{
    QJ_BinEdges bins;
    bins.edges.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t multiple = first; multiple <= last; ++multiple)
        bins.edges.push_back(StepMultiple(multiple, step));
    if (!AllFinite(bins.edges)) return Failure("the bins' edges would lie beyond the largest double");
    bins.ok = true;
    bins.equalWidth = true;
    return bins;
}

// The round bin of values that are all equal: 10^k, the decade of the value, from a multiple of it.
QJ_BinEdges OneRoundBin(double value)
{
    // Not below 10^-300, the narrowest bin: a subnormal value shares the bin from 0.
    const int decade = value == 0 ? 0 : std::max(qj_scales::DecimalExponentOf(std::fabs(value)), kNarrowestExponent);
    const DecimalStep step{1, decade};
    auto first = static_cast<std::int64_t>(std::floor(value / qj_figure::StepValue(step)));
    if (StepMultiple(first, step) > value) --first;
    if (StepMultiple(first + 1, step) <= value) ++first;
    return MultiplesOf(step, first, first + 1);
}

// Sturges' width or, where narrower and not 0, Freedman–Diaconis'.
double AutoWidth(QJ_Samples samples, const FiniteRange &range, double span)
{
    const auto n = static_cast<double>(range.count);
    const double sturges = span / (std::ceil(std::log2(n)) + 1);
    const double probabilities[] = {0.25, 0.75};
    const std::vector<double> quartiles = qj_figure::Type7Quantiles(samples, range, probabilities);
    // The IQR in halves: it may exceed the largest double; an infinite width is not the smaller.
    const double freedmanDiaconis = 4 * (quartiles[1] * 0.5 - quartiles[0] * 0.5) * std::cbrt(1 / n);
    return freedmanDiaconis > 0 ? std::min(sturges, freedmanDiaconis) : sturges;
}

}  // namespace

QJ_BinEdges QJ_AutoBinEdges(QJ_Samples samples)
{
    const qj_figure::CheckedSamples checked = qj_figure::CheckSamples(samples);
    if (!checked.error.empty()) return Failure(checked.error);
    const FiniteRange &range = checked.range;
    if (range.low == range.high) return OneRoundBin(range.low);

    const double span = range.high - range.low;
    if (!std::isfinite(span)) return Failure("the data's range is wider than the largest double");
    const double magnitude = std::max(std::fabs(range.low), std::fabs(range.high));
    const double width =
        std::max({AutoWidth(samples, range, span), span / QJ_MOST_AUTO_BINS, NarrowestWidth(magnitude)});
    DecimalStep step = qj_figure::RoundUpToTickStep(width);
    // The multiples around the data; the divisions may round by one either way.
    std::int64_t first = 0;
    std::int64_t last = 0;
    for (;;) {
        const double stepValue = qj_figure::StepValue(step);
        first = static_cast<std::int64_t>(std::floor(range.low / stepValue));
        last = static_cast<std::int64_t>(std::ceil(range.high / stepValue));
        while (StepMultiple(first, step) > range.low) --first;
        while (StepMultiple(first + 1, step) <= range.low) ++first;
        while (StepMultiple(last, step) < range.high) ++last;
        while (last - 1 > first && StepMultiple(last - 1, step) >= range.high) --last;
        if (last - first <= QJ_MOST_AUTO_BINS) break;
        // Rounding the width up may still leave a bin more than the most at the ends.
        step = qj_figure::NextCoarserStep(step);
    }
    return MultiplesOf(step, first, last);
}

QJ_BinEdges QJ_CountBinEdges(QJ_Samples samples, int count)
{
    if (count < 1 || count > QJ_MOST_BINS) {
        return Failure("a bin count must be 1 to " + std::to_string(QJ_MOST_BINS) + ", not " + std::to_string(count));
    }
    const qj_figure::CheckedSamples checked = qj_figure::CheckSamples(samples);
    if (!checked.error.empty()) return Failure(checked.error);
    double low = checked.range.low;
    double high = checked.range.high;
    if (low == high) {
        const QJ_BinEdges round = OneRoundBin(low);
        if (!round.ok) return round;
        low = round.edges.front();
        high = round.edges.back();
    }
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if ((high * 0.5 - low * 0.5) / count * 2 < NarrowestWidth(magnitude)) {
        return Failure("the data's range is too narrow for " + std::to_string(count) +
                       " bins (bins narrower than 1e-12 of the values, or than 1e-300, cannot be told apart)");
    }
    // Interpolated in halves, so that a range wider than the largest double still has finite edges.
    QJ_BinEdges bins;
    bins.edges.resize(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        bins.edges[static_cast<std::size_t>(i)] = 2 * std::lerp(low * 0.5, high * 0.5, t);
    }
    bins.edges.front() = low;
    bins.edges.back() = high;
    for (std::size_t i = 1; i < bins.edges.size(); ++i) {
        if (!(bins.edges[i] > bins.edges[i - 1])) {
            return Failure("the data's range is too narrow for " + std::to_string(count) + " distinct bins");
        }
    }
    bins.ok = true;
    bins.equalWidth = true;
    return bins;
}

QJ_BinEdges QJ_ExplicitBinEdges(std::vector<double> edges)
{
    std::string fault = qj_figure::EdgesFault(edges);
    if (!fault.empty()) return Failure(std::move(fault));
    QJ_BinEdges bins;
    bins.ok = true;
    bins.edges = std::move(edges);
    return bins;
}
