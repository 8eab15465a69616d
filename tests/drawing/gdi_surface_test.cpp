// The drawing object's own members: the primitives, Circle, FillPoly, Line, the fill flag,
// the accessors, construction and copying.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "qj_divo/drawing/qj_gdi.h"
#include "support/same_calls.h"

using qj_test::SameCalls;

namespace {

using Kind = QJ_CallKind;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Records the arguments of Ellipse and DrawPoly, and the fill flag DrawPoly saw.
class ProbeGdi : public QJ_GDI {
public:
    using QJ_GDI::QJ_GDI;
    // Does not call the base class, so nothing reaches the device, and the Circle test can look at
    // the requested box alone.
    void Ellipse(int left, int top, int right, int bottom, int startAngle, int endAngle, int closed) override
    {
        ellipses.push_back({left, top, right, bottom, startAngle, endAngle, closed});
    }
    // Records first and then calls the base class, so a test sees both the arguments and the
    // device call that results.
    void DrawPoly(int count, loc *points, int closed) override
    {
        // The flag is read here, during the call, because FillPoly has put the old value back by
        // the time the test can look.
        drawPolys.push_back({count, closed, fill});
        // Only the address is kept, to show that the caller's own array was passed on. It must not
        // be used after that array is gone.
        drawPolyPoints.push_back(points);
        QJ_GDI::DrawPoly(count, points, closed);
    }
    std::vector<std::vector<int>> ellipses;
    std::vector<std::vector<int>> drawPolys;  // count, closed, fill during the call
    std::vector<loc *> drawPolyPoints;
};
#pragma GCC diagnostic pop

TEST(DrawingSurface, CircleAsksForTheEllipseInItsBox)
{
    struct CircleCase {
        int x, y, radius;
        std::vector<int> ellipse;
    };
    // The box is centre minus radius to centre plus radius: (10, 20) with radius 5 gives 5, 15,
    // 15, 25. A negative radius swaps the sides and they are not put back in order, so (3, 4) with
    // -2 gives 5, 6, 1, 2. At the limits of int the sums wrap: INT_MIN - 1 becomes INT_MAX and
    // INT_MAX + 1 becomes INT_MIN. The ending 0, 360, 1 asks for a full closed ellipse.
    const CircleCase cases[] = {
        {10, 20, 5, {5, 15, 15, 25, 0, 360, 1}},
        {0, 0, 0, {0, 0, 0, 0, 0, 360, 1}},
        {3, 4, -2, {5, 6, 1, 2, 0, 360, 1}},
        {INT_MAX, INT_MIN, 1, {INT_MAX - 1, INT_MAX, INT_MIN, INT_MIN + 1, 0, 360, 1}},
    };
    for (const CircleCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "Circle(" << c.x << ", " << c.y << ", " << c.radius << ")");
        QJ_RecordingDevice device;
        ProbeGdi gdi(&device);
        gdi.Circle(c.x, c.y, c.radius);
        // An ASSERT, because the next line reads element 0 and must not run on an empty vector.
        ASSERT_EQ(gdi.ellipses.size(), 1u);
        EXPECT_EQ(gdi.ellipses[0], c.ellipse);
        EXPECT_TRUE(device.Calls().empty());
    }
}

TEST(DrawingSurface, FillPolyRaisesFillForOneCallAndRestoresIt)
{
    loc triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    // Zero, a positive and a negative value, so that restoring the flag to a fixed 0 or 1 would
    // fail.
    for (const int before : {0, 5, -1}) {
        SCOPED_TRACE(before);
        QJ_RecordingDevice device;
        ProbeGdi gdi(&device);
        gdi.SetFill(before);
        gdi.FillPoly(3, triangle);
        ASSERT_EQ(gdi.drawPolys.size(), 1u);
        // Count 3, closed 1 and fill 1. The flag is exactly 1 during the call, even when it was 5
        // or -1 before.
        EXPECT_EQ(gdi.drawPolys[0], (std::vector<int>{3, 1, 1}));
        EXPECT_EQ(gdi.drawPolyPoints[0], triangle);
        EXPECT_EQ(gdi.GetFill(), before);
        EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::Polygon, {0, 0, 10, 0, 5, 8}}}));
    }
}

TEST(DrawingSurface, LineMovesThenDraws)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.Line(1, 2, 3, 4);
    EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::MoveTo, {1, 2}}, {Kind::LineTo, {3, 4}}}));
}

TEST(DrawingSurface, EachPrimitiveIsOneDeviceCall)
{
    loc points[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},   {5, 5},   {6, 6},
                    {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};
    // The counts add up to 12, the number of points in the array: the first polygon takes four
    // points, the second the next three and the third the last five.
    int counts[] = {4, 3, 5};
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    gdi.SetPen16(12, QJ_PEN_SOLID, 1);
    gdi.SetBrush16(9, QJ_BRUSH_SOLID);
    // Drops the Pen and Brush records so that the list below holds only the primitives. The object
    // still has its pen, which is why the pixel is recorded in 0x0000FF.
    device.Clear();

    gdi.set_pixel(1, 2);
    gdi.move_to(3, 4);
    gdi.line_to(5, 6);
    gdi.draw_poly(2, points);
    gdi.fill_poly(3, points);
    gdi.draw_poly_poly(3, counts, points);
    gdi.poly_bezier(points, 4);

    // The record of a poly-polygon starts with the number of polygons, 3, then their sizes 4, 3,
    // 5, then the x and y of the points in order. The points are (i, i), so the loop pushes each
    // number twice.
    std::vector<int> polyPolygon = {3, 4, 3, 5};
    for (int i = 1; i <= 12; ++i) {
        polyPolygon.push_back(i);
        polyPolygon.push_back(i);
    }
    EXPECT_TRUE(SameCalls(device.Calls(), {
                                              {Kind::SetPixel, {1, 2, 0x0000FF}},
                                              {Kind::MoveTo, {3, 4}},
                                              {Kind::LineTo, {5, 6}},
                                              {Kind::Polyline, {1, 1, 2, 2}},
                                              {Kind::Polygon, {1, 1, 2, 2, 3, 3}},
                                              {Kind::PolyPolygon, polyPolygon},
                                              {Kind::PolyBezier, {1, 1, 2, 2, 3, 3, 4, 4}},
                                          }));
}

