// The statistics of the chart kinds do not copy the caller's values: the quartiles are selected
// among the few values of the fine bins holding their ranks, so a box, automatic bins or a density
// of a million values allocates a small part of their 8 MB (the fine bins' counts and a few
// thousand candidates), and only a sample whose values nearly all share one fine bin is copied.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "qj_divo/figure/qj_box_stats.h"
#include "qj_divo/figure/qj_histogram.h"
#include "qj_divo/figure/qj_kernel_density.h"
#include "support/counting_allocator.h"

namespace {

constexpr std::size_t kValues = 1000000;
constexpr std::size_t kValuesBytes = kValues * sizeof(double);

std::vector<double> NormalValues()
{
    std::mt19937_64 random(9);
    std::normal_distribution<double> normal(0, 1);
    std::vector<double> values(kValues);
    for (double &value : values) value = normal(random);
    return values;
}

TEST(KindsStatisticsAllocation, BoxesBinsAndDensitiesDoNotCopyTheValues)
{
    const std::vector<double> values = NormalValues();
    const std::span<const double> samples[] = {values};
    const qj_test::AllocationCount box = qj_test::AllocationsDuring([&] {
        const QJ_BoxStats stats = QJ_ComputeBoxStats(values);
        ASSERT_TRUE(stats.ok);
        // The outliers are the box's answer: about 0.7 % of a normal sample.
        EXPECT_LT(stats.outliers.size(), kValues / 50);
    });
    EXPECT_LT(box.bytes, kValuesBytes / 10);
    const qj_test::AllocationCount bins = qj_test::AllocationsDuring([&] {
        const QJ_BinEdges edges = QJ_AutoBinEdges(samples);
        ASSERT_TRUE(edges.ok);
        EXPECT_TRUE(QJ_CountInBins(samples, edges, QJ_HistogramHeight::Density).ok);
    });
    EXPECT_LT(bins.bytes, kValuesBytes / 10);
    const qj_test::AllocationCount density =
        qj_test::AllocationsDuring([&] { EXPECT_TRUE(QJ_KernelDensity(values).ok); });
    EXPECT_LT(density.bytes, kValuesBytes / 10);
}

}  // namespace
