// What a live series refuses, and that a refusal changes nothing: appends with an x that falls or
// is not a finite number, blocks of unequal lengths, windows that keep nothing, and reductions
// onto no columns or views that cannot be mapped.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "qj_divo/figure/qj_live_series.h"

namespace {

TEST(LiveSeriesErrors, AppendsThatBreakTheOrderOrHaveNoXAreRefusedWhole)
{
    struct Case {
        const char *name;
        std::vector<double> x;
        QJ_LiveRefusal refusal;
        std::size_t index;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The series holds x = 0 .. 9 when each block comes.
    const Case cases[] = {
        {"below the newest", {8.5}, QJ_LiveRefusal::Decreasing, 0},
        {"falling inside the block", {9, 10, 11, 10.5, 12}, QJ_LiveRefusal::Decreasing, 3},
        {"NaN x", {10, nan}, QJ_LiveRefusal::NotFinite, 1},
        {"infinite x", {inf}, QJ_LiveRefusal::NotFinite, 0},
        {"minus infinity", {-inf}, QJ_LiveRefusal::NotFinite, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_LiveSeries series;
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(series.Append(i, i * 2).ok);
        }
        const std::vector<double> y(c.x.size(), 1.0);
        const QJ_LiveAppend answer = series.Append(c.x, y);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.refusal, c.refusal);
        EXPECT_EQ(answer.index, c.index);
        EXPECT_FALSE(answer.error.empty());
        // Nothing of the block went in, and the series still takes what continues it.
        EXPECT_EQ(series.Snapshot().Count(), 10u);
        EXPECT_TRUE(series.Append(9, 0).ok);
        EXPECT_EQ(series.Snapshot().Count(), 11u);
    }
    QJ_LiveSeries single;
    ASSERT_TRUE(single.Append(5, 1).ok);
    EXPECT_EQ(single.Append(4.999, 1).refusal, QJ_LiveRefusal::Decreasing);
    EXPECT_EQ(single.Append(nan, 1).refusal, QJ_LiveRefusal::NotFinite);
    // Equal x values and missing y values are points like any other.
    EXPECT_TRUE(single.Append(5, nan).ok);
    EXPECT_TRUE(single.Append(5, inf).ok);
    EXPECT_EQ(single.Snapshot().Count(), 3u);
}

TEST(LiveSeriesErrors, BlocksOfUnequalLengthsAreRefused)
{
    QJ_LiveSeries series;
    const std::vector<double> x = {1, 2, 3};
    const std::vector<double> y = {1, 2};
    const QJ_LiveAppend answer = series.Append(x, y);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.refusal, QJ_LiveRefusal::LengthMismatch);
    EXPECT_EQ(series.Snapshot().Count(), 0u);
}

TEST(LiveSeriesErrors, AWindowThatKeepsNothingRefusesEveryAppend)
{
    const QJ_LiveWindow unusable[] = {QJ_LiveWindow::LastPoints(0), QJ_LiveWindow::LastSpan(-1),
                                      QJ_LiveWindow::LastSpan(std::numeric_limits<double>::quiet_NaN())};
    for (const QJ_LiveWindow &window : unusable) {
        QJ_LiveSeries series(window);
        const QJ_LiveAppend answer = series.Append(1, 1);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.refusal, QJ_LiveRefusal::UnusableWindow);
        EXPECT_EQ(series.Snapshot().Count(), 0u);
    }
    // A span of 0 keeps the points at the newest x; an infinite one keeps all.
    QJ_LiveSeries sameX(QJ_LiveWindow::LastSpan(0));
    const std::vector<double> x = {1, 2, 2, 2};
    const std::vector<double> y = {0, 1, 2, 3};
    ASSERT_TRUE(sameX.Append(x, y).ok);
    EXPECT_EQ(sameX.Snapshot().Count(), 3u);
    QJ_LiveSeries all(QJ_LiveWindow::LastSpan(std::numeric_limits<double>::infinity()));
    ASSERT_TRUE(all.Append(x, y).ok);
    EXPECT_EQ(all.Snapshot().Count(), 4u);
}

TEST(LiveSeriesErrors, ReductionsWithoutColumnsOrAMappableViewAreRefused)
{
    QJ_LiveSeries series;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(series.Append(i, std::sin(i)).ok);
    }
    const QJ_LiveSnapshot snapshot = series.Snapshot();
    struct Case {
        const char *name;
        double xMin, xMax;
        int columns;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"no columns", 0, 10, 0},
        {"negative columns", 0, 10, -5},
        {"empty view", 3, 3, 100},
        {"reversed view", 10, 0, 100},
        {"NaN end", nan, 10, 100},
        {"infinite end", 0, std::numeric_limits<double>::infinity(), 100},
        {"too narrow to map", 0, std::numeric_limits<double>::denorm_min(), 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_ReducedLine out = {{1, 2}, {3, 4}};
        const QJ_LiveReduction answer = snapshot.Reduce(c.xMin, c.xMax, c.columns, out);
        EXPECT_FALSE(answer.ok);
        EXPECT_FALSE(answer.error.empty());
        EXPECT_TRUE(out.x.empty() && out.y.empty());
    }
    // An empty snapshot reduces to nothing, and one taken before any append is empty.
    QJ_ReducedLine out;
    EXPECT_TRUE(QJ_LiveSeries().Snapshot().Reduce(0, 1, 10, out).ok);
    EXPECT_TRUE(out.x.empty());
    EXPECT_TRUE(QJ_LiveSnapshot().Reduce(0, 1, 10, out).ok);
    EXPECT_TRUE(std::isnan(QJ_LiveSnapshot().X(0)));
}

}  // namespace
