// Two-dimensional binning against a reference that finds each point's bin by its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_bin2d.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

// The reference: the bin whose edges hold the value, searched edge by edge; the last bin holds
// its far edge too. -1 outside.
int ReferenceBin(double value, double low, double high, int count)
{
    if (!(value >= low && value <= high)) {
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        const double far = low + (high - low) * (i + 1) / count;
        if (value < far) {
            return i;
        }
    }
    return count - 1;
}

// A small table with points on edges (all the values are exact in binary), in the corners, on the
// far edges, outside and NaN.
TEST(Bin2DTest, SmallTableCountsMatchTheReference)
{
    const QJ_BinGrid grid{4, 2, 0, 4, -1, 1};
    const std::vector<double> x = {0, 1, 1, 3.999, 4, 4, 2.5, -0.001, 4.001, nan, 0.5, inf, 2};
    const std::vector<double> y = {-1, 0, -0.5, 0.999, 1, -1, 0.25, 0, 0, 0, nan, 0, -inf};
    const QJ_Bins2DResult result = QJ_Bin2D(x, y, grid);
    ASSERT_TRUE(result.ok) << result.error;
    // By hand: bins (column, row) of the points that are inside.
    std::vector<double> expected(8, 0);
    expected[0 * 4 + 0] += 1;  // (0, -1)
    expected[1 * 4 + 1] += 1;  // (1, 0): on the inner edges, the upper bins
    expected[0 * 4 + 1] += 1;  // (1, -0.5)
    expected[1 * 4 + 3] += 1;  // (3.999, 0.999)
    expected[1 * 4 + 3] += 1;  // (4, 1): the far edges fold into the last bins
    expected[0 * 4 + 3] += 1;  // (4, -1)
    expected[1 * 4 + 2] += 1;  // (2.5, 0.25)
    EXPECT_EQ(result.bins.values, expected);
    EXPECT_EQ(result.bins.binned, 7u);
    EXPECT_EQ(result.bins.skipped, 6u);
    EXPECT_EQ(result.bins.At(3, 1), 2);
}

// Random points over a range whose edges are not exact in binary, with the reference's bins.
TEST(Bin2DTest, RandomPointsMatchTheReferenceCountsAndDensity)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> spread(-0.5, 3.5);
    std::vector<double> x(5000);
    std::vector<double> y(5000);
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] = spread(random);
        y[k] = k % 97 == 0 ? nan : spread(random);
    }
    const QJ_BinGrid grid{7, 5, 0.1, 3.1, 0.3, 2.9};
    std::vector<double> expected(35, 0);
    std::size_t inside = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const int i = ReferenceBin(x[k], grid.xMin, grid.xMax, grid.nx);
        const int j = ReferenceBin(y[k], grid.yMin, grid.yMax, grid.ny);
        if (i >= 0 && j >= 0) {
            expected[static_cast<std::size_t>(j * 7 + i)] += 1;
            ++inside;
        }
    }
    const QJ_Bins2DResult counts = QJ_Bin2D(x, y, grid);
    ASSERT_TRUE(counts.ok) << counts.error;
    EXPECT_EQ(counts.bins.values, expected);
    EXPECT_EQ(counts.bins.binned, inside);
    EXPECT_EQ(counts.bins.skipped, x.size() - inside);

    const QJ_Bins2DResult density = QJ_Bin2D(x, y, grid, QJ_BinMeasure::Density);
    ASSERT_TRUE(density.ok) << density.error;
    const double binArea = (3.0 / 7) * (2.6 / 5);
    double integral = 0;
    for (std::size_t c = 0; c < expected.size(); ++c) {
        EXPECT_NEAR(density.bins.values[c], expected[c] / (inside * binArea), 1e-12) << "bin " << c;
        integral += density.bins.values[c] * binArea;
    }
    EXPECT_NEAR(integral, 1, 1e-12);
}

TEST(Bin2DTest, NoPointsGiveZeroBinsAndDensityWithoutPointsIsZero)
{
    const std::vector<double> none;
    const QJ_Bins2DResult empty = QJ_Bin2D(none, none, {3, 3, 0, 1, 0, 1}, QJ_BinMeasure::Density);
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.bins.values, std::vector<double>(9, 0));
    const std::vector<double> outside = {5, nan};
    const QJ_Bins2DResult skipped = QJ_Bin2D(outside, outside, {3, 3, 0, 1, 0, 1}, QJ_BinMeasure::Density);
    ASSERT_TRUE(skipped.ok);
    EXPECT_EQ(skipped.bins.values, std::vector<double>(9, 0));
    EXPECT_EQ(skipped.bins.skipped, 2u);
}

TEST(Bin2DTest, GridsThatBinNothingAreRefusedWithTheirReason)
{
    const std::vector<double> two = {0.5, 0.5};
    const std::vector<double> one = {0.5};
    struct Refused {
        QJ_Bins2DResult result;
        const char *says;
    };
    const double big = std::numeric_limits<double>::max();
    const Refused refused[] = {
        {QJ_Bin2D(two, one, {}), "x holds 2 values and y 1"},
        {QJ_Bin2D(two, two, {0, 3, 0, 1, 0, 1}), "got 0 x 3"},
        {QJ_Bin2D(two, two, {3, -1, 0, 1, 0, 1}), "got 3 x -1"},
        {QJ_Bin2D(two, two, {4097, 4096, 0, 1, 0, 1}), "at most 16777216 in all"},
        {QJ_Bin2D(two, two, {3, 3, 1, 1, 0, 1}), "min below max"},
        {QJ_Bin2D(two, two, {3, 3, 0, 1, 0, nan}), "finite ends"},
        {QJ_Bin2D(two, two, {3, 3, -big, big, 0, 1}), "finite width"},
        {QJ_Bin2D(two, two, {4096, 3, 0, 1e-320, 0, 1}), "too narrow"},
    };
    for (const Refused &r : refused) {
        EXPECT_FALSE(r.result.ok) << r.says;
        EXPECT_NE(r.result.error.find(r.says), std::string::npos) << r.result.error;
    }
}

}  // namespace
