// Pixel tests of the cairo device's lines: exact pixels, widths, pen styles, batching, antialiasing.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cairo_test_support.h"

namespace {

using namespace cairo_test;

// Pins down which pixels the cairo device paints for lines and polylines, and how pens, widths,
// dash patterns, the current position and antialiasing behave. A test draws on a small white image
// through its device and compares the pixels read back with a computed set, row pattern or count.
// Because the device collects calls into batches, several tests mix colours, overlaps and large
// numbers of calls to show that batching changes neither order nor result. One test also draws on
// the cairo context directly, which needs Flush before and Resynchronize after.
struct LineCase {
    const char *name;
    loc from;
    loc to;
    PixelSet expected;
};

// Includes both ends, so it yields steps + 1 pixels: Diagonal(2, 12, 8, 1, -1) runs from (2, 12)
// to (10, 4) in 9 pixels.
PixelSet Diagonal(int x, int y, int steps, int dx, int dy)
{
    PixelSet pixels;
    for (int i = 0; i <= steps; ++i) {
        pixels.insert({x + i * dx, y + i * dy});
    }
    return pixels;
}

// Both end points are painted, whichever comes first, and a line from a point to itself paints
// that one pixel. The cases run through both kinds of call, as LineTo and Polyline must agree.
TEST(CairoLines, OnePixelLineCoversExactlyItsPixels)
{
    const std::vector<LineCase> cases = {
        {"horizontal", {3, 5}, {12, 5}, Block(3, 5, 12, 5)},
        {"horizontal reversed", {12, 5}, {3, 5}, Block(3, 5, 12, 5)},
        {"vertical", {7, 2}, {7, 14}, Block(7, 2, 7, 14)},
        {"vertical reversed", {7, 14}, {7, 2}, Block(7, 2, 7, 14)},
        {"diagonal down", {2, 2}, {10, 10}, Diagonal(2, 2, 8, 1, 1)},
        {"diagonal up", {2, 12}, {10, 4}, Diagonal(2, 12, 8, 1, -1)},
        {"a point to itself", {6, 6}, {6, 6}, Block(6, 6, 6, 6)},
        {"touching the edges", {0, 19}, {19, 19}, Block(0, 19, 19, 19)},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool asPolyline : {false, true}) {
            SCOPED_TRACE(asPolyline ? "Polyline" : "MoveTo/LineTo");
            QJ_CairoOutput output = WhiteImage(20, 20);
            QJ_CairoDevice &device = output.Device();
            device.SelectPen({red, QJ_PEN_SOLID, 1});
            if (asPolyline) {
                const loc points[2] = {c.from, c.to};
                device.Polyline(points, 2);
            } else {
                device.MoveTo(c.from.x, c.from.y);
                device.LineTo(c.to.x, c.to.y);
            }
            ExpectExactly(output, c.expected, red);
        }
    }
}

// Even widths lean upwards: width 4 covers rows 8 to 11 around row 10, while width 3 covers 9 to
// 11. Column 14 is far enough from both ends that their shape cannot affect the row check.
TEST(CairoLines, WidthCoversWholeRowsAroundTheLine)
{
    for (const int width : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE("width " + std::to_string(width));
        QJ_CairoOutput output = WhiteImage(30, 21);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({blue, QJ_PEN_SOLID, width});
        device.MoveTo(8, 10);
        device.LineTo(20, 10);
        // Across the middle of the line: rows 10 - w/2 to 10 + (w - 1)/2, fully painted.
        for (int y = 0; y < 21; ++y) {
            const bool inside = y >= 10 - width / 2 && y <= 10 + (width - 1) / 2;
            EXPECT_EQ(output.PixelAt(14, y), inside ? blue : white) << "row " << y;
        }
        if (width % 2 == 1) {
            // Odd widths: the round (or, for width 1, square) ends reach (w - 1)/2 pixels beyond the end points.
            const int reach = (width - 1) / 2;
            for (int x = 0; x < 30; ++x) {
                const bool inside = x >= 8 - reach && x <= 20 + reach;
                EXPECT_EQ(output.PixelAt(x, 10), inside ? blue : white) << "column " << x;
            }
        }
    }
}

struct StyleCase {
    const char *name;
    int style;
    int width;
    std::string period;  // one period of the middle row from the first pixel: '#' painted, '.' not
};

