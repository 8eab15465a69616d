// The null device: draws nothing, keeps the position, and stands in for a missing device context.
#include "qj_divo/device/null_device.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "qj_divo/drawing/qj_gdi.h"

namespace {

TEST(NullDevice, KeepsThePositionOfMoveAndLineOnly)
{
    QJ_NullDevice device;
    EXPECT_EQ(device.CurrentPosition(), loc(0, 0));
    device.MoveTo(3, 4);
    EXPECT_EQ(device.CurrentPosition(), loc(3, 4));
    device.LineTo(INT_MIN, INT_MAX);
    EXPECT_EQ(device.CurrentPosition(), loc(INT_MIN, INT_MAX));

    const loc points[] = {{1, 1}, {2, 2}};
    device.Polyline(points, 2);
    device.Polygon(points, 2);
    device.PolyBezier(points, 2);
    device.TextOut(50, 50, "text", 4);
    EXPECT_EQ(device.CurrentPosition(), loc(INT_MIN, INT_MAX));
}

TEST(NullDevice, AnswersTextQueriesWithItsMetrics)
{
    QJ_NullDevice standard;
    EXPECT_EQ(standard.TextHeight(), 14);
    EXPECT_EQ(standard.TextWidth("o", 1), 8);
    EXPECT_EQ(standard.TextWidth(nullptr, 5), 0);

    QJ_NullDevice custom(30, 5);
    EXPECT_EQ(custom.TextHeight(), 30);
    EXPECT_EQ(custom.TextWidth("abcd", 4), 20);

    QJ_NullDevice wide(14, INT_MAX);
    EXPECT_EQ(wide.TextWidth("ab", 2), INT_MAX);
}

TEST(NullDevice, ReadsNoArrayItIsGiven)
{
    // Under the address sanitizer a read through these pointers would be reported.
    QJ_NullDevice device;
    const int counts[] = {INT_MAX, INT_MAX};
    device.Polyline(nullptr, 100);
    device.Polygon(nullptr, INT_MAX);
    device.PolyPolygon(nullptr, counts, 2);
    device.PolyBezier(nullptr, 7);
    device.TextOut(0, 0, nullptr, 100);
    EXPECT_EQ(device.CurrentPosition(), loc(0, 0));
}

TEST(NullDevice, OnlyDrawsAndAChainMovesThePositionToItsLastPoint)
{
    QJ_NullDevice device;
    EXPECT_FALSE(device.ObservesCalls());
    const loc chain[] = {{1, 2}, {3, 4}, {-5, 6}};
    device.PolylineTo(chain, 3);
    EXPECT_EQ(device.CurrentPosition(), loc(-5, 6));
    device.PolylineTo(chain, 0);
    device.PolylineTo(nullptr, 3);
    EXPECT_EQ(device.CurrentPosition(), loc(-5, 6));
}

TEST(NullDevice, IsSharedByDrawingObjectsWithoutADeviceContext)
{
    QJ_GDI first(nullptr);
    QJ_GDI second(nullptr);
    EXPECT_EQ(first.deviceContext, &QJ_SharedNullDevice());
    EXPECT_EQ(second.deviceContext, first.deviceContext);

    first.MoveTo(12, 34);
    EXPECT_EQ(first.GetCP(), loc(12, 34));
    EXPECT_EQ(first.GetTextHeight(), 14);
    EXPECT_EQ(first.GetTextWidth("oo"), 16);
    first.SetPen16(9, QJ_PEN_SOLID, 1);
    EXPECT_EQ(first.GetColor(), 0xFF0000UL);
}

TEST(NullDevice, SharedInstanceServesSeveralThreads)
{
    // Each thread draws on its own drawing object; the shared device must not race.
    auto draw = [] {
        QJ_GDI gdi(nullptr);
        for (int i = 0; i < 1000; ++i) {
            gdi.Line(i, i, i + 1, i + 1);
        }
    };
    std::thread a(draw);
    std::thread b(draw);
    a.join();
    b.join();
    // Both threads end on the same point, so whichever finished last left it.
    EXPECT_EQ(QJ_SharedNullDevice().CurrentPosition(), loc(1000, 1000));
}

}  // namespace
