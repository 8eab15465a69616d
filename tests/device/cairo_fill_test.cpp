// Pixel tests of the cairo device's figures, hatches, pixels and refused input.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "cairo_test_support.h"
#include "support/bad_input_table.h"

namespace {

using namespace cairo_test;

// Checks what the cairo device paints for polygons, hatch brushes and single pixels, and that
// refused calls leave the image untouched. A test builds a small white image, selects pen and
// brush on its device, draws, then reads pixels back from the output and compares them with
// coordinates worked out by hand or by a formula. Loops over several cases build a new image for
// each one, so no pen, brush or paint carries over. The last test instead gives a device no
// context and looks at its answers alone.
struct Probe {
    int x;
    int y;
    unsigned long color;
};

void ExpectProbes(QJ_CairoOutput &output, const std::vector<Probe> &probes)
{
    for (const Probe &probe : probes) {
        EXPECT_EQ(output.PixelAt(probe.x, probe.y), probe.color) << "at (" << probe.x << "," << probe.y << ")";
    }
}

// The points name each corner once, and the device joins the last back to the first. The far edges
// at column 25 and row 20 carry pen pixels too, so the box's outline spans 21 by 16 pixels around
// 19 by 14 pixels of brush.
TEST(CairoFigures, PolygonIsFilledWithTheBrushAndOutlinedWithThePen)
{
    QJ_CairoOutput output = WhiteImage(60, 30);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc box[4] = {{5, 5}, {25, 5}, {25, 20}, {5, 20}};
    device.Polygon(box, 4);
    const loc triangle[3] = {{30, 5}, {50, 5}, {40, 25}};
    device.Polygon(triangle, 3);

    // The box: outline on columns 5 and 25 and rows 5 and 20, brush strictly inside.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool onOutline =
                ((x == 5 || x == 25) && y >= 5 && y <= 20) || ((y == 5 || y == 20) && x >= 5 && x <= 25);
            const bool inside = x > 5 && x < 25 && y > 5 && y < 20;
            const unsigned long expected = onOutline ? red : (inside ? blue : white);
            ASSERT_EQ(output.PixelAt(x, y), expected) << "at (" << x << "," << y << ")\n" << Picture(output);
        }
    }
    // At row 20 the triangle's slanted sides run through x = 37.5 and 42.5, so columns 32 and 48
    // must be white.
    ExpectProbes(output, {
                             {40, 10, blue},
                             {40, 5, red},
                             {30, 5, red},
                             {50, 5, red},
                             {40, 25, red},
                             {40, 26, white},
                             {32, 20, white},
                             {48, 20, white},
                             {40, 4, white},
                         });
}

// Without an outline the right and bottom edges stay unpainted: corners 5 and 20 give columns 5 to
// 19, and 6 and 18 give rows 6 to 17.
TEST(CairoFigures, WithTheNullPenTheFillCoversThePixelsInsideTheCorners)
{
    QJ_CairoOutput output = WhiteImage(30, 30);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_NULL, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc box[4] = {{5, 6}, {20, 6}, {20, 18}, {5, 18}};
    device.Polygon(box, 4);
    ExpectExactly(output, Block(5, 6, 19, 17), blue);
}