// Pattern lengths grow with the pen: a dash is 6 pixels painted and 3 clear at width 1, and 18 and
// 9 at width 3.
TEST(CairoLines, PenStylesPaintTheirPatterns)
{
    const std::vector<StyleCase> cases = {
        {"solid", QJ_PEN_SOLID, 1, "#"},
        {"dash", QJ_PEN_DASH, 1, "######..."},
        {"dot", QJ_PEN_DOT, 1, "#.."},
        {"dash-dot", QJ_PEN_DASHDOT, 1, "######..#.."},
        {"dash-dot-dot", QJ_PEN_DASHDOTDOT, 1, "######..#..#.."},
        {"null", QJ_PEN_NULL, 1, "."},
        {"unknown code 9 is solid", 9, 1, "#"},
        {"unknown code -1 is solid", -1, 1, "#"},
        {"dash, width 3", QJ_PEN_DASH, 3, std::string(18, '#') + std::string(9, '.')},
        {"dot, width 3", QJ_PEN_DOT, 3, "###......"},
        {"dash-dot, width 3", QJ_PEN_DASHDOT, 3, std::string(18, '#') + "......###......"},
        {"dash-dot-dot, width 3", QJ_PEN_DASHDOTDOT, 3, std::string(18, '#') + "......###......###......"},
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_CairoOutput output = WhiteImage(120, 11);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({red, c.style, c.width});
        const int first = 10;
        const int last = 109;
        device.MoveTo(first, 5);
        device.LineTo(last, 5);
        const int reach = (c.width - 1) / 2;  // round ends begin before the first point
        std::string expected;
        std::string actual;
        // Phase 0 is the first painted column. For width 3 that is column 9, so the first dash
        // covers 9 to 26 and the gap 27 to 35. The scan stops 10 columns early to keep the line's
        // own end out of the pattern.
        for (int x = first - reach; x <= last - 10; ++x) {
            const std::size_t phase = static_cast<std::size_t>(x - (first - reach)) % c.period.size();
            expected += c.period[phase];
            // A pixel of neither colour becomes '?', which no period contains, so a blended or
            // wrong colour fails and can be seen in the message.
            actual += output.PixelAt(x, 5) == red ? '#' : (output.PixelAt(x, 5) == white ? '.' : '?');
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(output.PixelAt(first - reach - 1, 5), white);
    }
}

// A pattern carried on across the segments would read ######...######...#. Restarting at column 6
// puts the second dash on 6 to 11 and the gap on 12 to 14, so the first ten columns look solid.
TEST(CairoLines, PatternStartsAnewAtEverySegment)
{
    QJ_CairoOutput output = WhiteImage(40, 10);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_DASH, 1});
    device.MoveTo(2, 5);
    device.LineTo(6, 5);   // 5 pixels, all within the first dash
    device.LineTo(20, 5);  // starts with a dash again at x = 6
    std::string row;
    for (int x = 2; x <= 20; ++x) {
        row += output.PixelAt(x, 5) == red ? '#' : '.';
    }
    EXPECT_EQ(row, "##########...######");
}

TEST(CairoLines, WidthsBelowOneAreOne)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // braced list needs elements of one type.
    for (const int width : {0, -5, -2147483647 - 1}) {
        SCOPED_TRACE("width " + std::to_string(width));
        QJ_CairoOutput output = WhiteImage(20, 20);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({red, QJ_PEN_SOLID, width});
        device.MoveTo(2, 9);
        device.LineTo(17, 9);
        ExpectExactly(output, Block(2, 9, 17, 9), red);
    }
}

// Polyline, SetPixel and Polygon must leave the position alone, so it is still (9, 4) after them.
// The last LineTo also shows that far-off coordinates are kept as given, without clamping to the
// image.
TEST(CairoLines, CurrentPositionFollowsMoveToAndLineToOnly)
{
    QJ_CairoOutput output = WhiteImage(20, 20);
    QJ_CairoDevice &device = output.Device();
    EXPECT_EQ(device.CurrentPosition(), loc(0, 0));
    device.MoveTo(3, 4);
    EXPECT_EQ(device.CurrentPosition(), loc(3, 4));
    EXPECT_TRUE(PaintedPixels(output).empty()) << "MoveTo draws nothing";
    device.LineTo(9, 4);
    EXPECT_EQ(device.CurrentPosition(), loc(9, 4));
    const loc points[3] = {{1, 15}, {10, 15}, {10, 18}};
    device.Polyline(points, 3);
    device.SetPixel(0, 0, red);
    const loc triangle[3] = {{12, 2}, {18, 2}, {15, 8}};
    device.Polygon(triangle, 3);
    EXPECT_EQ(device.CurrentPosition(), loc(9, 4));
    device.SelectPen({red, QJ_PEN_NULL, 1});
    device.LineTo(-7, 2000000000);
    EXPECT_EQ(device.CurrentPosition(), loc(-7, 2000000000)) << "the null pen still moves the position";
}

