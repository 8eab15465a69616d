// The view arithmetic of the figure view: pixels to data, zoom about the pointer, pan, rectangle
// zoom and the refusals that keep a view usable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qj_divo/view/qj_view_state.h"

namespace {

// A plot area of 400 x 200 pixels at (50, 20); data x 0..100, y -1..1.
constexpr QJ_PixelArea area = {50, 20, 450, 220};
constexpr QJ_ViewBox whole = {{0, 100}, {-1, 1}};
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ViewState, PixelsAndDataAreInverse)
{
    const QJ_ViewState state(whole);
    const QJ_DataPoint corner = state.ToData(area, 50, 220);
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, -1);
    const QJ_DataPoint centre = state.ToData(area, 250, 120);
    EXPECT_DOUBLE_EQ(centre.x, 50);
    EXPECT_DOUBLE_EQ(centre.y, 0);
    const QJ_DataPoint back = state.ToPixel(area, {25, 0.5});
    EXPECT_DOUBLE_EQ(back.x, 150);
    EXPECT_DOUBLE_EQ(back.y, 70);
}

TEST(ViewState, WheelZoomKeepsThePointUnderThePointer)
{
    struct Case {
        QJ_ZoomAxes axes;
        QJ_ViewRange x;
        QJ_ViewRange y;
    };
    // Pointer at data (25, 0.5); zooming in by 2 halves the chosen spans around that point.
    const Case cases[] = {
        {QJ_ZoomAxes::Both, {12.5, 62.5}, {-0.25, 0.75}},
        {QJ_ZoomAxes::XOnly, {12.5, 62.5}, {-1, 1}},
        {QJ_ZoomAxes::YOnly, {0, 100}, {-0.25, 0.75}},
    };
    for (const Case &c : cases) {
        QJ_ViewState state(whole);
        ASSERT_TRUE(state.ZoomAbout(area, 150, 70, 0.5, c.axes));
        EXPECT_DOUBLE_EQ(state.View().x.min, c.x.min);
        EXPECT_DOUBLE_EQ(state.View().x.max, c.x.max);
        EXPECT_DOUBLE_EQ(state.View().y.min, c.y.min);
        EXPECT_DOUBLE_EQ(state.View().y.max, c.y.max);
        const QJ_DataPoint under = state.ToData(area, 150, 70);
        EXPECT_DOUBLE_EQ(under.x, 25);
        EXPECT_DOUBLE_EQ(under.y, 0.5);
        EXPECT_FALSE(state.ShowsWhole());
        state.Reset();
        EXPECT_TRUE(state.ShowsWhole());
    }
}

TEST(ViewState, ZoomOutThenInReturns)
{
    QJ_ViewState state(whole);
    ASSERT_TRUE(state.ZoomAbout(area, 100, 40, 1.25, QJ_ZoomAxes::Both));
    EXPECT_GT(state.View().x.max - state.View().x.min, 100);
    ASSERT_TRUE(state.ZoomAbout(area, 100, 40, 1 / 1.25, QJ_ZoomAxes::Both));
    EXPECT_NEAR(state.View().x.min, 0, 1e-12);
    EXPECT_NEAR(state.View().x.max, 100, 1e-12);
    EXPECT_NEAR(state.View().y.min, -1, 1e-12);
    EXPECT_NEAR(state.View().y.max, 1, 1e-12);
}

TEST(ViewState, DragMovesTheDataWithThePointer)
{
    QJ_ViewState state(whole);
    state.BeginDrag();
    // Right by a quarter of the width and down by half the height: data further left and up.
    ASSERT_TRUE(state.PanBy(area, 100, 100));
    EXPECT_DOUBLE_EQ(state.View().x.min, -25);
    EXPECT_DOUBLE_EQ(state.View().x.max, 75);
    EXPECT_DOUBLE_EQ(state.View().y.min, 0);
    EXPECT_DOUBLE_EQ(state.View().y.max, 2);
    // Every update of one drag starts from the view at its beginning.
    ASSERT_TRUE(state.PanBy(area, -40, 0));
    EXPECT_DOUBLE_EQ(state.View().x.min, 10);
    EXPECT_DOUBLE_EQ(state.View().y.min, -1);
}

TEST(ViewState, RectangleZoomInAnyCornerOrder)
{
    for (const bool reversed : {false, true}) {
        QJ_ViewState state(whole);
        // Pixels x 150..250, y 70..120: data x 25..50, y 0..0.5.
        const bool zoomed =
            reversed ? state.ZoomToRectangle(area, 250, 70, 150, 120) : state.ZoomToRectangle(area, 150, 120, 250, 70);
        ASSERT_TRUE(zoomed);
        EXPECT_DOUBLE_EQ(state.View().x.min, 25);
        EXPECT_DOUBLE_EQ(state.View().x.max, 50);
        EXPECT_DOUBLE_EQ(state.View().y.min, 0);
        EXPECT_DOUBLE_EQ(state.View().y.max, 0.5);
    }
}

