// Pixel tests of the cairo device with coordinates anywhere in the int range.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "cairo_test_support.h"
#include "support/bad_input_table.h"

namespace {

using namespace cairo_test;

constexpr int size = 40;

TEST(CairoExtremes, LinesWithFarEndsDrawTheirVisiblePartOnly)
{
    for (const qj_test::FarLine &c : qj_test::FarLines(size)) {
        SCOPED_TRACE(c.name);
        QJ_CairoOutput output = WhiteImage(size, size);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({red, QJ_PEN_SOLID, 1});
        device.MoveTo(c.from.x, c.from.y);
        device.LineTo(c.to.x, c.to.y);
        ExpectExactly(output, c.expected, red);
        // The position must be the end as it was given, not the point where the line was cut,
        // because a following LineTo starts from it.
        EXPECT_EQ(device.CurrentPosition(), c.to);
    }
}

TEST(CairoExtremes, AFarSlantedLineMatchesItsNearPart)
{
    // The same slope 1/2 from the same start, once ending just past the surface, once at the
    // edge of the int range.
    QJ_CairoOutput nearEnd = WhiteImage(size, size);
    QJ_CairoOutput farEnd = WhiteImage(size, size);
    for (QJ_CairoOutput *output : {&nearEnd, &farEnd}) {
        output->Device().SelectPen({red, QJ_PEN_SOLID, 1});
        output->Device().MoveTo(3, 2);
    }
    // The near line ends at (123, 62), already past the 40 pixel surface. The far one ends at x =
    // 2147483603, just below INT_MAX, so the sums do not overflow.
    nearEnd.Device().LineTo(3 + 2 * 60, 2 + 60);
    farEnd.Device().LineTo(3 + 2 * 1073741800, 2 + 1073741800);
    EXPECT_EQ(PaintedPixels(farEnd), PaintedPixels(nearEnd)) << Picture(farEnd) << "\n" << Picture(nearEnd);
    // Two blank images would also compare equal, so this makes sure that a line was drawn.
    EXPECT_GT(PaintedPixels(nearEnd).size(), 30U);
}

TEST(CairoExtremes, ClippedDashedLinesKeepTheirPhase)
{
    for (const int style : {QJ_PEN_DASH, QJ_PEN_DOT, QJ_PEN_DASHDOT, QJ_PEN_DASHDOTDOT}) {
        for (const int width : {1, 3}) {
            SCOPED_TRACE("style " + std::to_string(style) + ", width " + std::to_string(width));
            // Pattern lengths for a pen of width 1, indexed by the style value itself, so the
            // order depends on the numeric values of the style constants. Entry 0 is a filler for
            // a style the loop does not use.
            const int periods[] = {0, 9, 3, 11, 14};
            // The pattern grows with the pen width. For a period of 9, INT_MIN % 9 is -2, since %
            // keeps the sign of the dividend; starting at -2 instead of INT_MIN skips whole
            // periods and leaves the dashes in the same place.
            const int period = periods[style] * width;
            // A start near the surface in the same phase as INT_MIN.
            const int nearStart = INT_MIN % period;
            QJ_CairoOutput far = WhiteImage(60, 9);
            QJ_CairoOutput near = WhiteImage(60, 9);
            for (QJ_CairoOutput *output : {&far, &near}) {
                output->Device().SelectPen({red, style, width});
            }
            far.Device().MoveTo(INT_MIN, 4);
            far.Device().LineTo(55, 4);
            near.Device().MoveTo(nearStart, 4);
            near.Device().LineTo(55, 4);
            EXPECT_EQ(PaintedPixels(far), PaintedPixels(near)) << Picture(far) << "\n" << Picture(near);
            EXPECT_LT(CountColor(far, red), 60 * width) << "the pattern has gaps";
            // The lower bound rules out two empty images that agree with each other.
            EXPECT_GT(CountColor(far, red), 10 * width);
        }
    }
}

TEST(CairoExtremes, HugeFiguresFillTheirVisiblePart)
{
    QJ_CairoOutput output = WhiteImage(size, size);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_NULL, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc band[4] = {{INT_MIN, 5}, {INT_MAX, 5}, {INT_MAX, 15}, {INT_MIN, 15}};
    device.Polygon(band, 4);
    // With the null pen the fill stops before its lower edge: corners at y = 5 and y = 15 paint
    // rows 5 to 14.
    ExpectExactly(output, Block(0, 5, size - 1, 14), blue);
}

TEST(CairoExtremes, AHugeTriangleKeepsItsEdgeWhereItCrossesTheSurface)
{
    QJ_CairoOutput output = WhiteImage(size, size);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_NULL, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    // Corners far away; the edge from (INT_MIN, INT_MIN) to (INT_MAX, INT_MAX) is the line x = y.
    const loc triangle[3] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    device.Polygon(triangle, 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The edge runs through the pixels of the diagonal itself, so their colour is left
            // open; those on either side must be purely blue or white.
            if (x != y) {
                ASSERT_EQ(output.PixelAt(x, y), y > x ? blue : white) << "at (" << x << "," << y << ")\n"
                                                                      << Picture(output);
            }
        }
    }
}

