// The figure view's line device against the cairo device drawing the same calls segment by
// segment: the same pixels aliased, the same pixels touched antialiased.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/gtk/qj_joined_lines_device.h"

namespace {

constexpr int surfaceWidth = 400;
constexpr int surfaceHeight = 300;
constexpr unsigned long blue = 0xCC0000;  // COLORREF 0x00BBGGRR
constexpr unsigned long red = 0x0000DD;

// An image surface painted white, the drawing done on it, its pixels as 0xRRGGBB.
std::vector<std::uint32_t> Draw(QJ_Antialias antialias, bool joined,
                                const std::function<void(QJ_DeviceContext &)> &calls, const std::string &name)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, surfaceWidth, surfaceHeight);
    cairo_t *context = cairo_create(surface);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    {
        QJ_CairoDevice device(context, antialias);
        if (joined) {
            QJ_JoinedLinesDevice lines(device);
            calls(lines);
        } else {
            calls(device);
        }
    }
    cairo_surface_flush(surface);
    const auto folder = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "joined_lines";
    std::filesystem::create_directories(folder);
    cairo_surface_write_to_png(surface, (folder / (name + ".png")).c_str());
    std::vector<std::uint32_t> pixels;
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < surfaceHeight; ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < surfaceWidth; ++x) {
            pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return pixels;
}

// A line reduced on pixel columns, as the figure view hands it over: per column the first, lowest,
// highest and last point, all in that column, in chains of 50 points.
void ReducedLine(QJ_DeviceContext &device, int width, unsigned long color, int left, int right)
{
    device.SelectPen({color, QJ_PEN_SOLID, width});
    std::uint32_t state = 7;
    const auto next = [&state](int span) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>(state >> 8) % span;
    };
    std::vector<loc> chain;
    device.MoveTo(left, 150);
    for (int x = left; x < right; ++x) {
        const int base = 150 + static_cast<int>(60 * std::sin(x / 40.0));
        for (int k = 0; k < 4; ++k) {
            chain.emplace_back(x, base - 40 + next(80));
        }
        if (chain.size() >= 50) {
            device.PolylineTo(chain.data(), static_cast<int>(chain.size()));
            chain.clear();
        }
    }
    device.PolylineTo(chain.data(), static_cast<int>(chain.size()));
}

struct Drawing {
    const char *name;
    std::function<void(QJ_DeviceContext &)> calls;
};

const Drawing drawings[] = {
    {"dense-width-2", [](QJ_DeviceContext &d) { ReducedLine(d, 2, blue, 10, 390); }},
    {"dense-width-3", [](QJ_DeviceContext &d) { ReducedLine(d, 3, blue, 10, 390); }},
    // A gap (MoveTo) between two chains, a second pen over the first, a one-pixel line and a
    // filled rectangle after them, which must lie on top.
    {"pens-gaps-and-layers",
     [](QJ_DeviceContext &d) {
         ReducedLine(d, 2, blue, 10, 150);
         ReducedLine(d, 2, blue, 180, 300);
         ReducedLine(d, 4, red, 100, 250);
         d.SelectPen({0, QJ_PEN_SOLID, 1});
         d.MoveTo(0, 20);
         d.LineTo(399, 280);
         d.SelectBrush({0x00AA00, QJ_BRUSH_SOLID});
         const loc box[] = {{120, 100}, {200, 100}, {200, 160}, {120, 160}};
         d.Polygon(box, 4);
         ReducedLine(d, 2, red, 300, 390);
     }},
    // Sparse slanted lines, single points (a line of no length is a dot) and a chain reaching
    // far beyond the surface, which goes to the cairo device as it is.
    {"sparse-dots-and-far",
     [](QJ_DeviceContext &d) {
         d.SelectPen({blue, QJ_PEN_SOLID, 2});
         d.MoveTo(20, 280);
         const loc zigzag[] = {{80, 30}, {140, 270}, {200, 40}, {260, 260}, {320, 50}};
         d.PolylineTo(zigzag, 5);
         d.MoveTo(30, 30);
         const loc dot[] = {{30, 30}};
         d.PolylineTo(dot, 1);
         d.MoveTo(-2000000000, 150);
         const loc far[] = {{200, 150}, {2000000000, 10}};
         d.PolylineTo(far, 2);
     }},
};

TEST(JoinedLinesDevice, AliasedPaintsExactlyTheSegmentsPixels)
{
    for (const Drawing &drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const std::string name = drawing.name;
        const auto plain = Draw(QJ_Antialias::None, false, drawing.calls, name + "-aliased-segments");
        const auto joined = Draw(QJ_Antialias::None, true, drawing.calls, name + "-aliased-joined");
        int differ = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            differ += plain[i] != joined[i] ? 1 : 0;
        }
        EXPECT_EQ(differ, 0);
    }
}

TEST(JoinedLinesDevice, AntialiasedTouchesTheSegmentsPixels)
{
    for (const Drawing &drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const std::string name = drawing.name;
        const auto plain = Draw(QJ_Antialias::Default, false, drawing.calls, name + "-smooth-segments");
        const auto joined = Draw(QJ_Antialias::Default, true, drawing.calls, name + "-smooth-joined");
        // Where segments overlap, the cairo device paints the line once per segment and the joined
        // device once, so colours may differ at the line's soft edges; what is touched may not.
        int touchedDiffer = 0;
        int painted = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const bool plainTouched = plain[i] != 0xFFFFFF;
            const bool joinedTouched = joined[i] != 0xFFFFFF;
            painted += plainTouched ? 1 : 0;
            touchedDiffer += plainTouched != joinedTouched ? 1 : 0;
        }
        ASSERT_GT(painted, 0);
        EXPECT_EQ(touchedDiffer, 0) << "of " << painted;
    }
}

}  // namespace
