// A figure of a million bars or line points allocates what its pixels need, not what its rows need:
// counted by the counting allocator while the figure, its data already held, is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qj_divo/device/null_device.h"
#include "qj_divo/figure/qj_figure.h"
#include "support/counting_allocator.h"

namespace {

constexpr std::size_t rows = 1000000;

QJ_Figure Dense(QJ_SeriesKind kind, bool antialias)
{
    std::vector<double> x(rows);
    std::vector<double> y(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = 50 * std::sin(static_cast<double>(i) * 0.001) + static_cast<double>(i % 97);
    }
    QJ_Figure figure(800, 500);
    figure.SetAntialias(antialias);
    figure.AddSeries("a", x, y, kind);
    if (kind != QJ_SeriesKind::Line) {
        figure.AddSeries("b", std::move(x), std::move(y), kind);
    }
    return figure;
}

TEST(FigureDenseAllocation, AMillionRowsAllocateForThePixelsNotTheRows)
{
    struct Case {
        const char *name;
        QJ_SeriesKind kind;
        bool antialias;
    };
    const Case cases[] = {
        {"line", QJ_SeriesKind::Line, true},
        {"bars", QJ_SeriesKind::Bars, true},
        {"bars3d aliased", QJ_SeriesKind::Bars3D, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJ_Figure figure = Dense(c.kind, c.antialias);
        QJ_NullDevice device;
        bool ok = false;
        const qj_test::AllocationCount count = qj_test::AllocationsDuring([&] { ok = figure.Draw(device).ok; });
        ASSERT_TRUE(ok);
        // The data is 16 MB per series; a copy of a column is 8 MB, a record per bar 48 MB. What
        // the pixels need: the reduced line, the bars that can be seen (a few per pixel column).
        EXPECT_LT(count.largest, 4u << 20);
        EXPECT_LT(count.bytes, 16u << 20);
    }
}

}  // namespace