// Axes that run from high to low: the left edge is x's high end, the top edge y's low end; the point
// under the pointer stays under it, drags move the data with the pointer, rectangles give
// increasing views.
TEST(ViewState, ReversedAxesTurnPixelsAndMovesAround)
{
    QJ_ViewState state(whole);
    state.SetReversed(true, true);
    const QJ_DataPoint corner = state.ToData(area, 50, 220);
    EXPECT_DOUBLE_EQ(corner.x, 100);
    EXPECT_DOUBLE_EQ(corner.y, 1);
    const QJ_DataPoint back = state.ToPixel(area, {25, 0.5});
    EXPECT_DOUBLE_EQ(back.x, 350);
    EXPECT_DOUBLE_EQ(back.y, 170);
    // Zoom in by 2 about the pixel of (25, 0.5).
    ASSERT_TRUE(state.ZoomAbout(area, 350, 170, 0.5, QJ_ZoomAxes::Both));
    EXPECT_DOUBLE_EQ(state.View().x.min, 12.5);
    EXPECT_DOUBLE_EQ(state.View().x.max, 62.5);
    EXPECT_DOUBLE_EQ(state.ToData(area, 350, 170).x, 25);
    EXPECT_DOUBLE_EQ(state.ToData(area, 350, 170).y, 0.5);
    // Right by a quarter of the width on a reversed x axis: data further right come in.
    state.Reset();
    state.BeginDrag();
    ASSERT_TRUE(state.PanBy(area, 100, 100));
    EXPECT_DOUBLE_EQ(state.View().x.min, 25);
    EXPECT_DOUBLE_EQ(state.View().x.max, 125);
    EXPECT_DOUBLE_EQ(state.View().y.min, -2);
    EXPECT_DOUBLE_EQ(state.View().y.max, 0);
    // Pixels x 150..250 are data 75..50 backwards, y 70..120 data -0.5..0.
    state.Reset();
    ASSERT_TRUE(state.ZoomToRectangle(area, 150, 120, 250, 70));
    EXPECT_DOUBLE_EQ(state.View().x.min, 50);
    EXPECT_DOUBLE_EQ(state.View().x.max, 75);
    EXPECT_DOUBLE_EQ(state.View().y.min, -0.5);
    EXPECT_DOUBLE_EQ(state.View().y.max, 0);
}

TEST(ViewState, ThinRectangleZoomsOneAxisAndAClickNone)
{
    QJ_ViewState state(whole);
    ASSERT_TRUE(state.ZoomToRectangle(area, 150, 70, 250, 71));
    EXPECT_DOUBLE_EQ(state.View().x.min, 25);
    EXPECT_DOUBLE_EQ(state.View().x.max, 50);
    EXPECT_EQ(state.View().y, whole.y);
    const QJ_ViewBox before = state.View();
    EXPECT_FALSE(state.ZoomToRectangle(area, 150, 70, 151, 72));
    EXPECT_EQ(state.View(), before);
}

TEST(ViewState, Log10AxesZoomAndPanByFactors)
{
    QJ_ViewState state({{1, 1e4}, {1e-2, 1e2}}, QJ_ScaleKind::Log10, QJ_ScaleKind::Log10);
    // The centre of x is 10^2, of y 10^0.
    const QJ_DataPoint centre = state.ToData(area, 250, 120);
    EXPECT_NEAR(centre.x, 100, 1e-9);
    EXPECT_NEAR(centre.y, 1, 1e-12);
    ASSERT_TRUE(state.ZoomAbout(area, 250, 120, 0.5, QJ_ZoomAxes::XOnly));
    EXPECT_NEAR(state.View().x.min, 10, 1e-9);
    EXPECT_NEAR(state.View().x.max, 1000, 1e-9);
    state.BeginDrag();
    ASSERT_TRUE(state.PanBy(area, -200, 0));  // half the width: one decade of the zoomed view
    EXPECT_NEAR(state.View().x.min, 100, 1e-9);
    EXPECT_NEAR(state.View().x.max, 1e4, 1e-7);
    EXPECT_NEAR(state.ToPixel(area, {1000, 1}).x, 250, 1e-9);
    // A key's shift moves by a share of the decades shown: a tenth of x's two, half of y's four.
    ASSERT_TRUE(state.ShiftBy(area, -0.1, 0.5));
    EXPECT_NEAR(state.View().x.min, std::pow(10, 1.8), 1e-9);
    EXPECT_NEAR(state.View().x.max, std::pow(10, 3.8), 1e-7);
    EXPECT_NEAR(state.View().y.min, 1, 1e-12);
    EXPECT_NEAR(state.View().y.max, 1e4, 1e-8);
}