TEST(CairoExtremes, HugeOutlinedBoxShowsItsVisibleEdges)
{
    QJ_CairoOutput output = WhiteImage(size, size);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc box[4] = {{-1000000000, 3}, {1000000000, 3}, {1000000000, 12}, {-1000000000, 12}};
    device.Polygon(box, 4);
    for (int y = 0; y < size; ++y) {
        // The pen paints both rows 3 and 12, and the brush shows in rows 4 to 11. The left and
        // right sides lie a billion pixels away, so no column differs from another.
        const unsigned long expected = (y == 3 || y == 12) ? red : (y > 3 && y < 12 ? blue : white);
        for (int x = 0; x < size; ++x) {
            ASSERT_EQ(output.PixelAt(x, y), expected) << "at (" << x << "," << y << ")";
        }
    }
}

TEST(CairoExtremes, TheWidestPenCoversTheSurface)
{
    QJ_CairoOutput output = WhiteImage(size, size);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, INT_MAX});
    device.MoveTo(10, 10);
    device.LineTo(20, 10);
    // The line is only 10 pixels long, so the red in all 1600 pixels has to come from the pen
    // width.
    EXPECT_EQ(CountColor(output, red), size * size);
}

TEST(CairoExtremes, AFarStraightCurveDrawsItsRow)
{
    QJ_CairoOutput output = WhiteImage(size, size);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    // All four control points share y = 10, so the curve is flat, and x runs from one end of the
    // int range to the other, crossing every visible column.
    const loc curve[4] = {{INT_MIN, 10}, {INT_MIN / 2, 10}, {INT_MAX / 2, 10}, {INT_MAX, 10}};
    device.PolyBezier(curve, 4);
    ExpectExactly(output, Block(0, 10, size - 1, 10), red);
}

TEST(CairoExtremes, AnUnboundedRecordingSurfaceTakesTheIntRange)
{
    // Null extents make the recording surface unbounded, so it offers no surface edges to cut the
    // figures to.
    cairo_surface_t *recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t *context = cairo_create(recording);
    {
        // The inner scope destroys the device while its context still exists, and before the
        // status is read, so that an error raised during its destruction is seen too.
        QJ_CairoDevice device(context);
        device.SelectPen({red, QJ_PEN_SOLID, 1});
        device.MoveTo(INT_MIN, 5);
        device.LineTo(INT_MAX, 5);
        device.SetPixel(INT_MAX, INT_MAX, blue);
        device.SetPixel(INT_MIN, 0, blue);
        device.SetPixel(3, 9, blue);
        device.SelectPen({red, QJ_PEN_NULL, 1});
        device.SelectBrush({green, QJ_HATCH_HORIZONTAL});
        const loc band[4] = {{INT_MIN, 12}, {INT_MAX, 12}, {INT_MAX, 20}, {INT_MIN, 20}};
        device.Polygon(band, 4);
    }
    EXPECT_EQ(cairo_status(context), CAIRO_STATUS_SUCCESS);
    // The test still holds its own reference to the recording, which therefore outlives this
    // context and can be replayed below.
    cairo_destroy(context);

    QJ_CairoOutput output = WhiteImage(size, size);
    cairo_set_source_surface(output.Context(), recording, 0, 0);
    // This paints through the context directly, bypassing the device, so Resynchronize has to
    // follow before the device is used or pixels are read.
    cairo_paint(output.Context());
    output.Device().Resynchronize();
    cairo_surface_destroy(recording);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Of the band's rows, only 16 carries a hatch line and the rest stay white. The two
            // blue pixels at the ends of the int range must leave no trace, so (3, 9) is the only
            // blue one.
            const unsigned long expected = y == 5 ? red : (x == 3 && y == 9) ? blue : (y == 16 ? green : white);
            ASSERT_EQ(output.PixelAt(x, y), expected) << "at (" << x << "," << y << ")\n" << Picture(output);
        }
    }
}

TEST(CairoExtremes, AnyMixOfExtremeCallsIsSafe)
{
    QJ_CairoOutput output = WhiteImage(size, size);
    QJ_CairoDevice &device = output.Device();
    qj_test::DrawExtremeMix(device);
    EXPECT_TRUE(output.Ok());
    // Still drawing normally afterwards.
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    // Pen and brush are both selected again, so the check does not depend on what the mix left
    // selected.
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc box[4] = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};
    device.Polygon(box, 4);
    // (5, 17) lies on the left side of the box, which the pen paints, and (17, 17) inside it,
    // where the brush shows.
    EXPECT_EQ(output.PixelAt(5, 17), red);
    EXPECT_EQ(output.PixelAt(17, 17), blue);
}

}  // namespace
