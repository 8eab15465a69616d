// Kernel density against hand-computed bandwidths (Silverman's rule and its fallbacks) and against
// the exact sum of kernels, within the stated error bound, on the exact and the binned ways.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "qj_divo/figure/qj_kernel_density.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPhiPeak = 0.39894228040143268;  // 1 / √(2π)

// The density at x as its definition writes it, over every value.
double ExactDensity(const std::vector<double> &values, double h, double x)
{
    double sum = 0;
    for (const double value : values) {
        const double z = (x - value) / h;
        sum += kPhiPeak * std::exp(-0.5 * z * z);
    }
    return sum / (static_cast<double>(values.size()) * h);
}

TEST(KernelDensity, SilvermansBandwidthAndItsFallbacks)
{
    struct Case {
        const char *what;
        std::vector<double> values;
        double bandwidth;
    };
    const Case cases[] = {
        // 1 to 5: σ = √2.5 = 1.5811, IQR 4 - 2 = 2, 2 / 1.34 = 1.49254 is smaller;
        // 0.9 × 1.49254 × 5^(-0.2) = 1.34328 × 0.724780 = 0.973584.
        {"1 to 5", {1, 2, 3, 4, 5}, 0.973584},
        // Seven zeros and a 10: IQR 0, so σ alone: mean 1.25, squares 87.5 / 7 = 12.5,
        // σ = 3.53553; 0.9 × 3.53553 × 8^(-0.2) = 3.18198 × 0.659754 = 2.099325.
        {"IQR 0", {0, 0, 0, 0, 0, 0, 0, 10}, 2.099325},
        // One value repeated: a tenth of it, 0.4; 0.9 × 0.4 × 3^(-0.2) = 0.36 × 0.802742.
        {"repeated", {4, 4, 4}, 0.288987},
        {"zero", {0}, 0.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QJ_Density density = QJ_KernelDensity(c.values);
        ASSERT_TRUE(density.ok) << density.error;
        EXPECT_NEAR(density.bandwidth, c.bandwidth, 1e-6);
    }
    const QJ_Density given = QJ_KernelDensity(std::vector<double>{1, 2, 3}, {50, 0.25});
    EXPECT_EQ(given.bandwidth, 0.25);
}

TEST(KernelDensity, PointsSpanTheDataAndThreeBandwidthsBeyond)
{
    const std::vector<double> values = {1, 2, 3, 4, 5};
    const QJ_Density density = QJ_KernelDensity(values, {11, 0.5});
    ASSERT_TRUE(density.ok) << density.error;
    ASSERT_EQ(density.positions.size(), 11u);
    EXPECT_DOUBLE_EQ(density.positions.front(), -0.5);
    EXPECT_DOUBLE_EQ(density.positions.back(), 6.5);
    EXPECT_DOUBLE_EQ(density.positions[1] - density.positions[0], 0.7);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_NEAR(density.densities[i], ExactDensity(values, 0.5, density.positions[i]), density.errorBound) << i;
    }
}

TEST(KernelDensity, TheBinnedWayStaysWithinItsStatedBound)
{
    std::mt19937_64 random(3);
    std::normal_distribution<double> normal(10, 2);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i) values.push_back(normal(random));
    values.push_back(kNaN);
    values.push_back(-kInf);
    const QJ_Density density = QJ_KernelDensity(values);
    ASSERT_TRUE(density.ok) << density.error;
    EXPECT_EQ(density.count, 100000);
    EXPECT_EQ(density.notFinite, 2);
    const double h = density.bandwidth;
    // Binned (the bound is more than the kernel's tail alone), and still within 1.3e-4 of a kernel's peak.
    const double tailOnly = kPhiPeak * std::exp(-0.5 * 36) / h;
    EXPECT_GT(density.errorBound, 2 * tailOnly);
    EXPECT_LT(density.errorBound, 1.3e-4 * kPhiPeak / h);
    std::vector<double> finite(values.begin(), values.end() - 2);
    double largestError = 0;
    for (std::size_t i = 0; i < density.positions.size(); i += 9) {
        const double error = std::fabs(density.densities[i] - ExactDensity(finite, h, density.positions[i]));
        largestError = std::max(largestError, error);
        EXPECT_LE(error, density.errorBound) << i;
    }
    EXPECT_GT(largestError, 0);  // an approximation, not the exact sum
    // The curve's area: 1 but for the tails beyond three bandwidths of the outermost values.
    double area = 0;
    for (std::size_t i = 1; i < density.positions.size(); ++i) {
        area +=
            0.5 * (density.densities[i] + density.densities[i - 1]) * (density.positions[i] - density.positions[i - 1]);
    }
    EXPECT_NEAR(area, 1, 3e-3);
}

TEST(KernelDensity, PointsFinerThanTheGridAreInterpolatedWithinTheirBound)
{
    // A bandwidth of 50 over values 0 to 10: 100000 points 0.003 apart, far closer than h / 32.
    // Summed exactly, each point would reach every value; the grid is about 1000 cells.
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> uniform(0, 10);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) values.push_back(uniform(random));
    const QJ_Density density = QJ_KernelDensity(values, {QJ_DENSITY_MOST_POINTS, 50});
    ASSERT_TRUE(density.ok) << density.error;
    EXPECT_GT(density.errorBound, 1.3e-4 * kPhiPeak / 50);
    EXPECT_LT(density.errorBound, 2.5e-4 * kPhiPeak / 50);
    double largestError = 0;
    for (std::size_t i = 0; i < density.positions.size(); i += 997) {
        const double error = std::fabs(density.densities[i] - ExactDensity(values, 50, density.positions[i]));
        largestError = std::max(largestError, error);
        EXPECT_LE(error, density.errorBound) << i;
    }
    EXPECT_GT(largestError, 0);
}

TEST(KernelDensity, AFarOutlierIsSummedExactly)
{
    // Points 10^6 / 199 apart, the bandwidth about 0.1: a grid finer than h would be huge, and each
    // point has at most a value or two within reach.
    std::vector<double> values;
    for (int i = 0; i < 10000; ++i) values.push_back(i / 10000.0);
    values.push_back(1e6);
    const QJ_Density density = QJ_KernelDensity(values);
    ASSERT_TRUE(density.ok) << density.error;
    EXPECT_LE(density.errorBound, 1e-8 / density.bandwidth);
    for (std::size_t i = 0; i < density.positions.size(); ++i) {
        EXPECT_NEAR(density.densities[i], ExactDensity(values, density.bandwidth, density.positions[i]),
                    density.errorBound)
            << i;
    }
}

TEST(KernelDensity, Refusals)
{
    const std::vector<double> values = {1, 2};
    EXPECT_EQ(QJ_KernelDensity(std::vector<double>{}).error, "no values");
    EXPECT_EQ(QJ_KernelDensity(std::vector<double>{kNaN}).error, "no finite value");
    EXPECT_FALSE(QJ_KernelDensity(values, {1, 0}).ok);
    EXPECT_FALSE(QJ_KernelDensity(values, {QJ_DENSITY_MOST_POINTS + 1, 0}).ok);
    EXPECT_FALSE(QJ_KernelDensity(values, {10, -1}).ok);
    EXPECT_FALSE(QJ_KernelDensity(values, {10, kNaN}).ok);
    EXPECT_FALSE(QJ_KernelDensity(values, {10, kInf}).ok);
    EXPECT_FALSE(QJ_KernelDensity(std::vector<double>{-1.7e308, 1.7e308}).ok);
}

}  // namespace