TEST(ViewState, RefusesViewsThatCannotBeShown)
{
    QJ_ViewState state(whole);
    const QJ_ViewBox refused[] = {
        {{1, 1}, {0, 1}},          {{2, 1}, {0, 1}},    {{0, nan}, {0, 1}},
        {{0, inf}, {0, 1}},        {{-inf, 0}, {0, 1}}, {{1e9, 1e9 + 1e-6}, {0, 1}},
        {{0, 1}, {-1e308, 1e308}},
    };
    for (const QJ_ViewBox &view : refused) {
        EXPECT_FALSE(state.SetView(view)) << view.x.min << " " << view.x.max;
        EXPECT_EQ(state.View(), whole);
    }
    QJ_ViewState log({{1, 10}, {1, 10}}, QJ_ScaleKind::Log10, QJ_ScaleKind::Linear);
    EXPECT_FALSE(log.SetView({{0, 10}, {1, 10}}));
    EXPECT_NE(log.Refusal().find("above zero"), std::string::npos);
    EXPECT_TRUE(log.SetView({{1, 10}, {-5, 10}}));
    EXPECT_TRUE(log.Refusal().empty());
    // Days before the first of the calendar or after its last have no date.
    QJ_ViewState dates({{738000, 738100}, {0, 1}}, QJ_ScaleKind::Calendar);
    EXPECT_FALSE(dates.SetView({{0.5, 100}, {0, 1}}));
    EXPECT_FALSE(dates.SetView({{3652000, 3652061}, {0, 1}}));
    EXPECT_TRUE(dates.SetView({{1, 3652060}, {0, 1}}));
}

