// The fast rendering of one-pixel dashed and dotted lines along rows and columns against the
// reference rendering (cairo's dash stroker): every pen style, both directions, lines that reach
// far beyond the surface, grids of many lines on the same pixels, and dashed lines among solid
// runs and other figures.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "cairo_fast_support.h"

namespace {

using namespace cairo_fast_test;

constexpr int width = 200;
constexpr int height = 150;
constexpr unsigned long blue = 0xFF0000;
constexpr unsigned long red = 0x0000FF;
constexpr unsigned long grey = 0xC0C0C0;

constexpr int dashedStyles[] = {QJ_PEN_DASH, QJ_PEN_DOT, QJ_PEN_DASHDOT, QJ_PEN_DASHDOTDOT};

struct Line {
    loc from;
    loc to;
};

TEST(CairoFastDashes, LinesAlongRowsAndColumnsPaintWhatTheDashStrokerPaints)
{
    // Ends inside, on the edge, just beyond it, far beyond it and at the ends of the int range,
    // drawn either way, so the pattern starts at either end and is cut anywhere in its period.
    const Line lines[] = {
        {{10, 5}, {10, 140}},           {{20, 140}, {20, 5}},           {{5, 12}, {190, 12}},
        {{190, 24}, {5, 24}},           {{30, -7}, {30, 60}},           {{40, 60}, {40, -13}},
        {{-5, 36}, {100, 36}},          {{150, 48}, {-26, 48}},         {{50, 0}, {50, 149}},
        {{0, 60}, {199, 60}},           {{60, -100000}, {60, 100000}},  {{70, 100000}, {70, -1}},
        {{INT_MIN, 72}, {INT_MAX, 72}}, {{INT_MAX, 84}, {INT_MIN, 84}}, {{80, INT_MIN}, {80, INT_MAX}},
        {{90, INT_MAX}, {90, INT_MIN}}, {{100, 100}, {100, 100}},       {{110, 96}, {113, 96}},
        {{120, 96}, {120, 98}},         {{-1, 108}, {-1, 140}},         {{200, 5}, {200, 100}},
        {{5, -1}, {100, -1}},           {{5, 150}, {100, 150}},         {{130, 2147483000}, {130, 100}},
    };
    for (const int style : dashedStyles) {
        SCOPED_TRACE(style);
        const auto draw = [&](QJ_CairoDevice &device) {
            device.SelectPen({blue, style, 1});
            for (const Line &line : lines) {
                device.MoveTo(line.from.x, line.from.y);
                device.LineTo(line.to.x, line.to.y);
            }
        };
        for (const Target target : allTargets) {
            ExpectSameAsReference(target, width, height, draw, 600);
        }
    }
}

// A chart's dotted grid: far more lines than pixels, most of them on the same columns and rows,
// reaching beyond the surface, drawn between the solid axis lines.
TEST(CairoFastDashes, GridOfManyLinesOnTheSamePixels)
{
    for (const int style : dashedStyles) {
        SCOPED_TRACE(style);
        const auto draw = [&](QJ_CairoDevice &device) {
            device.SelectPen({grey, style, 1});
            for (int k = 0; k < 1000; ++k) {
                const int x = 20 + k * 170 / 1000;
                device.MoveTo(x, -400);
                device.LineTo(x, 130);
            }
            for (int k = 0; k < 600; ++k) {
                const int y = 130 - k * 120 / 600;
                device.MoveTo(20, y);
                device.LineTo(1000, y);
            }
            device.SelectPen({red, QJ_PEN_SOLID, 1});
            device.MoveTo(20, 130);
            device.LineTo(190, 130);
            device.MoveTo(20, 130);
            device.LineTo(20, 10);
        };
        for (const Target target : allTargets) {
            ExpectSameAsReference(target, width, height, draw, 2000);
        }
    }
}

// The same dotted line drawn again after a solid line, a pixel, a box or text covered it: the
// second one is painted over them, as the dash stroker paints it.
TEST(CairoFastDashes, RepeatedLineIsPaintedAgainOverWhatCameBetween)
{
    const auto draw = [](QJ_CairoDevice &device) {
        const QJ_Pen dotted = {blue, QJ_PEN_DOT, 1};
        for (int k = 0; k < 4; ++k) {
            const int x = 30 + 30 * k;
            device.SelectPen(dotted);
            device.MoveTo(x, 10);
            device.LineTo(x, 140);
            switch (k) {
                case 0:
                    device.SelectPen({red, QJ_PEN_SOLID, 1});
                    device.MoveTo(x, 10);
                    device.LineTo(x, 140);
                    break;
                case 1:
                    device.SetPixel(x, 13, red);
                    break;
                case 2: {
                    device.SelectPen({red, QJ_PEN_NULL, 1});
                    device.SelectBrush({red, QJ_BRUSH_SOLID});
                    const loc box[4] = {{x - 2, 20}, {x + 3, 20}, {x + 3, 60}, {x - 2, 60}};
                    device.Polygon(box, 4);
                    break;
                }
                default:
                    device.SelectPen({red, QJ_PEN_SOLID, 1});
                    device.SelectFont({"Courier New", 30, 700, 0});
                    device.TextOut(x - 10, 140, "IIII", 4);
                    break;
            }
            device.SelectPen(dotted);
            device.MoveTo(x, 10);
            device.LineTo(x, 140);
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 300);
    }
}

// Dashed lines along rows and columns between solid runs, slanted dashed lines, wider dashed
// pens and filled figures, with the pen changing at random: the order of painting stays.
TEST(CairoFastDashes, AmongOtherFiguresAndPens)
{
    std::mt19937 random(71);
    std::uniform_int_distribution<int> column(-30, width + 30);
    std::uniform_int_distribution<int> row(-30, height + 30);
    std::uniform_int_distribution<int> kind(0, 9);
    const QJ_Pen pens[] = {{blue, QJ_PEN_DOT, 1},    {red, QJ_PEN_DASH, 1}, {grey, QJ_PEN_DASHDOTDOT, 1},
                           {blue, QJ_PEN_SOLID, 1},  {red, QJ_PEN_DOT, 2},  {grey, QJ_PEN_DASHDOT, 1},
                           {blue, QJ_PEN_DASHDOT, 3}};
    std::vector<int> choices;
    for (int i = 0; i < 2400; ++i) {
        choices.push_back(kind(random));
        choices.push_back(column(random));
        choices.push_back(row(random));
        choices.push_back(column(random));
        choices.push_back(row(random));
    }
    const auto draw = [&](QJ_CairoDevice &device) {
        device.MoveTo(width / 2, height / 2);
        for (std::size_t i = 0; i + 4 < choices.size(); i += 5) {
            const int x = choices[i + 1];
            const int y = choices[i + 2];
            switch (choices[i]) {
                case 0:
                    device.SelectPen(pens[static_cast<std::size_t>(choices[i + 3] + 30) % std::size(pens)]);
                    break;
                case 1: {
                    device.SelectBrush({0x00A000, QJ_BRUSH_SOLID});
                    const loc square[4] = {{x, y}, {x + 6, y}, {x + 6, y + 6}, {x, y + 6}};
                    device.Polygon(square, 4);
                    break;
                }
                case 2:
                    device.SetPixel(x, y, red);
                    break;
                case 3:
                    device.LineTo(choices[i + 3], choices[i + 4]);
                    break;
                case 4:
                case 5:
                    device.LineTo(device.CurrentPosition().x, y);
                    break;
                default:
                    device.LineTo(x, device.CurrentPosition().y);
                    break;
            }
        }
    };
    for (const Target target : allTargets) {
        ExpectSameAsReference(target, width, height, draw, 2000);
    }
}

}  // namespace
