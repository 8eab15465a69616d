// The fast rendering of rectangles and pixels against the reference rendering: overlapping
// squares in many colours, pen and brush alike or not, the null pen, every corner order, boxes
// beyond the surface, and figures that look like rectangles but are not.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "cairo_fast_support.h"

namespace {

using namespace cairo_fast_test;

constexpr int width = 240;
constexpr int height = 180;

// The four corners of the box (l, t)-(r, b), going round from corner `start` (0 to 3), clockwise
// or not, with the first repeated as a fifth point when closed.
std::vector<loc> Corners(int l, int t, int r, int b, int start, bool clockwise, bool closed)
{
    const loc round[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    std::vector<loc> points;
    for (int i = 0; i < 4; ++i) {
        const int k = clockwise ? (start + i) % 4 : (start + 4 - i) % 4;
        points.push_back(round[k]);
    }
    if (closed) {
        points.push_back(points.front());
    }
    return points;
}

// How the pen of a square relates to its brush.
enum class Outline { SameColour, OtherColour, NullPen };

struct SquareCase {
    const char *name;
    Outline outline;
    int count;
    int largest;  // side lengths 0 to largest
};

void DrawSquares(QJ_CairoDevice &device, const SquareCase &c, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> column(-10, width + 10);
    std::uniform_int_distribution<int> row(-10, height + 10);
    std::uniform_int_distribution<int> side(0, c.largest);
    std::uniform_int_distribution<unsigned long> color(0, 0xFFFFFF);
    std::uniform_int_distribution<int> corner(0, 3);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int i = 0; i < c.count; ++i) {
        const unsigned long fill = i % 3 == 0 ? color(random) : 0xC04000;
        const unsigned long line = c.outline == Outline::SameColour ? fill : color(random);
        device.SelectPen({line, c.outline == Outline::NullPen ? QJ_PEN_NULL : QJ_PEN_SOLID, 1});
        device.SelectBrush({fill, QJ_BRUSH_SOLID});
        const int l = column(random);
        const int t = row(random);
        const std::vector<loc> points =
            Corners(l, t, l + side(random), t + side(random), corner(random), coin(random) == 1, coin(random) == 1);
        device.Polygon(points.data(), static_cast<int>(points.size()));
    }
}

TEST(CairoFastBoxes, OverlappingSquaresPaintWhatTheirFillAndOutlinePaint)
{
    const SquareCase cases[] = {
        {"pen and brush alike", Outline::SameColour, 1500, 7},
        {"pen and brush differ", Outline::OtherColour, 1500, 7},
        {"null pen", Outline::NullPen, 1500, 7},
        {"pen and brush differ, thin and empty boxes", Outline::OtherColour, 1000, 2},
        {"large overlapping boxes", Outline::OtherColour, 300, 60},
    };
    for (const SquareCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const Target target : allTargets) {
            ExpectSameAsReference(
                target, width, height, [&](QJ_CairoDevice &device) { DrawSquares(device, c, 7); }, 1500);
        }
    }
}

// Every level of every channel, so that the colour written directly is the colour cairo paints.
TEST(CairoFastBoxes, EveryColourLevelIsPaintedAsCairoPaintsIt)
{
    const auto draw = [](QJ_CairoDevice &device) {
        for (int level = 0; level < 256; ++level) {
            const auto value = static_cast<unsigned long>(level);
            const unsigned long fill = value | ((255 - value) << 8) | (((value * 37) & 0xFF) << 16);
            const unsigned long line = ((value * 11) & 0xFF) | (value << 8) | ((255 - value) << 16);
            device.SelectPen({line, QJ_PEN_SOLID, 1});
            device.SelectBrush({fill, QJ_BRUSH_SOLID});
            const int l = 16 + (level % 32) * 6;
            const int t = 16 + (level / 32) * 6;
            const loc box[4] = {{l, t}, {l + 4, t}, {l + 4, t + 4}, {l, t + 4}};
            device.Polygon(box, 4);
            device.SetPixel(l + 5, t + 5, fill ^ 0x5A5A5A);
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 256 * 25);
    }
}

// Rectangles reaching far beyond the surface and to the ends of the int range.
TEST(CairoFastBoxes, BoxesBeyondTheSurface)
{
    const auto draw = [](QJ_CairoDevice &device) {
        const int boxes[][4] = {
            {-50, 20, 30, 40},
            {200, -70, 260, 10},
            {INT_MIN, 60, 40, 70},
            {100, INT_MIN, 110, INT_MAX},
            {INT_MIN, INT_MIN, INT_MAX, 5},
            {150, 150, INT_MAX, INT_MAX},
            {-30, -30, -5, -5},
            {INT_MAX - 3, 10, INT_MAX, 20},
        };
        int i = 0;
        for (const auto &b : boxes) {
            const bool outlined = i % 2 == 0;
            device.SelectPen(
                {0x0000FFUL * static_cast<unsigned long>(i + 1), outlined ? QJ_PEN_SOLID : QJ_PEN_NULL, 1});
            device.SelectBrush({0x203040UL * static_cast<unsigned long>(i + 1), QJ_BRUSH_SOLID});
            const std::vector<loc> points = Corners(b[0], b[1], b[2], b[3], i % 4, i % 3 == 0, i % 2 == 1);
            device.Polygon(points.data(), static_cast<int>(points.size()));
            ++i;
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 5000);
    }
}

