// A live series reduced through its pyramid gives exactly the points the house's per-column
// reduction gives for every point of its window: random walks with ties and gaps, views inside,
// across and beside the data, column counts from one to a wide plot, and windows of the newest
// points or the newest span of x. A figure drawn from the reduced points paints the pixels of one
// drawn from every point.
#include <cairo.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "figure/figure_aliased_support.h"
#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/figure/qj_live_series.h"

namespace {

struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

// A walk of count points: x grows by steps of 0 to 3 hundredths (repeated x values included) with a
// jump now and then, y moves by whole halves (so the lowest and highest of a column tie often),
// and, with gaps, about one point in gapEvery is missing (NaN or infinite y).
Points Walk(std::size_t count, std::uint64_t seed, int gapEvery)
{
    Points points;
    std::uint64_t state = seed;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    };
    double x = -50;
    double y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        x += static_cast<double>(next() % 4) * 0.01 + (next() % 5000 == 0 ? 40.0 : 0.0);
        y += (static_cast<double>(next() % 5) - 2) * 0.5;
        double shown = y;
        if (gapEvery > 0 && next() % static_cast<std::uint64_t>(gapEvery) == 0) {
            shown = next() % 2 == 0 ? NAN : INFINITY;
        }
        points.x.push_back(x);
        points.y.push_back(shown);
    }
    return points;
}

// Appends the points in blocks of irregular sizes.
void AppendAll(QJ_LiveSeries &series, const Points &points)
{
    std::size_t at = 0;
    std::size_t block = 1;
    while (at < points.x.size()) {
        const std::size_t size = std::min(block, points.x.size() - at);
        const QJ_LiveAppend appended = series.Append({points.x.data() + at, size}, {points.y.data() + at, size});
        ASSERT_TRUE(appended.ok) << appended.error;
        at += size;
        block = block * 3 % 7919 + 1;
    }
}