TEST(DrawingSurface, SetPixelPaintsInThePenColourNotTheBrush)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // Brushes are set both before and after the pen, so a pixel painted in the latest colour set,
    // whichever tool it belonged to, would not match 0xFF00FF.
    gdi.SetBrush16(10, QJ_BRUSH_SOLID);
    gdi.SetPen16(13, QJ_PEN_SOLID, 1);
    gdi.SetBrush16(11, QJ_BRUSH_SOLID);
    gdi.set_pixel(4, 4);
    gdi.SetPixel(5, 5);
    EXPECT_TRUE(SameCalls(device.CallsOf(Kind::SetPixel),
                          {{Kind::SetPixel, {4, 4, 0xFF00FF}}, {Kind::SetPixel, {5, 5, 0xFF00FF}}}));
}

TEST(DrawingSurface, FillFlagHoldsAnyInt)
{
    // The flag belongs to the drawing object, so no device is needed to set or read it.
    QJ_GDI gdi(nullptr);
    for (const int value : {7, 0, -3, INT_MAX, INT_MIN}) {
        gdi.SetFill(value);
        EXPECT_EQ(gdi.GetFill(), value);
    }
}

TEST(DrawingSurface, StartsInTheStateOfANewDeviceWithoutCallingIt)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    // Construction must not send a pen, brush or font. The object assumes the defaults of a new
    // device instead, so the comparisons below guard against the two sets of defaults drifting
    // apart.
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_EQ(gdi.deviceContext, &device);
    EXPECT_EQ(gdi.GetFill(), 0);
    EXPECT_EQ(gdi.textScaleDivisor, 1);
    EXPECT_EQ(gdi.GetColor(), device.CurrentPen().color);
    EXPECT_EQ(gdi.GetBrushColor(), device.CurrentBrush().color);
    EXPECT_EQ(gdi.pen, device.CurrentPen());
    EXPECT_EQ(gdi.brush, device.CurrentBrush());
    EXPECT_STREQ(gdi.font.face, device.CurrentFont().face);
    EXPECT_EQ(gdi.font.height, device.CurrentFont().height);
}

TEST(DrawingSurface, AsksTheDeviceForThePositionEachTime)
{
    QJ_RecordingDevice device;
    QJ_GDI gdi(&device);
    EXPECT_EQ(gdi.GetCP(), loc(0, 0));
    // Moves the device directly, behind the drawing object's back. A position cached in the object
    // would still read (0, 0).
    device.MoveTo(11, -12);
    EXPECT_EQ(gdi.GetX(), 11);
    EXPECT_EQ(gdi.GetY(), -12);
    device.LineTo(INT_MIN, INT_MAX);
    EXPECT_EQ(gdi.GetCP(), loc(INT_MIN, INT_MAX));
}

TEST(DrawingSurface, CopiesShareTheDeviceAndCopyTheState)
{
    QJ_RecordingDevice device;
    QJ_GDI original(&device);
    original.SetPen16(4, QJ_PEN_DOT, 2);
    original.SetBrush16(6, QJ_HATCH_VERTICAL);
    original.SetFill(1);
    ASSERT_TRUE(original.SetTextScaleDivisor(3));

    QJ_GDI copy(original);
    // Starts without a device, so the assignment has to bring over the device pointer as well as
    // the pen, brush, fill flag and divisor.
    QJ_GDI assigned(nullptr);
    assigned = original;
    for (QJ_GDI *gdi : {&copy, &assigned}) {
        EXPECT_EQ(gdi->deviceContext, &device);
        EXPECT_EQ(gdi->GetColor(), 0x000080UL);
        EXPECT_EQ(gdi->GetBrushColor(), 0x404080UL);
        EXPECT_EQ(gdi->GetFill(), 1);
        EXPECT_EQ(gdi->textScaleDivisor, 3);
        EXPECT_EQ(gdi->pen, original.pen);
    }
    // Removes the calls made while setting up the original, leaving only the lines drawn through
    // the two copies.
    device.Clear();
    copy.LineTo(1, 1);
    assigned.LineTo(2, 2);
    // Both lines arrive in one recording, in the order drawn, because the copies point to the same
    // device and do not own one each.
    EXPECT_TRUE(SameCalls(device.Calls(), {{Kind::LineTo, {1, 1}}, {Kind::LineTo, {2, 2}}}));
}

TEST(DrawingSurface, TextScaleDivisorRefusesValuesBelowOne)
{
    QJ_GDI gdi(nullptr);
    EXPECT_TRUE(gdi.SetTextScaleDivisor(2));
    EXPECT_EQ(gdi.textScaleDivisor, 2);
    // The divisor was set to 2 above, so a refused value must return false and also leave that 2
    // in place, not reset it to 1.
    for (const int refused : {0, -1, INT_MIN}) {
        EXPECT_FALSE(gdi.SetTextScaleDivisor(refused));
        EXPECT_EQ(gdi.textScaleDivisor, 2);
    }
    EXPECT_TRUE(gdi.SetTextScaleDivisor(INT_MAX));
    EXPECT_EQ(gdi.textScaleDivisor, INT_MAX);
}

}  // namespace