// Figures that are not rectangles of the fast kind, between ones that are: the corners out of
// order, a side that is slanted, a hatched brush, a wide or dashed pen, more or fewer points, and
// PolyPolygon.
TEST(CairoFastBoxes, FiguresThatAreNotSuchRectanglesAmongThoseThatAre)
{
    const auto draw = [](QJ_CairoDevice &device) {
        for (int i = 0; i < 40; ++i) {
            const int l = 10 + (i % 8) * 27;
            const int t = 10 + (i / 8) * 32;
            const int r = l + 14;
            const int b = t + 11;
            device.SelectPen({0x101010UL * static_cast<unsigned long>(i % 15 + 1), QJ_PEN_SOLID, 1});
            device.SelectBrush({0x0A1420UL * static_cast<unsigned long>(i % 7 + 1), QJ_BRUSH_SOLID});
            // A rectangle of the fast kind under each figure, overlapping it.
            const loc under[4] = {{l - 3, t - 3}, {l + 6, t - 3}, {l + 6, t + 6}, {l - 3, t + 6}};
            device.Polygon(under, 4);
            switch (i % 8) {
                case 0: {
                    const loc bowTie[4] = {{l, t}, {r, b}, {r, t}, {l, b}};
                    device.Polygon(bowTie, 4);
                    break;
                }
                case 1: {
                    const loc slanted[4] = {{l, t}, {r, t + 2}, {r, b}, {l, b}};
                    device.Polygon(slanted, 4);
                    break;
                }
                case 2: {
                    device.SelectBrush({0x00AA00, QJ_HATCH_DIAGCROSS});
                    const std::vector<loc> box = Corners(l, t, r, b, 1, true, false);
                    device.Polygon(box.data(), 4);
                    break;
                }
                case 3: {
                    device.SelectPen({0x0000AA, QJ_PEN_SOLID, 3});
                    const std::vector<loc> box = Corners(l, t, r, b, 2, false, false);
                    device.Polygon(box.data(), 4);
                    break;
                }
                case 4: {
                    device.SelectPen({0x0000AA, QJ_PEN_DASHDOT, 1});
                    const std::vector<loc> box = Corners(l, t, r, b, 3, true, true);
                    device.Polygon(box.data(), 5);
                    break;
                }
                case 5: {
                    // Six points along the border: a rectangle, but not given as its four corners.
                    const loc six[6] = {{l, t}, {r, t}, {r, b}, {(l + r) / 2, b}, {l, b}, {l, (t + b) / 2}};
                    device.Polygon(six, 6);
                    const loc three[3] = {{l, t}, {r, t}, {r, b}};
                    device.Polygon(three, 3);
                    break;
                }
                case 6: {
                    // Five points whose last is not the first.
                    const loc five[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t + 1}};
                    device.Polygon(five, 5);
                    break;
                }
                default: {
                    const std::vector<loc> outer = Corners(l, t, r, b, 0, true, false);
                    const std::vector<loc> inner = Corners(l + 3, t + 3, r - 3, b - 3, 0, false, false);
                    std::vector<loc> both = outer;
                    both.insert(both.end(), inner.begin(), inner.end());
                    const int counts[2] = {4, 4};
                    device.PolyPolygon(both.data(), counts, 2);
                    break;
                }
            }
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 4000);
    }
}

// Pixels in many colours among lines and boxes, more than one batch of them.
TEST(CairoFastBoxes, PixelsAmongLinesAndBoxes)
{
    const auto draw = [](QJ_CairoDevice &device) {
        std::mt19937 random(81);
        std::uniform_int_distribution<int> column(-5, width + 5);
        std::uniform_int_distribution<int> row(-5, height + 5);
        device.SelectPen({0x808000, QJ_PEN_SOLID, 1});
        device.SelectBrush({0x808000, QJ_BRUSH_SOLID});
        for (int i = 0; i < QJ_CairoDevice::pixelBatchSize + 500; ++i) {
            const int x = column(random);
            const int y = row(random);
            device.SetPixel(x, y, i % 500 < 250 ? 0x0000FFUL : static_cast<unsigned long>(i) * 0x010203UL);
            if (i % 97 == 0) {
                device.MoveTo(x, y);
                device.LineTo(x, y + 20);
                device.LineTo(x + 20, y + 20);
            } else if (i % 89 == 0) {
                const loc box[4] = {{x, y}, {x, y + 5}, {x + 5, y + 5}, {x + 5, y}};
                device.Polygon(box, 4);
            }
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 3000);
    }
}

}  // namespace