// Two lists of doubles alike bit for bit (NaN and -0 included).
::testing::AssertionResult SameValues(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << a.size() << " values against " << b.size();
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return ::testing::AssertionFailure() << "value " << i << ": " << a[i] << " against " << b[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// What QJ_ReduceLine gives for the visible part of points.
QJ_ReducedLine Expected(const Points &points, double xMin, double xMax, int columns)
{
    const QJ_IndexRange range = QJ_VisibleIndices(points.x, xMin, xMax);
    QJ_ReducedLine line;
    QJ_ReduceLine({points.x.data() + range.first, range.last - range.first},
                  {points.y.data() + range.first, range.last - range.first}, QJ_ColumnMapping(xMin, xMax, columns),
                  line);
    return line;
}

// The newest points of all that a window keeps, computed here from the points themselves.
Points Kept(const Points &all, const QJ_LiveWindow &window)
{
    std::size_t first = 0;
    if (window.kind == QJ_LiveWindowKind::LastPoints && all.x.size() > window.count) {
        first = all.x.size() - window.count;
    } else if (window.kind == QJ_LiveWindowKind::LastSpan && !all.x.empty()) {
        while (all.x[first] < all.x.back() - window.span) {
            ++first;
        }
    }
    return {{all.x.begin() + static_cast<std::ptrdiff_t>(first), all.x.end()},
            {all.y.begin() + static_cast<std::ptrdiff_t>(first), all.y.end()}};
}

struct View {
    const char *name;
    double fromShare;  // of the kept points' x extent
    double toShare;
};

TEST(LiveSeriesReduction, GivesThePointsOfTheReductionOfEveryPoint)
{
    struct Series {
        const char *name;
        std::size_t count;
        int gapEvery;
        QJ_LiveWindow window;
    };
    // Over 2^17 points the levels that span chunks take part; the windows drop whole chunks.
    const Series series[] = {
        {"few", 40, 0, QJ_LiveWindow::All()},
        {"one chunk, gaps", 60000, 300, QJ_LiveWindow::All()},
        {"many chunks", 400000, 0, QJ_LiveWindow::All()},
        {"many chunks, rare gaps", 400000, 20000, QJ_LiveWindow::All()},
        {"last points", 300000, 0, QJ_LiveWindow::LastPoints(150001)},
        {"last span, gaps", 300000, 5000, QJ_LiveWindow::LastSpan(1500)},
    };
    const View views[] = {
        {"whole", -0.01, 1.01},   {"middle", 0.3, 0.55},    {"narrow", 0.5, 0.5004},
        {"left edge", -0.2, 0.1}, {"right edge", 0.9, 1.3}, {"beside", 1.5, 2.0},
    };
    const int columnCounts[] = {1, 7, 640, 1999};
    for (const Series &s : series) {
        SCOPED_TRACE(s.name);
        const Points all = Walk(s.count, s.count * 7 + static_cast<std::uint64_t>(s.gapEvery), s.gapEvery);
        QJ_LiveSeries live(s.window);
        AppendAll(live, all);
        const QJ_LiveSnapshot snapshot = live.Snapshot();
        const Points kept = Kept(all, s.window);
        ASSERT_EQ(snapshot.Count(), kept.x.size());
        ASSERT_EQ(snapshot.Appended(), all.x.size());
        ASSERT_EQ(snapshot.X(0), kept.x.front());
        ASSERT_EQ(snapshot.X(snapshot.Count() - 1), kept.x.back());
        const double from = kept.x.front();
        const double extent = kept.x.back() - from;
        for (const View &view : views) {
            for (const int columns : columnCounts) {
                SCOPED_TRACE(std::string(view.name) + ", " + std::to_string(columns) + " columns");
                const double xMin = from + view.fromShare * extent;
                const double xMax = from + view.toShare * extent;
                QJ_ReducedLine reduced;
                const QJ_LiveReduction answer = snapshot.Reduce(xMin, xMax, columns, reduced);
                ASSERT_TRUE(answer.ok) << answer.error;
                const QJ_ReducedLine expected = Expected(kept, xMin, xMax, columns);
                ASSERT_TRUE(SameValues(reduced.x, expected.x));
                ASSERT_TRUE(SameValues(reduced.y, expected.y));
            }
        }
    }
}

TEST(LiveSeriesReduction, AWindowNeverJoinsItsNewestPointToItsOldest)
{
    // Points on a sawtooth of x in time order; the window of the last 70,000 has moved through several
    // chunks. The reduced whole window runs from its oldest point to its newest, x never falling.
    QJ_LiveSeries live(QJ_LiveWindow::LastPoints(70000));
    const Points all = Walk(330000, 5, 0);
    AppendAll(live, all);
    const QJ_LiveSnapshot snapshot = live.Snapshot();
    QJ_ReducedLine reduced;
    ASSERT_TRUE(snapshot.Reduce(all.x[330000 - 70000], all.x.back(), 500, reduced).ok);
    ASSERT_GT(reduced.x.size(), 1000u);
    EXPECT_EQ(reduced.x.front(), all.x[330000 - 70000]);
    EXPECT_EQ(reduced.x.back(), all.x.back());
    EXPECT_TRUE(std::is_sorted(reduced.x.begin(), reduced.x.end()));
}

TEST(LiveSeriesReduction, ASnapshotKeepsItsPointsWhileTheWindowMovesOn)
{
    // The window drops chunk after chunk while the snapshot still reads its own points (AddressSanitizer
    // reports any read of a freed chunk).
    QJ_LiveSeries live(QJ_LiveWindow::LastPoints(1000));
    const Points all = Walk(70000, 11, 0);
    AppendAll(live, all);
    const QJ_LiveSnapshot before = live.Snapshot();
    const Points more = Walk(400000, 12, 0);
    std::vector<double> shifted(more.x);
    for (double &x : shifted) {
        x += all.x.back() + 100;
    }
    AppendAll(live, {shifted, more.y});
    ASSERT_EQ(before.Count(), 1000u);
    EXPECT_EQ(before.X(0), all.x[70000 - 1000]);
    EXPECT_EQ(before.Y(999), all.y.back());
    QJ_ReducedLine reduced;
    ASSERT_TRUE(before.Reduce(all.x[69000], all.x.back(), 10, reduced).ok);
    EXPECT_EQ(reduced.x.back(), all.x.back());
    EXPECT_EQ(live.Snapshot().X(0), shifted[400000 - 1000]);
}

struct Range {
    double min = 0;
    double max = 1;
};
struct Box {
    Range x;
    Range y;
};

// The pixels of a figure of the given points (the view fixed) drawn aliased; written to the test
// output as name.png when a name is given.
std::vector<unsigned char> Pixels(const std::vector<double> &x, const std::vector<double> &y, const Box &view,
                                  const std::string &name = {})
{
    QJ_Figure figure(560, 360);
    figure.SetView(QJ_AxisSide::Bottom, view.x.min, view.x.max).SetView(QJ_AxisSide::Left, view.y.min, view.y.max);
    QJ_SeriesStyle style;
    style.lineWidth = 1;
    figure.AddSeries("walk", x, y, QJ_SeriesKind::Line, style);
    figure_test::Drawn drawn = figure_test::DrawAliased(figure);
    if (!name.empty()) {
        drawn.output.WritePng(std::string(QJ_TEST_OUTPUT_DIR) + "/" + name + ".png");
    }
    cairo_surface_t *surface = drawn.output.Surface();
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * 360};
}

TEST(LiveSeriesReduction, AFigureOfTheReducedPointsPaintsThePixelsOfEveryPoint)
{
    const Points all = Walk(250000, 3, 2000);
    QJ_LiveSeries live;
    AppendAll(live, all);
    const QJ_LiveSnapshot snapshot = live.Snapshot();
    const double extent = all.x.back() - all.x.front();
    const struct {
        const char *name;
        double from, to;
    } cases[] = {{"whole", -0.02, 1.02}, {"zoomed", 0.4, 0.47}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Box view = {{all.x.front() + c.from * extent, all.x.front() + c.to * extent}, {-400, 400}};
        // The plot's own columns and the view as the figure maps it, found by laying it out once.
        QJ_Figure probe(560, 360);
        probe.SetView(QJ_AxisSide::Bottom, view.x.min, view.x.max)
            .SetView(QJ_AxisSide::Left, view.y.min, view.y.max)
            .SetAntialias(false)
            .SetLegend(QJ_LegendPlace::None)
            .AddSeries("walk", {view.x.min, view.x.max}, {0, 0});
        QJ_CairoOutput measuring = QJ_CairoOutput::Png(560, 360);
        const QJ_FigureLayout layout = probe.Layout(measuring.Device());
        const QJ_AxisLayout &bottom = layout.Axis(QJ_AxisSide::Bottom);
        view.x = {bottom.ticks.viewMin, bottom.ticks.viewMax};
        QJ_ReducedLine reduced;
        ASSERT_TRUE(snapshot.Reduce(view.x.min, view.x.max, layout.plot.Width(), reduced).ok);
        ASSERT_LT(reduced.x.size(), all.x.size() / 20);
        const std::vector<unsigned char> whole = Pixels(all.x, all.y, view);
        const std::vector<unsigned char> fromReduced =
            Pixels(reduced.x, reduced.y, view, std::string("live-series-reduced-") + c.name);
        ASSERT_EQ(whole.size(), fromReduced.size());
        EXPECT_TRUE(whole == fromReduced);
        // The line is drawn: the figure differs from one of a single point, which draws no line.
        EXPECT_FALSE(whole == Pixels({view.x.min}, {0}, view));
    }
}

}  // namespace
