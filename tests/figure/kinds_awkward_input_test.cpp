// The statistics of the chart kinds on awkward samples: subnormal, huge, signed zeros, infinities
// and NaN mixed in. Each call answers ok with sound values or an error with a reason; under the
// sanitizers none reads out of bounds or meets undefined behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

#include "qj_divo/figure/qj_box_stats.h"
#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/qj_kernel_density.h"
#include "qj_divo/figure/qj_pie_layout.h"

namespace {

// Feeds one shared table of hostile samples through histogram binning, box statistics, kernel
// density and pie layout, and accepts either a usable answer or a refusal that carries a message.
// Each test loops over the whole table and traces the sample, so a failure names its input.
// Histogram checks go through one helper that takes the sample with bins already made for it,
// while the box, density and pie checks sit in their tests. Which samples are refused is mostly
// left open: a change from ok to error passes as long as the error has text.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

const std::vector<std::vector<double>> &AwkwardSamples()
{
    // Built once and returned by reference, so spans made over a sample stay valid. Several rows
    // target arithmetic limits: kMax - (-kMax) overflows to infinity, and near 1e15 neighbouring
    // doubles are 0.125 apart, so no further edge fits between those three values.
    static const std::vector<std::vector<double>> samples = {
        {},
        {kNaN},
        {kInf, -kInf},
        {kTiny},
        {kTiny, 2 * kTiny, 3 * kTiny},
        {0.0, -0.0},
        {-kMax, kMax},
        {kMax, kMax, kMax},
        {-kMax, 0, kMax, 1, -1},
        {1e308, 1.5e308},
        {1, kInf, -kInf, kNaN, 2},
        {kTiny, 1e300},
        {1e15, 1e15 + 0.125, 1e15 + 0.25},
        {719163.25, 719163.5, 3652059.75, 1},
        {-5, 0.5, 1e-300},
    };
    return samples;
}

void CheckHistogram(std::span<const double> sample, const QJ_BinEdges &bins)
{
    if (!bins.ok) {
        EXPECT_FALSE(bins.error.empty());
        return;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next bins.
    ASSERT_GE(bins.edges.size(), 2u);
    for (std::size_t i = 0; i < bins.edges.size(); ++i) {
        EXPECT_TRUE(std::isfinite(bins.edges[i]));
        if (i > 0) {
            EXPECT_LT(bins.edges[i - 1], bins.edges[i]);
        }
    }
    // Counting takes a list of samples. With a single entry, the result is series[0] and a refusal
    // names "sample 0".
    const std::span<const double> samples[] = {sample};
    for (const QJ_HistogramHeight height : {QJ_HistogramHeight::Count, QJ_HistogramHeight::Density,
                                            QJ_HistogramHeight::Cumulative, QJ_HistogramHeight::CumulativeFraction}) {
        const QJ_Histogram histogram = QJ_CountInBins(samples, bins, height);
        if (!histogram.ok) {
            // Only a sample without a finite value is refused by bins that are ok.
            EXPECT_EQ(histogram.error, "sample 0 has no finite value");
            // none_of is true for an empty range, so the empty sample satisfies this too.
            EXPECT_TRUE(std::none_of(sample.begin(), sample.end(), [](double value) { return std::isfinite(value); }));
            return;
        }
        const QJ_HistogramSeries &series = histogram.series[0];
        const std::int64_t inBins = std::accumulate(series.counts.begin(), series.counts.end(), std::int64_t{0});
        // Each value must land in exactly one tally. With edges -1 to 1e300, {-5, 0.5, 1e-300}
        // gives 2 in bins and 1 below, which makes 3.
        EXPECT_EQ(inBins + series.below + series.above + series.notFinite, static_cast<std::int64_t>(sample.size()));
        for (const double value : series.heights) EXPECT_TRUE(std::isfinite(value) && value >= 0);
    }
}

TEST(KindsAwkwardInput, HistogramsAnswerSoundBinsOrAReason)
{
    for (const std::vector<double> &sample : AwkwardSamples()) {
        SCOPED_TRACE(::testing::PrintToString(sample));
        const std::span<const double> samples[] = {sample};
        CheckHistogram(sample, QJ_AutoBinEdges(samples));
        for (const int count : {1, 3, 1000}) CheckHistogram(sample, QJ_CountBinEdges(samples, count));
        for (const QJ_CalendarBin unit :
             {QJ_CalendarBin::Day, QJ_CalendarBin::Week, QJ_CalendarBin::Month, QJ_CalendarBin::Year}) {
            CheckHistogram(sample, QJ_CalendarBinEdges(samples, unit));
        }
        // These edges do not come from the sample, so {kNaN} can meet usable bins here and reach
        // the refusal inside the helper.
        if (!sample.empty()) CheckHistogram(sample, QJ_ExplicitBinEdges({-1, 0, 1e-300, 1, 1e300}));
    }
}

TEST(KindsAwkwardInput, BoxesAndDensitiesAnswerSoundValuesOrAReason)
{
    for (const std::vector<double> &sample : AwkwardSamples()) {
        SCOPED_TRACE(::testing::PrintToString(sample));
        const QJ_BoxStats box = QJ_ComputeBoxStats(sample);
        if (box.ok) {
            // Equal neighbours pass, as three times kMax needs, but a NaN statistic fails because
            // comparisons with NaN are false.
            EXPECT_LE(box.min, box.lowerWhisker);
            EXPECT_LE(box.lowerWhisker, box.q1);
            EXPECT_LE(box.q1, box.median);
            EXPECT_LE(box.median, box.q3);
            EXPECT_LE(box.q3, box.upperWhisker);
            EXPECT_LE(box.upperWhisker, box.max);
        } else {
            EXPECT_FALSE(box.error.empty());
        }
        const QJ_Density density = QJ_KernelDensity(sample);
        if (density.ok) {
            EXPECT_TRUE(std::isfinite(density.bandwidth) && density.bandwidth > 0);
            for (std::size_t i = 0; i < density.positions.size(); ++i) {
                if (i > 0) {
                    EXPECT_LT(density.positions[i - 1], density.positions[i]);
                }
                EXPECT_TRUE(std::isfinite(density.densities[i]) && density.densities[i] >= 0);
            }
        } else {
            EXPECT_FALSE(density.error.empty());
        }
    }
}

TEST(KindsAwkwardInput, PiesOfExtremeSizesAnswerSoundAnglesOrAReason)
{
    for (const std::vector<double> &sizes : AwkwardSamples()) {
        SCOPED_TRACE(::testing::PrintToString(sizes));
        // Slices under a 0.3 share may merge into "other". For {1e308, 1.5e308} the plain total
        // overflows, though the shares are 0.4 and 0.6.
        const QJ_PieSlices pie = QJ_LayOutPie({sizes, {}, 0.3, "other"});
        if (!pie.ok) {
            EXPECT_FALSE(pie.error.empty());
            continue;
        }
        double previous = 0;
        for (const QJ_PieSlice &slice : pie.slices) {
            // Exact equality is meant: a slice starts on the very double where the one before
            // ended, the first on 0, leaving no gap.
            EXPECT_EQ(slice.startAngle, previous);
            EXPECT_LE(slice.startAngle, slice.endAngle);
            previous = slice.endAngle;
        }
        // An ok pie without slices would leave previous at 0 and fail here.
        EXPECT_DOUBLE_EQ(previous, 2 * 3.141592653589793);
        // Sized by the slices, not the input sizes, since merging can leave fewer slices and
        // placement wants one label size for each.
        const std::vector<QJ_TextSize> labels(pie.slices.size(), QJ_TextSize{30, 10});
        EXPECT_TRUE(QJ_PlacePieLabels(pie, {100, 100, 50, 10}, labels, {0, 0, 200, 200}).ok);
    }
}

}  // namespace
