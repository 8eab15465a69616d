// Box statistics against hand-computed quartiles (type 7), whiskers and outliers, and against a
// sorted reference on samples that strain the selection: duplicates, subnormal and huge ranges, and
// nearly every value in one fine bin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "qj_divo/figure/qj_box_stats.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct BoxCase {
    const char *what;
    std::vector<double> values;
    double q1, median, q3, lowerWhisker, upperWhisker;
    std::vector<double> outliers;
};

TEST(BoxStats, QuartilesWhiskersAndOutliersOfSmallSamples)
{
    const BoxCase cases[] = {
        // numpy's documented percentile sample [[10, 7, 4], [3, 2, 1]]: median 3.5. Sorted 1 2 3 4 7 10:
        // Q1 at h = 1.25: 2 + 0.25 = 2.25; Q3 at 3.75: 4 + 0.75 × 3 = 6.25; fences -3.75, 12.25.
        {"numpy", {10, 7, 4, 3, 2, 1}, 2.25, 3.5, 6.25, 1, 10, {}},
        // 1 to 9 and 100: Q1 3.25, median 5.5, Q3 7.75; IQR 4.5, upper fence 14.5: 100 is out.
        {"one outlier", {100, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3.25, 5.5, 7.75, 1, 9, {100}},
        // Outliers both ways: sorted -50 0 1 2 3 4 50, h = 1.5 → 0.5, h = 3 → 2, h = 4.5 → 3.5;
        // IQR 3, fences -4 and 8.
        {"two outliers", {50, 3, -50, 2, 1, 0, 4}, 0.5, 2, 3.5, 0, 4, {-50, 50}},
        {"one value", {5}, 5, 5, 5, 5, 5, {}},
        {"two values", {1, 2}, 1.25, 1.5, 1.75, 1, 2, {}},
        {"repeated", {3, 3, 3, 3}, 3, 3, 3, 3, 3, {}},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QJ_BoxStats box = QJ_ComputeBoxStats(c.values);
        ASSERT_TRUE(box.ok) << box.error;
        EXPECT_DOUBLE_EQ(box.q1, c.q1);
        EXPECT_DOUBLE_EQ(box.median, c.median);
        EXPECT_DOUBLE_EQ(box.q3, c.q3);
        EXPECT_DOUBLE_EQ(box.lowerWhisker, c.lowerWhisker);
        EXPECT_DOUBLE_EQ(box.upperWhisker, c.upperWhisker);
        EXPECT_EQ(box.outliers, c.outliers);
        EXPECT_EQ(box.count, static_cast<std::int64_t>(c.values.size()));
    }
}

TEST(BoxStats, WhiskersStayAtTheBoxWhenNoValueLiesBetweenFenceAndQuartile)
{
    // Factor 0: the fences are the quartiles 1.75 and 3.25; 1 and 4 lie beyond them, and no value
    // lies between a fence and its quartile.
    const QJ_BoxStats box = QJ_ComputeBoxStats(std::vector<double>{1, 2, 3, 4}, 0);
    ASSERT_TRUE(box.ok) << box.error;
    EXPECT_EQ(box.outliers, (std::vector<double>{1, 4}));
    EXPECT_DOUBLE_EQ(box.lowerWhisker, 1.75);
    EXPECT_DOUBLE_EQ(box.upperWhisker, 3.25);
    // A wider factor takes them in.
    const QJ_BoxStats wide = QJ_ComputeBoxStats(std::vector<double>{1, 2, 3, 4}, 3);
    EXPECT_TRUE(wide.outliers.empty());
    EXPECT_EQ(wide.lowerWhisker, 1);
    EXPECT_EQ(wide.upperWhisker, 4);
}

TEST(BoxStats, NotFiniteValuesAreLeftOutAndEmptySamplesRefused)
{
    const QJ_BoxStats box = QJ_ComputeBoxStats(std::vector<double>{kNaN, 1, kInf, 2, 3, -kInf});
    ASSERT_TRUE(box.ok) << box.error;
    EXPECT_EQ(box.count, 3);
    EXPECT_EQ(box.notFinite, 3);
    EXPECT_EQ(box.median, 2);
    EXPECT_EQ(box.min, 1);
    EXPECT_EQ(box.max, 3);
    EXPECT_TRUE(box.outliers.empty());

    EXPECT_EQ(QJ_ComputeBoxStats(std::vector<double>{}).error, "no values");
    EXPECT_EQ(QJ_ComputeBoxStats(std::vector<double>{kNaN, kInf}).error, "no finite value");
    for (const double factor : {-1.0, kNaN, kInf})
        EXPECT_FALSE(QJ_ComputeBoxStats(std::vector<double>{1, 2}, factor).ok);
}

// Type 7 quantile of sorted values, written out for the reference.
double SortedQuantile(const std::vector<double> &sorted, double p)
{
    const double h = static_cast<double>(sorted.size() - 1) * p;
    const auto low = static_cast<std::size_t>(std::floor(h));
    const std::size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (h - static_cast<double>(low)) * (sorted[high] - sorted[low]);
}

TEST(BoxStats, AgreesWithASortedReferenceOnStrainingSamples)
{
    std::mt19937_64 random(11);
    std::normal_distribution<double> normal(0, 1);
    std::uniform_int_distribution<int> fewValues(0, 4);
    std::vector<std::pair<const char *, std::vector<double>>> samples;
    for (const int n : {3, 10, 101, 1000, 65537}) {
        std::vector<double> values;
        for (int i = 0; i < n; ++i) values.push_back(normal(random));
        samples.emplace_back("normal", values);
        std::vector<double> repeated;
        for (int i = 0; i < n; ++i) repeated.push_back(fewValues(random));
        samples.emplace_back("five distinct values", repeated);
    }
    // Nearly all values in the first of the fine bins: a far outlier stretches the range.
    std::vector<double> stretched;
    for (int i = 0; i < 200000; ++i) stretched.push_back(normal(random));
    stretched.push_back(1e300);
    samples.emplace_back("far outlier", stretched);
    // Subnormal values a few steps apart, and values across the whole double range.
    samples.emplace_back("subnormal", std::vector<double>{5e-324, 1e-323, 1.5e-323, 5e-324, 2e-323, 0});
    samples.emplace_back("whole range", std::vector<double>{-1.7e308, 1.7e308, 0, 1, -1, 1e308, -1e308});

    for (const auto &[what, values] : samples) {
        SCOPED_TRACE(what);
        SCOPED_TRACE(values.size());
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const QJ_BoxStats box = QJ_ComputeBoxStats(values);
        ASSERT_TRUE(box.ok) << box.error;
        EXPECT_DOUBLE_EQ(box.q1, SortedQuantile(sorted, 0.25));
        EXPECT_DOUBLE_EQ(box.median, SortedQuantile(sorted, 0.5));
        EXPECT_DOUBLE_EQ(box.q3, SortedQuantile(sorted, 0.75));
        EXPECT_EQ(box.min, sorted.front());
        EXPECT_EQ(box.max, sorted.back());
        // Every value is either within the whiskers or an outlier beyond the fences.
        std::int64_t within = 0;
        for (const double value : values) {
            if (value >= box.lowerWhisker && value <= box.upperWhisker) ++within;
        }
        EXPECT_EQ(within + static_cast<std::int64_t>(box.outliers.size()), box.count);
        for (const double outlier : box.outliers) EXPECT_TRUE(outlier < box.lowerFence || outlier > box.upperFence);
        EXPECT_TRUE(std::is_sorted(box.outliers.begin(), box.outliers.end()));
    }
}

}  // namespace
