// Helpers for pixel tests of the cairo device: reading an image output, ink boxes, pixel maps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "support/bad_input_table.h"

namespace cairo_test {

inline constexpr unsigned long white = 0xFFFFFF;
inline constexpr unsigned long black = 0x000000;
inline constexpr unsigned long red = 0x0000FF;
inline constexpr unsigned long green = 0x00FF00;
inline constexpr unsigned long blue = 0xFF0000;

using qj_test::Pixel;
using qj_test::PixelSet;

// A white image output of the given size, aliased unless asked otherwise.
inline QJ_CairoOutput WhiteImage(int width, int height, QJ_Antialias antialias = QJ_Antialias::None)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(width, height, antialias);
    output.Clear(white);
    return output;
}

// Every pixel of an image output, row by row.
inline std::vector<unsigned long> Pixels(QJ_CairoOutput &output)
{
    std::vector<unsigned long> pixels;
    pixels.reserve(static_cast<std::size_t>(output.Width()) * static_cast<std::size_t>(output.Height()));
    for (int y = 0; y < output.Height(); ++y) {
        for (int x = 0; x < output.Width(); ++x) {
            pixels.push_back(output.PixelAt(x, y));
        }
    }
    return pixels;
}

// The pixels that differ from the background.
inline PixelSet PaintedPixels(QJ_CairoOutput &output, unsigned long background = white)
{
    PixelSet painted;
    for (int y = 0; y < output.Height(); ++y) {
        for (int x = 0; x < output.Width(); ++x) {
            if (output.PixelAt(x, y) != background) {
                painted.insert({x, y});
            }
        }
    }
    return painted;
}

inline int CountColor(QJ_CairoOutput &output, unsigned long color)
{
    int count = 0;
    for (const unsigned long pixel : Pixels(output)) {
        count += pixel == color ? 1 : 0;
    }
    return count;
}

// Inclusive bounding box of the pixels that differ from the background.
struct InkBox {
    bool empty = true;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline InkBox InkBounds(QJ_CairoOutput &output, unsigned long background = white)
{
    InkBox box;
    for (const Pixel &p : PaintedPixels(output, background)) {
        if (box.empty) {
            box = {false, p.first, p.second, p.first, p.second};
        } else {
            box.left = std::min(box.left, p.first);
            box.right = std::max(box.right, p.first);
            box.top = std::min(box.top, p.second);
            box.bottom = std::max(box.bottom, p.second);
        }
    }
    return box;
}

inline std::string Describe(const InkBox &box)
{
    if (box.empty) {
        return "no ink";
    }
    char text[96];
    std::snprintf(text, sizeof text, "ink x %d..%d, y %d..%d", box.left, box.right, box.top, box.bottom);
    return text;
}

inline std::string Describe(const PixelSet &pixels)
{
    std::string text;
    for (const Pixel &p : pixels) {
        text += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + ") ";
    }
    return text;
}

// A picture of the image, one character per pixel: '.' for the background, '#' otherwise.
inline std::string Picture(QJ_CairoOutput &output, unsigned long background = white)
{
    std::string text;
    for (int y = 0; y < output.Height(); ++y) {
        for (int x = 0; x < output.Width(); ++x) {
            text += output.PixelAt(x, y) == background ? '.' : '#';
        }
        text += '\n';
    }
    return text;
}

// The painted pixels must be exactly the expected ones, each in the given colour.
inline void ExpectExactly(QJ_CairoOutput &output, const PixelSet &expected, unsigned long color)
{
    const PixelSet painted = PaintedPixels(output);
    PixelSet missing;
    PixelSet extra;
    std::set_difference(expected.begin(), expected.end(), painted.begin(), painted.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(painted.begin(), painted.end(), expected.begin(), expected.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty() && extra.empty())
        << "missing: " << Describe(missing) << "\nextra: " << Describe(extra) << "\n"
        << Picture(output);
    for (const Pixel &p : expected) {
        if (painted.count(p) != 0) {
            EXPECT_EQ(output.PixelAt(p.first, p.second), color) << "at (" << p.first << "," << p.second << ")";
        }
    }
}

using qj_test::Block;

}  // namespace cairo_test
