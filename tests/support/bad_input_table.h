// The bad input every device takes: calls that must draw nothing, lines with ends anywhere in the
// int range and what they must paint, and a random mix of extreme calls. Shared by the tests of
// the cairo device and of the Qt device, so both answer the same table.
#pragma once

#include <climits>
#include <cstdint>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "qj_divo/device/device_context.h"

namespace qj_test {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

// The pixels of a rectangle, inclusive.
inline PixelSet Block(int left, int top, int right, int bottom)
{
    PixelSet pixels;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

// A call that must draw nothing and leave the current position alone.
struct RefusedCall {
    const char *name;
    void (*call)(QJ_DeviceContext &);
};

namespace refused {
inline constexpr loc points[7] = {{1, 1}, {18, 1}, {18, 18}, {1, 18}, {5, 5}, {9, 9}, {12, 3}};
inline constexpr int counts[2] = {4, 3};
inline constexpr int negative[2] = {4, -3};
inline constexpr int overflowing[2] = {INT_MAX, 1};
}  // namespace refused

// Null arrays, counts of 0 or less, point totals beyond the int range, null and empty texts.
inline const std::vector<RefusedCall> &RefusedCalls()
{
    using namespace refused;
    static const std::vector<RefusedCall> calls = {
        {"Polyline null", [](QJ_DeviceContext &d) { d.Polyline(nullptr, 4); }},
        {"Polyline 0", [](QJ_DeviceContext &d) { d.Polyline(points, 0); }},
        {"Polyline -1", [](QJ_DeviceContext &d) { d.Polyline(points, -1); }},
        {"Polygon null", [](QJ_DeviceContext &d) { d.Polygon(nullptr, 4); }},
        {"Polygon 0", [](QJ_DeviceContext &d) { d.Polygon(points, 0); }},
        {"Polygon INT_MIN", [](QJ_DeviceContext &d) { d.Polygon(points, INT_MIN); }},
        {"PolyPolygon null points", [](QJ_DeviceContext &d) { d.PolyPolygon(nullptr, counts, 2); }},
        {"PolyPolygon null counts", [](QJ_DeviceContext &d) { d.PolyPolygon(points, nullptr, 2); }},
        {"PolyPolygon 0 polygons", [](QJ_DeviceContext &d) { d.PolyPolygon(points, counts, 0); }},
        {"PolyPolygon -1 polygons", [](QJ_DeviceContext &d) { d.PolyPolygon(points, counts, -1); }},
        {"PolyPolygon negative count", [](QJ_DeviceContext &d) { d.PolyPolygon(points, negative, 2); }},
        {"PolyPolygon total beyond int", [](QJ_DeviceContext &d) { d.PolyPolygon(points, overflowing, 2); }},
        {"PolyBezier null", [](QJ_DeviceContext &d) { d.PolyBezier(nullptr, 4); }},
        {"PolyBezier 0", [](QJ_DeviceContext &d) { d.PolyBezier(points, 0); }},
        {"PolyBezier 3", [](QJ_DeviceContext &d) { d.PolyBezier(points, 3); }},
        {"PolylineTo null", [](QJ_DeviceContext &d) { d.PolylineTo(nullptr, 4); }},
        {"PolylineTo 0", [](QJ_DeviceContext &d) { d.PolylineTo(points, 0); }},
        {"TextOut null", [](QJ_DeviceContext &d) { d.TextOut(5, 5, nullptr, 10); }},
        {"TextOut length 0", [](QJ_DeviceContext &d) { d.TextOut(5, 5, "text", 0); }},
        {"TextOut empty", [](QJ_DeviceContext &d) { d.TextOut(5, 5, "", 10); }},
    };
    return calls;
}

// A one-pixel line with ends anywhere, and the pixels it paints on a size x size surface.
struct FarLine {
    const char *name;
    loc from;
    loc to;
    PixelSet expected;
};

inline std::vector<FarLine> FarLines(int size)
{
    PixelSet diagonal;
    for (int i = 0; i < size; ++i) {
        diagonal.insert({i, i});
    }
    return {
        {"row across the int range", {INT_MIN, 10}, {INT_MAX, 10}, Block(0, 10, size - 1, 10)},
        {"column across the int range", {7, INT_MAX}, {7, INT_MIN}, Block(7, 0, 7, size - 1)},
        {"diagonal across the int range", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, diagonal},
        {"from far left to a visible point", {INT_MIN, 5}, {10, 5}, Block(0, 5, 10, 5)},
        {"from a visible point far down", {20, 30}, {20, INT_MAX}, Block(20, 30, 20, size - 1)},
        {"entirely off the surface", {INT_MIN, -5}, {INT_MAX, -5}, {}},
        {"far off, crossing nothing", {INT_MIN, INT_MAX}, {INT_MIN + 1, INT_MIN}, {}},
    };
}

// 300 images of a few shapes (a pixel, a row, a column, a small block) drawn into boxes whose
// corners and sizes come from the edges of the int range, chosen by a fixed seed.
inline void DrawExtremeImages(QJ_DeviceContext &device)
{
    const int values[] = {INT_MIN, INT_MIN + 1, -1000000000, -8388608,   -5,          0,
                          7,       39,          8388608,     1000000000, INT_MAX - 1, INT_MAX};
    static const std::uint32_t pixels[40] = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x0F0E0D};
    const QJ_ImageView images[] = {{pixels, 1, 1}, {pixels, 40, 1}, {pixels, 1, 40}, {pixels, 5, 8}};
    std::mt19937 random(77);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(values)) - 1);
    std::uniform_int_distribution<int> shape(0, static_cast<int>(std::size(images)) - 1);
    for (int i = 0; i < 300; ++i) {
        device.DrawImage(values[pick(random)], values[pick(random)], values[pick(random)], values[pick(random)],
                         images[shape(random)]);
    }
    device.Flush();
}

// 600 calls of every kind with coordinates, pen widths and style codes from the edges of the int
// range, chosen by a fixed seed.
inline void DrawExtremeMix(QJ_DeviceContext &device)
{
    const int values[] = {INT_MIN, INT_MIN + 1, -1000000000, -8388608,   -5,          0,
                          7,       39,          8388608,     1000000000, INT_MAX - 1, INT_MAX};
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(values)) - 1);
    std::uniform_int_distribution<int> what(0, 7);
    std::uniform_int_distribution<int> style(-1, 6);
    for (int i = 0; i < 600; ++i) {
        loc points[7];
        for (loc &p : points) {
            p = loc(values[pick(random)], values[pick(random)]);
        }
        switch (what(random)) {
            case 0:
                device.SelectPen({0x204080, style(random), values[pick(random)]});
                device.SelectBrush({0x804020, style(random)});
                break;
            case 1:
                device.LineTo(points[0].x, points[0].y);
                break;
            case 2:
                device.Polyline(points, 3);
                break;
            case 3:
                device.Polygon(points, 5);
                break;
            case 4: {
                const int counts[2] = {3, 4};
                device.PolyPolygon(points, counts, 2);
                break;
            }
            case 5:
                device.PolyBezier(points, 7);
                break;
            case 6:
                device.SetPixel(points[0].x, points[0].y, 0x112233);
                break;
            default:
                device.SetTextJustify(i % 3, 3 + i % 3);
                device.TextOut(points[0].x, points[0].y, "far", 3);
                break;
        }
    }
    device.Flush();
}

}  // namespace qj_test
