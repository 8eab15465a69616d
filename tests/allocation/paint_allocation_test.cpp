// The drawing operations and the primitives allocate nothing: counted by the counting allocator.
#include <gtest/gtest.h>

#include "qj_divo/device/null_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "support/counting_allocator.h"

namespace {

TEST(PaintAllocation, DrawingOnANullDeviceAllocatesNothing)
{
    QJ_NullDevice device;
    QJ_GDI gdi(&device);
    loc points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {6, 6}, {7, 7}};
    // Splits the seven points into two polygons: the first four points, then the remaining three.
    // The two counts must not add up to more than the array holds.
    int counts[] = {4, 3};

    // Counting starts once the device, the drawing object and the arrays exist, so only the calls
    // from here to the stop are measured.
    qj_test::StartCountingAllocations();
    gdi.SetPen16(3, QJ_PEN_DASH, 2);
    gdi.SetPen(1, 2, 3, QJ_PEN_SOLID, 1);
    gdi.SetBrush16(4, QJ_BRUSH_SOLID);
    gdi.SetBrush(1, 2, 3, QJ_HATCH_CROSS);
    gdi.Line(1, 2, 3, 4);
    gdi.SetPixel(5, 5);
    gdi.DrawPoly(4, points, 0);
    gdi.DrawPoly(4, points, 1);
    gdi.FillPoly(4, points);
    gdi.PolyPoly(2, counts, points, 0);
    gdi.PolyPoly(2, counts, points, 1);
    gdi.Rectangle(0, 0, 100, 50);
    gdi.Circle(50, 50, 20);
    gdi.Ellipse(0, 0, 100, 50, 30, 200, 1);
    gdi.draw_poly_poly(2, counts, points);
    gdi.poly_bezier(points, 4);
    gdi.CreateFontA("Courier New", 14, 0, 400, 1);
    gdi.SetTextJustify(QJ_TEXT_CENTER, QJ_TEXT_TOP);
    gdi.TextOutA(10, 10, "label", -1, 0, 0);
    const int width = gdi.GetTextWidth("label");
    // Stopped before the expectations, so that whatever the test framework allocates is not
    // counted.
    const qj_test::AllocationCount counted = qj_test::StopCountingAllocations();

    EXPECT_EQ(counted.allocations, 0);
    // Five characters at 8 each make 40, so the measuring call did return a real width.
    EXPECT_EQ(width, 40);
}

// The control for the test above: a counter that saw nothing would also report zero there.
TEST(PaintAllocation, TheCounterSeesAllocations)
{
    // Kept in a volatile pointer so that the compiler cannot leave the allocation out.
    static int *volatile kept = nullptr;
    const qj_test::AllocationCount counted = qj_test::AllocationsDuring([] { kept = new int(3); });
    delete kept;
    EXPECT_EQ(counted.allocations, 1);
}

}  // namespace
