// A figure holds its series' values without copying them: moved in, handed over as shared
// vectors, copied with the figure, shared by several series, or drawn to a file, the values are
// never allocated again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_files.h"
#include "support/counting_allocator.h"

namespace {

constexpr std::size_t points = 1000000;
constexpr std::size_t dataBytes = points * sizeof(double);

std::vector<double> Walk(double step)
{
    std::vector<double> values(points);
    double value = 0;
    for (std::size_t i = 0; i < points; ++i) {
        value += (i * 7919 % 13 < 6 ? -step : step);
        values[i] = value;
    }
    return values;
}

std::vector<double> Rising()
{
    std::vector<double> values(points);
    for (std::size_t i = 0; i < points; ++i) {
        values[i] = static_cast<double>(i);
    }
    return values;
}

TEST(FigureSharedData, ValuesMovedInOrSharedAreNotCopied)
{
    std::vector<double> x = Rising();
    std::vector<double> y = Walk(1);
    const auto shared = std::make_shared<const std::vector<double>>(Walk(2));
    QJ_Figure figure(800, 600);
    const qj_test::AllocationCount adding = qj_test::AllocationsDuring([&] {
        figure.AddSeries("moved", std::move(x), std::move(y));
        // A second series on the first one's x column, its y values the caller's shared vector.
        figure.AddSeries("shared", figure.Series()[0].x, shared);
    });
    EXPECT_LT(adding.largest, dataBytes / 100);
    EXPECT_TRUE(figure.Series()[1].x.SharesWith(figure.Series()[0].x));
    EXPECT_EQ(figure.Series()[1].y.data(), shared->data());

    const qj_test::AllocationCount copying = qj_test::AllocationsDuring([&] {
        const QJ_Figure copy = figure;
        EXPECT_TRUE(copy.Series()[0].y.SharesWith(figure.Series()[0].y));
    });
    EXPECT_LT(copying.bytes, dataBytes / 100);
}

TEST(FigureSharedData, WritingALongLineAllocatesNothingOfTheSizeOfItsData)
{
    QJ_Figure figure(800, 600);
    figure.AddSeries("walk", Rising(), Walk(1));
    const std::string folder = std::string(QJ_TEST_OUTPUT_DIR) + "/figure_shared_data";
    std::filesystem::create_directories(folder);
    for (const bool antialias : {false, true}) {
        SCOPED_TRACE(antialias);
        figure.SetAntialias(antialias);
        bool ok = false;
        const qj_test::AllocationCount writing =
            qj_test::AllocationsDuring([&] { ok = QJ_WriteFigure(figure, folder + "/walk.png").ok; });
        ASSERT_TRUE(ok);
        // The output's pixels (800 x 600 x 4 bytes) are the largest thing it needs.
        EXPECT_LT(writing.largest, dataBytes / 2);
    }
}

TEST(FigureSharedData, ASliceSharesItsColumnAndIsSearchedByValue)
{
    const QJ_Values whole(Rising());
    const qj_test::AllocationCount slicing = qj_test::AllocationsDuring([&] {
        const QJ_Values slice = whole.Slice(10, 20);
        EXPECT_EQ(slice.size(), 10u);
        EXPECT_EQ(slice[0], 10.0);
        EXPECT_TRUE(slice.Rising());
    });
    EXPECT_EQ(slicing.allocations, 0);
    // Slices are held to the column.
    EXPECT_EQ(whole.Slice(points - 2, points + 5).size(), 2u);
    EXPECT_TRUE(whole.Slice(points + 5, points + 9).empty());
}

}  // namespace