// A one-point polygon paints its pixel, and so does LineTo to the current position, but a polyline
// needs a second point.
TEST(CairoLines, PolylineOfOnePointDrawsNothing)
{
    QJ_CairoOutput output = WhiteImage(10, 10);
    const loc point[1] = {{5, 5}};
    output.Device().Polyline(point, 1);
    EXPECT_TRUE(PaintedPixels(output).empty());
}

// Pixel (10, 10) is painted by a line, a line in another colour, a single pixel and a line again,
// so pending work must not be overtaken by later calls of another colour or kind.
TEST(CairoLines, LaterDrawingCoversEarlierInCallOrder)
{
    QJ_CairoOutput output = WhiteImage(20, 20);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(0, 10);
    device.LineTo(19, 10);
    device.SelectPen({blue, QJ_PEN_SOLID, 1});
    device.MoveTo(10, 0);
    device.LineTo(10, 19);
    EXPECT_EQ(output.PixelAt(10, 10), blue);
    device.SetPixel(10, 10, green);
    EXPECT_EQ(output.PixelAt(10, 10), green);
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(5, 10);
    device.LineTo(15, 10);
    EXPECT_EQ(output.PixelAt(10, 10), red);
    EXPECT_EQ(output.PixelAt(10, 9), blue);
}

// Draws a fixed pseudo-random mix of row, column and slanted lines, pen changes and pixels;
// with flushEachCall the device hands every call to cairo at once instead of batching.
void DrawMix(QJ_CairoDevice &device, bool flushEachCall)
{
    // The fixed seed makes both runs within the program draw the same mix. The distributions'
    // results may differ between standard libraries, so the outcome suits comparing two runs but
    // not a stored image.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> coordinate(-20, 100);
    std::uniform_int_distribution<int> choice(0, 99);
    const QJ_Pen pens[4] = {
        {red, QJ_PEN_SOLID, 1}, {blue, QJ_PEN_DASH, 1}, {0x00AA00, QJ_PEN_SOLID, 3}, {0x0080FF, QJ_PEN_DOT, 1}};
    for (int i = 0; i < 6000; ++i) {
        // Of the 100 values, 3 change the pen, 7 set a pixel, 10 move, 35 draw along the current
        // row, 35 along the current column and 10 go anywhere. The frequent straight lines let
        // batches grow between the calls that interrupt them.
        const int what = choice(random);
        const loc at = device.CurrentPosition();
        if (what < 3) {
            device.SelectPen(pens[choice(random) % 4]);
        } else if (what < 10) {
            device.SetPixel(coordinate(random), coordinate(random), 0x123456);
        } else if (what < 20) {
            device.MoveTo(coordinate(random), coordinate(random));
        } else if (what < 55) {
            device.LineTo(coordinate(random), at.y);
        } else if (what < 90) {
            device.LineTo(at.x, coordinate(random));
        } else {
            device.LineTo(coordinate(random), coordinate(random));
        }
        if (flushEachCall) {
            device.Flush();
        }
    }
}

// With antialiasing a partly covered pixel changes each time it is painted over, so joining
// overlapping slanted lines into one stroke could give another colour than drawing them one by
// one. The comparison allows no difference at all.
TEST(CairoLines, BatchingDrawsTheSamePixelsAsDrawingEachCall)
{
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
        QJ_CairoOutput batched = WhiteImage(80, 80, antialias);
        QJ_CairoOutput direct = WhiteImage(80, 80, antialias);
        DrawMix(batched.Device(), false);
        DrawMix(direct.Device(), true);
        const std::vector<unsigned long> a = Pixels(batched);
        const std::vector<unsigned long> b = Pixels(direct);
        ASSERT_EQ(a.size(), b.size());
        int differences = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            differences += a[i] != b[i] ? 1 : 0;
        }
        EXPECT_EQ(differences, 0);
        // Two blank images would also agree, so each pen colour and the pixel colour must turn up.
        for (const unsigned long color : {red, blue, 0x00AA00UL, 0x0080FFUL, 0x123456UL}) {
            EXPECT_GT(CountColor(batched, color), 0) << std::hex << color;
        }
    }
}

