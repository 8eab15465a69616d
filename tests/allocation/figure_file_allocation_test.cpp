// A figure written to one file is drawn on the file's own device: writing it allocates what its
// pixels need, and keeps nothing per point drawn (a recording of these 100,000 markers grows past 4 MB).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_files.h"
#include "support/counting_allocator.h"

namespace {

constexpr std::size_t points = 100000;

// Square markers scattered over the plot area, each drawn (none is hidden behind a line).
QJ_Figure Scatter()
{
    std::vector<double> x(points);
    std::vector<double> y(points);
    std::uint64_t state = 3;
    for (std::size_t i = 0; i < points; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        x[i] = static_cast<double>(state >> 40);
        y[i] = static_cast<double>(state >> 20 & 0xFFFFF);
    }
    QJ_Figure figure(400, 300);
    figure.AddSeries("scatter", std::move(x), std::move(y), QJ_SeriesKind::Points);
    return figure;
}

TEST(FigureFileAllocation, OneFileKeepsNothingPerPoint)
{
    const QJ_Figure figure = Scatter();
    const std::string folder = std::string(QJ_TEST_OUTPUT_DIR) + "/figure_file_allocation";
    std::filesystem::create_directories(folder);
    for (const char *name : {"scatter.png", "scatter.svg", "scatter.pdf"}) {
        SCOPED_TRACE(name);
        bool ok = false;
        const qj_test::AllocationCount count =
            qj_test::AllocationsDuring([&] { ok = QJ_WriteFigure(figure, folder + "/" + name).ok; });
        ASSERT_TRUE(ok);
        EXPECT_LT(count.largest, 1u << 20);
    }
}

}  // namespace