TEST(ViewState, EndlessZoomStopsAtTheZoomLimitOfEachScale)
{
    struct Case {
        const char *name;
        QJ_ScaleKind kind;
        QJ_ViewRange whole;
        double narrowest;         // the narrowest span (Log10: ratio less one) on the area's 400 px width
        bool shorterGoesFurther;  // whether an axis half as long zooms one step further
    };
    constexpr double second = 1.0 / 86400;
    const Case cases[] = {
        // 1e6 x 3e-14 x 400 px, above 1e-12 of the values.
        {"linear", QJ_ScaleKind::Linear, {1e6, 1e6 + 1}, 1.2e-5, true},
        // Near zero the narrowest span is 1e-300 whatever the length.
        {"linear-tiny", QJ_ScaleKind::Linear, {0, 1e-290}, 1e-300, false},
        {"log", QJ_ScaleKind::Log10, {1, 1e6}, 1e-4, false},
        {"calendar", QJ_ScaleKind::Calendar, {738000, 738100}, 2 * second, false},
        // Late dates: 3.65e6 days x 3e-14 x 400 px is 3.8 seconds.
        {"calendar-9999", QJ_ScaleKind::Calendar, {3651000, 3652000}, 3652000 * 1.2e-11, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_ViewState state({c.whole, {0, 1}}, c.kind);
        int accepted = 0;
        while (state.ZoomAbout(area, 250, 120, 1 / 1.25, QJ_ZoomAxes::XOnly)) {
            ++accepted;
            EXPECT_TRUE(state.Refusal().empty());
            ASSERT_LT(accepted, 4000);
        }
        const QJ_ViewRange x = state.View().x;
        const double span = c.kind == QJ_ScaleKind::Log10 ? x.max / x.min - 1 : x.max - x.min;
        // The last step accepted lies within one wheel step of the limit.
        EXPECT_GE(span, c.narrowest * (1 - 1e-9));
        EXPECT_LT(span, c.narrowest * 1.25 * 1.01);
        EXPECT_NE(state.Refusal().find("x axis is at its zoom limit"), std::string::npos) << state.Refusal();
        // The limit is the narrowest range the tick choice takes as it is.
        const double magnitude = c.kind == QJ_ScaleKind::Calendar ? x.max : std::max(std::fabs(x.min), x.max);
        EXPECT_NEAR(QJ_NarrowestRange(c.kind, magnitude, 400), c.narrowest, c.narrowest * 1e-3);
        // A shorter axis tells closer ticks apart: the same area half as wide zooms further.
        const QJ_PixelArea narrow = {area.left, area.top, area.left + 200, area.bottom};
        EXPECT_EQ(state.ZoomAbout(narrow, 150, 120, 1 / 1.25, QJ_ZoomAxes::XOnly), c.shorterGoesFurther);
    }
}

TEST(ViewState, AViewAtTheZoomLimitWidensForALongerAxis)
{
    // The area twice as wide: an axis of 800 px, whose limit is twice that of 400 px.
    const QJ_PixelArea wide = {area.left, area.top, area.left + 800, area.bottom};
    for (const QJ_ScaleKind kind : {QJ_ScaleKind::Linear, QJ_ScaleKind::Log10, QJ_ScaleKind::Calendar}) {
        SCOPED_TRACE(static_cast<int>(kind));
        QJ_ViewState state({{738000, 739000}, {0, 1}}, kind);
        while (state.ZoomAbout(area, 250, 120, 1 / 1.25, QJ_ZoomAxes::XOnly)) {
        }
        // At the limit of 400 px nothing needs widening.
        EXPECT_FALSE(state.WidenToTheZoomLimit(area));
        const QJ_ViewRange before = state.View().x;
        const bool shorterLimit = kind == QJ_ScaleKind::Linear;
        EXPECT_EQ(state.WidenToTheZoomLimit(wide), shorterLimit);
        if (!shorterLimit) {
            // Log10 limits and the two seconds of the calendar do not grow with the length.
            EXPECT_EQ(state.View().x, before);
            continue;
        }
        const QJ_ViewRange after = state.View().x;
        EXPECT_GE(after.max - after.min, QJ_NarrowestRange(kind, after.max, 800));
        EXPECT_NEAR(after.min / 2 + after.max / 2, before.min / 2 + before.max / 2, (before.max - before.min) * 1e-6);
        // The widened view is one the longer axis takes, and needs no more widening.
        EXPECT_TRUE(state.SetView(state.View(), wide));
        EXPECT_FALSE(state.WidenToTheZoomLimit(wide));
    }
}

TEST(ViewState, ZoomOutStopsAtTheEndsOfTheScale)
{
    struct Case {
        const char *name;
        QJ_ScaleKind kind;
        QJ_ViewRange whole;
        const char *reason;
    };
    const Case cases[] = {
        {"linear", QJ_ScaleKind::Linear, {0, 100}, "not finite"},
        {"log", QJ_ScaleKind::Log10, {1, 100}, "not finite"},
        {"calendar", QJ_ScaleKind::Calendar, {738000, 738100}, "0001-01-01 to the end of 9999-12-31"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_ViewState state({c.whole, c.whole}, c.kind, c.kind);
        int accepted = 0;
        while (state.ZoomAbout(area, 100, 150, 1.25, QJ_ZoomAxes::Both)) {
            ASSERT_LT(++accepted, 20000);
        }
        const QJ_ViewBox last = state.View();
        EXPECT_NE(state.Refusal().find(c.reason), std::string::npos) << state.Refusal();
        EXPECT_TRUE(std::isfinite(last.x.min) && std::isfinite(last.x.max));
        if (c.kind == QJ_ScaleKind::Calendar) {
            EXPECT_GE(last.x.min, 1);
            EXPECT_LE(last.x.max, 3652060);
        }
        // The view stays where it was, and zooming back in works from there.
        EXPECT_FALSE(state.ZoomAbout(area, 100, 150, 1.25, QJ_ZoomAxes::Both));
        EXPECT_EQ(state.View(), last);
        EXPECT_TRUE(state.ZoomAbout(area, 100, 150, 1 / 1.25, QJ_ZoomAxes::Both));
        EXPECT_TRUE(state.Refusal().empty());
    }
    // A pan across the calendar's first day is refused too.
    QJ_ViewState early({{1, 30}, {0, 1}}, QJ_ScaleKind::Calendar);
    early.BeginDrag();
    EXPECT_FALSE(early.PanBy(area, 100, 0));
    EXPECT_EQ(early.View().x, (QJ_ViewRange{1, 30}));
    EXPECT_NE(early.Refusal().find("9999-12-31"), std::string::npos);
}

TEST(ViewState, UnusableInputChangesNothing)
{
    QJ_ViewState state(whole);
    const QJ_PixelArea empty = {10, 10, 10, 50};
    EXPECT_FALSE(state.ZoomAbout(empty, 10, 20, 0.5, QJ_ZoomAxes::Both));
    EXPECT_TRUE(std::isnan(state.ToData(empty, 10, 20).x));
    for (const double factor : {0.0, -1.0, nan, inf}) {
        EXPECT_FALSE(state.ZoomAbout(area, 100, 100, factor, QJ_ZoomAxes::Both)) << factor;
    }
    EXPECT_FALSE(state.ZoomAbout(area, nan, 100, 0.5, QJ_ZoomAxes::Both));
    state.BeginDrag();
    EXPECT_FALSE(state.PanBy(area, inf, 0));
    EXPECT_FALSE(state.ZoomToRectangle(area, 0, 0, nan, 10));
    EXPECT_FALSE(state.ShiftBy(area, nan, 0));
    EXPECT_FALSE(state.ShiftBy(empty, 0.1, 0));
    EXPECT_FALSE(state.Refusal().empty());
    EXPECT_EQ(state.View(), whole);
}

}  // namespace