TEST(CairoLines, MoreLinesThanOneBatchAreAllDrawn)
{
    // The image is as wide as the number of columns drawn, which ties it to the batch size. That
    // width has to stay below 32768, a size outputs refuse.
    QJ_CairoOutput output = WhiteImage(QJ_CairoDevice::lineBatchSize / 2 + 10, 4);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    // Three batches' worth of one-pixel segments along row 1 and back along row 2.
    const int width = QJ_CairoDevice::lineBatchSize / 2 + 10;
    for (int x = 0; x < width; ++x) {
        device.MoveTo(x, 1);
        device.LineTo(x, 2);
    }
    // Two calls in a row hit the same pixel: x = 6 and x = 7 both paint (3, 1), and such repeats
    // must not cancel out. These 2 * width lines alone exceed one batch.
    for (int x = 0; x < 2 * width; ++x) {
        device.MoveTo(x / 2, 1);
        device.LineTo(x / 2, 1);
    }
    ExpectExactly(output, Block(0, 1, width - 1, 2), red);
}

// Rows and columns are compared exactly while nothing slanted is on the image. The slanted line
// comes afterwards, so pixels that are neither red nor white stem from it.
TEST(CairoLines, AntialiasingKeepsRowsAndColumnsCrispAndSmoothsSlants)
{
    QJ_CairoOutput smooth = WhiteImage(30, 30, QJ_Antialias::Default);
    QJ_CairoDevice &device = smooth.Device();
    EXPECT_EQ(device.Antialias(), QJ_Antialias::Default);
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(2, 3);
    device.LineTo(27, 3);
    device.MoveTo(4, 5);
    device.LineTo(4, 12);
    PixelSet crisp = Block(2, 3, 27, 3);
    const PixelSet column = Block(4, 5, 4, 12);
    crisp.insert(column.begin(), column.end());
    ExpectExactly(smooth, crisp, red);

    device.MoveTo(8, 10);
    device.LineTo(27, 28);
    int blended = 0;
    for (const unsigned long pixel : Pixels(smooth)) {
        blended += pixel != red && pixel != white ? 1 : 0;
    }
    EXPECT_GT(blended, 10) << "a slanted line has partly covered pixels";

    QJ_CairoOutput aliased = WhiteImage(30, 30);
    aliased.Device().SelectPen({red, QJ_PEN_SOLID, 1});
    aliased.Device().MoveTo(8, 10);
    aliased.Device().LineTo(27, 28);
    EXPECT_EQ(CountColor(aliased, red) + CountColor(aliased, white), 30 * 30) << "aliased: only full colours";
}

TEST(CairoLines, SetAntialiasSwitchesTheRendering)
{
    QJ_CairoOutput output = WhiteImage(30, 30);
    QJ_CairoDevice &device = output.Device();
    device.SetAntialias(QJ_Antialias::Default);
    EXPECT_EQ(device.Antialias(), QJ_Antialias::Default);
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(1, 1);
    device.LineTo(28, 20);
    EXPECT_LT(CountColor(output, red) + CountColor(output, white), 30 * 30);
}

// Flush puts the batched pixel on the context before the application draws. Resynchronize is
// needed afterwards because source and line width are no longer those the device set; without it
// the line at row 8 could come out green or 7 wide.
TEST(CairoLines, ResynchronizeRestoresTheDeviceStateAfterDirectDrawing)
{
    QJ_CairoOutput output = WhiteImage(20, 20);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.MoveTo(0, 0);
    device.LineTo(0, 0);
    device.Flush();
    // The application draws on the context itself, changing source and line width.
    cairo_t *context = output.Context();
    cairo_set_source_rgb(context, 0, 1, 0);
    cairo_set_line_width(context, 7);
    cairo_rectangle(context, 15, 15, 5, 5);
    cairo_fill(context);
    device.Resynchronize();
    device.MoveTo(2, 8);
    device.LineTo(12, 8);
    PixelSet expected = Block(2, 8, 12, 8);
    expected.insert({0, 0});
    const PixelSet square = Block(15, 15, 19, 19);
    expected.insert(square.begin(), square.end());
    EXPECT_EQ(PaintedPixels(output), expected) << Picture(output);
    EXPECT_EQ(output.PixelAt(7, 8), red);
}

}  // namespace