TEST(CairoFigures, WideOutlinesCoverTheEdgeOfTheFill)
{
    for (const int width : {2, 3}) {
        SCOPED_TRACE("width " + std::to_string(width));
        QJ_CairoOutput output = WhiteImage(40, 40);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({red, QJ_PEN_SOLID, width});
        device.SelectBrush({blue, QJ_BRUSH_SOLID});
        const loc box[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
        device.Polygon(box, 4);
        // Across the left edge at row 20: the outline's rows (10 - w/2 .. 10 + (w-1)/2), then brush.
        const int first = 10 - width / 2;
        // Width 2 gives columns 9 to 10 and width 3 gives 9 to 11, so an even width has its extra
        // pixel on the low side. The brush must begin at last + 1 with no white gap.
        const int last = 10 + (width - 1) / 2;
        EXPECT_EQ(output.PixelAt(first - 1, 20), white);
        for (int x = first; x <= last; ++x) {
            EXPECT_EQ(output.PixelAt(x, 20), red) << "column " << x;
        }
        EXPECT_EQ(output.PixelAt(last + 1, 20), blue);
        EXPECT_EQ(output.PixelAt(20, 20), blue);
    }
}

struct HatchCase {
    const char *name;
    int style;
    std::function<bool(int, int)> covers;  // device pixel -> painted
};

// The % operator keeps the sign of its left operand, so the remainder is lifted by 8 and reduced
// again. For x = 3 and y = 5, x - y is -2, which becomes 6.
int Mod8(int value)
{
    return ((value % 8) + 8) % 8;
}

// The pattern is anchored at the image's origin and not at the polygon: the square starts at
// column 3, yet its first vertical line is at column 8. Forward diagonals run through (8, 8) and
// (9, 9), backward ones through (8, 7) and (9, 6).
TEST(CairoFigures, HatchBrushesPaintTheirLinesAndLeaveTheRest)
{
    const std::vector<HatchCase> cases = {
        {"horizontal", QJ_HATCH_HORIZONTAL, [](int, int y) { return Mod8(y) == 0; }},
        {"vertical", QJ_HATCH_VERTICAL, [](int x, int) { return Mod8(x) == 0; }},
        {"forward diagonal", QJ_HATCH_FDIAGONAL, [](int x, int y) { return Mod8(x - y) == 0; }},
        {"backward diagonal", QJ_HATCH_BDIAGONAL, [](int x, int y) { return Mod8(x + y) == 7; }},
        {"cross", QJ_HATCH_CROSS, [](int x, int y) { return Mod8(x) == 0 || Mod8(y) == 0; }},
        {"diagonal cross", QJ_HATCH_DIAGCROSS, [](int x, int y) { return Mod8(x - y) == 0 || Mod8(x + y) == 7; }},
    };
    for (const HatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_CairoOutput output = WhiteImage(50, 50);
        QJ_CairoDevice &device = output.Device();
        // A red square first: the hatch must leave it showing between its lines.
        device.SelectPen({black, QJ_PEN_NULL, 1});
        device.SelectBrush({red, QJ_BRUSH_SOLID});
        // Covers the left half of the hatched square, so the gaps between hatch lines are checked
        // over red as well as over untouched white.
        const loc under[4] = {{3, 5}, {23, 5}, {23, 45}, {3, 45}};
        device.Polygon(under, 4);
        device.SelectBrush({blue, c.style});
        const loc square[4] = {{3, 5}, {43, 5}, {43, 45}, {3, 45}};
        device.Polygon(square, 4);
        int hatched = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x) {
                const bool inside = x >= 3 && x < 43 && y >= 5 && y < 45;
                const unsigned long under_color = x >= 3 && x < 23 && y >= 5 && y < 45 ? red : white;
                const unsigned long expected = inside && c.covers(x, y) ? blue : under_color;
                hatched += expected == blue ? 1 : 0;
                ASSERT_EQ(output.PixelAt(x, y), expected) << "at (" << x << "," << y << ")\n" << Picture(output);
            }
        }
        // Guards against a formula that matches nothing, with which an unhatched image would pass.
        // Horizontal lines, for example, hit rows 8, 16, 24, 32 and 40 with 40 pixels each, which
        // makes 200.
        EXPECT_GT(hatched, 100);
    }
}

TEST(CairoFigures, UnknownBrushStylesAreSolid)
{
    for (const int style : {6, -2, 100, INT_MIN}) {
        SCOPED_TRACE("style " + std::to_string(style));
        QJ_CairoOutput output = WhiteImage(20, 20);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({blue, QJ_PEN_NULL, 1});
        device.SelectBrush({green, style});
        const loc box[4] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}};
        device.Polygon(box, 4);
        ExpectExactly(output, Block(2, 2, 17, 17), green);
    }
}

// The counts split the point array into an outer and an inner ring. Both run in the same
// direction, so a winding rule would fill the centre; by the even-odd rule (20, 20) lies inside
// two rings and stays white.
TEST(CairoFigures, PolyPolygonCutsHolesByTheEvenOddRule)
{
    QJ_CairoOutput output = WhiteImage(40, 40);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc points[8] = {{2, 2}, {37, 2}, {37, 37}, {2, 37}, {12, 12}, {27, 12}, {27, 27}, {12, 27}};
    const int counts[2] = {4, 4};
    device.PolyPolygon(points, counts, 2);
    ExpectProbes(output, {
                             {20, 20, white},
                             {13, 20, white},  // the hole
                             {6, 20, blue},
                             {20, 6, blue},
                             {33, 33, blue},
                             {2, 20, red},
                             {37, 20, red},
                             {12, 20, red},
                             {27, 20, red},
                             {20, 12, red},
                             {1, 20, white},
                             {38, 20, white},
                         });
}

TEST(CairoFigures, SelfCrossingPolygonLeavesItsDoublyCoveredPartOpen)
{
    QJ_CairoOutput output = WhiteImage(40, 40);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_NULL, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    // Two overlapping boxes as one polygon, each traced the same way round.
    const loc points[10] = {{2, 2},   {25, 2},  {25, 25}, {2, 25},  {2, 2},
                            {12, 12}, {37, 12}, {37, 37}, {12, 37}, {12, 12}};
    // The step from (2, 2) to (12, 12) is retraced when the polygon closes, so the link between
    // the boxes encloses no area. The square they share is enclosed twice, and (18, 18) stays
    // white.
    device.Polygon(points, 10);
    ExpectProbes(output, {{5, 5, blue}, {30, 30, blue}, {18, 18, white}, {30, 5, white}, {5, 30, white}});
}

