// A scene of half-transparent red on white that every device must lay over the white: a fill, a
// one-pixel line, a wide slanted line, a pixel, a hatch and a text, with the pixels to probe and
// what they must show. Shared by the tests of the cairo and the Qt device.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "qj_divo/device/device_context.h"

namespace qj_test {

inline constexpr int alphaSceneWidth = 80;
inline constexpr int alphaSceneHeight = 50;
// Half opaque: red over white gives (255, 127, 127).
inline constexpr int halfAlpha = 128;
inline constexpr unsigned long sceneRed = 0x0000FF;

struct AlphaProbe {
    const char *what;
    int x;
    int y;
    int red;
    int green;
    int blue;
};

// Draws the scene on a device whose surface is white.
inline void DrawAlphaScene(QJ_DeviceContext &device)
{
    device.SelectPen({sceneRed, QJ_PEN_NULL, 1, halfAlpha});
    device.SelectBrush({sceneRed, QJ_BRUSH_SOLID, halfAlpha});
    const loc box[4] = {{2, 2}, {14, 2}, {14, 14}, {2, 14}};
    device.Polygon(box, 4);

    device.SelectPen({sceneRed, QJ_PEN_SOLID, 1, halfAlpha});
    device.MoveTo(20, 5);
    device.LineTo(40, 5);
    device.SetPixel(50, 5, sceneRed);

    device.SelectPen({sceneRed, QJ_PEN_SOLID, 7, halfAlpha});
    device.MoveTo(20, 20);
    device.LineTo(40, 30);

    device.SelectPen({sceneRed, QJ_PEN_NULL, 1, halfAlpha});
    device.SelectBrush({sceneRed, QJ_HATCH_HORIZONTAL, halfAlpha});
    const loc hatched[4] = {{44, 17}, {60, 17}, {60, 33}, {44, 33}};
    device.Polygon(hatched, 4);

    // The text is black at half opacity: none of its pixels may be darker than mid grey.
    device.SelectPen({0x000000, QJ_PEN_SOLID, 1, halfAlpha});
    device.SelectFont(QJ_Font{"DejaVu Sans", 30, 700, 1});
    device.SetTextJustify(QJ_TEXT_START, QJ_TEXT_TOP);
    device.TextOut(62, 2, "M", 1);
    device.Flush();
}

inline const std::vector<AlphaProbe> &AlphaSceneProbes()
{
    static const std::vector<AlphaProbe> probes = {
        {"filled box", 8, 8, 255, 127, 127},
        {"one-pixel line", 30, 5, 255, 127, 127},
        {"pixel", 50, 5, 255, 127, 127},
        {"wide line", 30, 25, 255, 127, 127},
        {"hatch line", 52, 24, 255, 127, 127},
        {"between hatch lines", 52, 26, 255, 255, 255},
        {"outside everything", 16, 40, 255, 255, 255},
    };
    return probes;
}

// Checks every probe within one step of each channel (renderers round the blend either way), and
// that the text's darkest pixel is mid grey, not black. pixel answers red, green and blue of a
// pixel; what the failures name is prefixed with where.
inline std::vector<std::string> AlphaSceneFaults(const std::function<void(int, int, int &, int &, int &)> &pixel,
                                                 const std::string &where)
{
    std::vector<std::string> faults;
    for (const AlphaProbe &probe : AlphaSceneProbes()) {
        int r = 0;
        int g = 0;
        int b = 0;
        pixel(probe.x, probe.y, r, g, b);
        if (std::abs(r - probe.red) > 1 || std::abs(g - probe.green) > 1 || std::abs(b - probe.blue) > 1) {
            faults.push_back(where + ": " + probe.what + " is (" + std::to_string(r) + ", " + std::to_string(g) + ", " +
                             std::to_string(b) + "), not (" + std::to_string(probe.red) + ", " +
                             std::to_string(probe.green) + ", " + std::to_string(probe.blue) + ")");
        }
    }
    int darkest = 255;
    int inked = 0;
    for (int y = 0; y < alphaSceneHeight; ++y) {
        for (int x = 62; x < alphaSceneWidth; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            pixel(x, y, r, g, b);
            darkest = std::min({darkest, r, g, b});
            inked += r < 250 ? 1 : 0;
        }
    }
    if (inked < 20 || darkest < 126) {
        faults.push_back(where + ": the half-opaque text has " + std::to_string(inked) +
                         " inked pixels, the darkest at " + std::to_string(darkest) + " (at least 126 expected)");
    }
    return faults;
}

}  // namespace qj_test
