// Where qj_view --follow moves a zoomed view when the data grow: a view that reached the newest x
// moves on with the data, keeping its width (its ratio on Log10); any other stays.
#include "follow_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FollowedView, MovesOnlyAViewThatReachedTheNewestX)
{
    struct Case {
        const char *name;
        QJ_ViewRange x;
        QJ_ScaleKind kind;
        double before, after;
        QJ_ViewRange expected;
    };
    const Case cases[] = {
        {"right end beyond the newest x", {40, 60}, QJ_ScaleKind::Linear, 50, 75, {65, 85}},
        {"right end on the newest x", {30, 50}, QJ_ScaleKind::Calendar, 50, 51.5, {31.5, 51.5}},
        {"right end before it", {10, 49.9}, QJ_ScaleKind::Linear, 50, 75, {10, 49.9}},
        {"logarithmic: by the ratio", {10, 100}, QJ_ScaleKind::Log10, 100, 1000, {100, 1000}},
        {"no growth", {40, 60}, QJ_ScaleKind::Linear, 50, 50, {40, 60}},
        {"no data before", {40, 60}, QJ_ScaleKind::Linear, NAN, 75, {40, 60}},
        {"logarithmic from zero", {1e-3, 1}, QJ_ScaleKind::Log10, 0, 5, {1e-3, 1}},
        {"beyond the doubles", {1e308, 1.5e308}, QJ_ScaleKind::Linear, 1.2e308, 1.7e308, {1e308, 1.5e308}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJ_ViewBox view = {c.x, {-1, 2}};
        const QJ_ViewBox next = QJ_FollowedView(view, c.kind, c.before, c.after);
        EXPECT_EQ(next.x, c.expected);
        EXPECT_EQ(next.y, view.y);
    }
}

}  // namespace