// There is no area for the brush here. The closing side of the two-point polygon runs back over
// the same pixels, and the single point comes out as one pen pixel.
TEST(CairoFigures, PolygonsOfOneOrTwoPointsAreTheirOutline)
{
    QJ_CairoOutput output = WhiteImage(20, 20);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc line[2] = {{2, 4}, {12, 4}};
    device.Polygon(line, 2);
    const loc point[1] = {{15, 15}};
    device.Polygon(point, 1);
    PixelSet expected = Block(2, 4, 12, 4);
    expected.insert({15, 15});
    ExpectExactly(output, expected, red);
}

// The selected pen is blue, so any use of its colour would show. Coordinates past the edge or at
// the int limits must be dropped, not wrapped or clamped onto the valid range of 0 to 9.
TEST(CairoPixels, SetPixelPaintsExactlyThatPixelInTheGivenColour)
{
    QJ_CairoOutput output = WhiteImage(10, 10);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({blue, QJ_PEN_SOLID, 1});
    device.SetPixel(3, 4, red);
    device.SetPixel(3, 4, red);           // twice in one batch stays painted
    device.SetPixel(0, 0, 0xFF00FF00UL);  // only the low 24 bits are a colour
    device.SetPixel(9, 9, red);
    device.SetPixel(-1, 5, red);
    device.SetPixel(10, 5, red);
    device.SetPixel(5, INT_MAX, red);
    device.SetPixel(INT_MIN, INT_MIN, red);
    EXPECT_EQ(PaintedPixels(output), (PixelSet{{0, 0}, {3, 4}, {9, 9}})) << Picture(output);
    EXPECT_EQ(output.PixelAt(3, 4), red);
    EXPECT_EQ(output.PixelAt(0, 0), green);
}

// The two pixels take the colours in opposite order. Grouping batched pixels by colour, whichever
// group went first, would get one of them wrong.
TEST(CairoPixels, InterleavedColoursKeepTheirOrder)
{
    QJ_CairoOutput output = WhiteImage(10, 10);
    QJ_CairoDevice &device = output.Device();
    device.SetPixel(1, 1, red);
    device.SetPixel(1, 1, blue);
    device.SetPixel(2, 2, blue);
    device.SetPixel(2, 2, red);
    EXPECT_EQ(output.PixelAt(1, 1), blue);
    EXPECT_EQ(output.PixelAt(2, 2), red);
}

TEST(CairoPixels, MorePixelsThanOneBatchAreAllDrawn)
{
    const int side = 100;  // 10000 pixels, more than two batches
    QJ_CairoOutput output = WhiteImage(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Each row holds 50 pixels of either colour, which gives 5000 red and 5000 blue and
            // leaves none white. The colour changes at every step along a row.
            output.Device().SetPixel(x, y, (x + y) % 2 == 0 ? red : blue);
        }
    }
    EXPECT_EQ(CountColor(output, red), side * side / 2);
    EXPECT_EQ(CountColor(output, blue), side * side / 2);
}

// Pen and brush are both visible, so any paint from a refused call would show. The position is set
// beforehand because such a call must not move it either.
TEST(CairoRefusedInput, CountsOfZeroOrLessAndNullArraysDrawNothing)
{
    for (const qj_test::RefusedCall &c : qj_test::RefusedCalls()) {
        SCOPED_TRACE(c.name);
        QJ_CairoOutput output = WhiteImage(20, 20);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({red, QJ_PEN_SOLID, 1});
        device.SelectBrush({blue, QJ_BRUSH_SOLID});
        device.MoveTo(7, 8);
        c.call(device);
        EXPECT_TRUE(PaintedPixels(output).empty()) << Picture(output);
        EXPECT_EQ(device.CurrentPosition(), loc(7, 8));
        EXPECT_EQ(device.TextWidth(nullptr, 5), 0);
        EXPECT_TRUE(output.Ok());
    }
}

// The current position and the text measures do not depend on a context: LineTo still moves to
// (50, 50) though there is nothing to paint on.
TEST(CairoRefusedInput, ADeviceWithoutAContextDrawsNothingAndAnswers)
{
    QJ_CairoDevice device(nullptr);
    device.SelectPen({red, QJ_PEN_SOLID, 3});
    device.MoveTo(1, 1);
    device.LineTo(50, 50);
    const loc box[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    device.Polygon(box, 4);
    device.TextOut(3, 3, "text", 4);
    device.Flush();
    EXPECT_EQ(device.CurrentPosition(), loc(50, 50));
    EXPECT_EQ(device.TextHeight(), 14);
    EXPECT_GT(device.TextWidth("text", 4), 0);
}

}  // namespace
