// Wide solid chains in the cairo device's fast rendering against the reference drawing segment by
// segment: the same pixels aliased, the same pixels touched and colours within tolerance
// antialiased, and a file whose size follows the pixel columns, not the points.
#include <cairo-svg.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "device/cairo_fast_support.h"
#include "qj_divo/device/cairo_device.h"

namespace {

using cairo_fast_test::Canvas;
using cairo_fast_test::Compare;
using cairo_fast_test::CountPainted;
using cairo_fast_test::Difference;
using cairo_fast_test::Target;

constexpr int surfaceWidth = 400;
constexpr int surfaceHeight = 300;
constexpr unsigned long blue = 0xCC0000;  // COLORREF 0x00BBGGRR
constexpr unsigned long red = 0x0000DD;

// A dense line from column left to right, perColumn points in each column, in chains of 50 points:
// what a reduced series (four per column) or a whole one hands over.
void DenseLine(QJ_DeviceContext &device, QJ_Pen pen, int left, int right, int perColumn = 4)
{
    device.SelectPen(pen);
    std::uint32_t state = 7;
    const auto next = [&state](int span) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>(state >> 8) % span;
    };
    std::vector<loc> chain;
    device.MoveTo(left, 150);
    for (int x = left; x < right; ++x) {
        const int base = 150 + static_cast<int>(60 * std::sin(x / 40.0));
        for (int k = 0; k < perColumn; ++k) {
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
    {"dense-width-2",
     [](QJ_DeviceContext &d) {
         DenseLine(d, {blue, QJ_PEN_SOLID, 2}, 10, 390);
     }},
    {"dense-width-3",
     [](QJ_DeviceContext &d) {
         DenseLine(d, {blue, QJ_PEN_SOLID, 3}, 10, 390);
     }},
    {"dense-width-4-many-per-column",
     [](QJ_DeviceContext &d) {
         DenseLine(d, {red, QJ_PEN_SOLID, 4}, 10, 390, 30);
     }},
    // Dashed chains are not joined: each segment keeps its own pattern, as before.
    {"dense-dashed-width-2",
     [](QJ_DeviceContext &d) {
         DenseLine(d, {blue, QJ_PEN_DASH, 2}, 10, 390);
     }},
    // A gap (MoveTo) between two chains, a second pen over the first, a one-pixel line and a
    // filled rectangle after them, which must lie on top.
    {"pens-gaps-and-layers",
     [](QJ_DeviceContext &d) {
         DenseLine(d, {blue, QJ_PEN_SOLID, 2}, 10, 150);
         DenseLine(d, {blue, QJ_PEN_SOLID, 2}, 180, 300);
         DenseLine(d, {red, QJ_PEN_SOLID, 4}, 100, 250);
         d.SelectPen({0, QJ_PEN_SOLID, 1});
         d.MoveTo(0, 20);
         d.LineTo(399, 280);
         d.SelectBrush({0x00AA00, QJ_BRUSH_SOLID});
         const loc box[] = {{120, 100}, {200, 100}, {200, 160}, {120, 160}};
         d.Polygon(box, 4);
         d.SetPixel(150, 130, red);
         DenseLine(d, {red, QJ_PEN_SOLID, 2}, 300, 390);
     }},
    // Sparse slanted lines, single points (a line of no length is a dot) and a chain reaching
    // far beyond the surface, which is drawn plainly, cut to what cairo can take.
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

std::vector<std::uint32_t> Draw(Target target, QJ_Antialias antialias, QJ_CairoRendering rendering,
                                const Drawing &drawing)
{
    Canvas canvas(target, surfaceWidth, surfaceHeight, antialias, rendering);
    drawing.calls(canvas.Device());
    std::vector<std::uint32_t> pixels = canvas.Pixels();
    const auto folder = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "joined_lines";
    std::filesystem::create_directories(folder);
    const std::string name = std::string(drawing.name) + (antialias == QJ_Antialias::None ? "-aliased" : "-smooth") +
                             (rendering == QJ_CairoRendering::Fast ? "-fast" : "-reference") + ".png";
    cairo_surface_write_to_png(canvas.Surface(), (folder / name).c_str());
    return pixels;
}

TEST(CairoJoinedLines, AliasedPaintsExactlyTheSegmentsPixels)
{
    for (const Target target : cairo_fast_test::allTargets) {
        SCOPED_TRACE(cairo_fast_test::TargetName(target));
        for (const Drawing &drawing : drawings) {
            SCOPED_TRACE(drawing.name);
            const auto fast = Draw(target, QJ_Antialias::None, QJ_CairoRendering::Fast, drawing);
            const auto reference = Draw(target, QJ_Antialias::None, QJ_CairoRendering::Reference, drawing);
            EXPECT_GT(CountPainted(reference), 1000);
            const Difference difference = Compare(fast, reference, surfaceWidth);
            EXPECT_EQ(difference.differing, 0) << difference.firstFew;
        }
    }
}

TEST(CairoJoinedLines, AntialiasedTouchesTheSegmentsPixels)
{
    for (const Drawing &drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const auto fast = Draw(Target::Image, QJ_Antialias::Default, QJ_CairoRendering::Fast, drawing);
        const auto reference = Draw(Target::Image, QJ_Antialias::Default, QJ_CairoRendering::Reference, drawing);
        // Where the inner segments of a column overlap, the reference paints their soft edges
        // once per segment, so colours may differ there, within the fast rendering's tolerance;
        // what is touched may not.
        int touchedDiffer = 0;
        for (std::size_t i = 0; i < reference.size(); ++i) {
            const bool referenceTouched = reference[i] != cairo_fast_test::whitePixel;
            const bool fastTouched = fast[i] != cairo_fast_test::whitePixel;
            touchedDiffer += referenceTouched != fastTouched ? 1 : 0;
        }
        EXPECT_GT(CountPainted(reference), 1000);
        EXPECT_EQ(touchedDiffer, 0);
        const Difference difference = Compare(fast, reference, surfaceWidth);
        EXPECT_LE(difference.farApart, static_cast<int>(fast.size() / 200)) << difference.firstFew;
    }
}

// cairo's SVG surface writes a path element per stroke: a chain of 100 000 segments in 380 columns
// drawn segment by segment is megabytes; joined, its size follows the columns.
TEST(CairoJoinedLines, DenseWideChainMakesAFileOfItsColumnsNotItsSegments)
{
    const auto path = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "joined_lines" / "dense-chain.svg";
    std::filesystem::create_directories(path.parent_path());
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        cairo_surface_t *surface = cairo_svg_surface_create(path.c_str(), surfaceWidth, surfaceHeight);
        cairo_t *context = cairo_create(surface);
        {
            QJ_CairoDevice device(context, antialias);
            DenseLine(device, {blue, QJ_PEN_SOLID, 2}, 10, 390, 263);
        }
        cairo_destroy(context);
        cairo_surface_finish(surface);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        // About 760 pieces of a hundred bytes or so each; segment by segment it is some 15 MB.
        EXPECT_LT(std::filesystem::file_size(path), 300u * 1024u);
    }
}

// A wide chain whose x jumps to another column at every point (a track, a curve in any order) is a
// line per point however it is joined: on SVG its pieces go many to a path element, so the file
// takes some twenty bytes a point instead of a path element of some 170 bytes for each.
TEST(CairoJoinedLines, WideChainInAnyOrderOnSvgIsAFewPathsNotAnElementPerLine)
{
    const auto path = std::filesystem::path(QJ_TEST_OUTPUT_DIR) / "joined_lines" / "scattered-chain.svg";
    std::filesystem::create_directories(path.parent_path());
    constexpr int points = 20000;
    std::vector<loc> chain;
    std::uint32_t state = 11;
    for (int i = 0; i < points; ++i) {
        state = state * 1664525u + 1013904223u;
        chain.emplace_back(10 + static_cast<int>((state >> 8) % 380), 20 + static_cast<int>((state >> 4) % 260));
    }
    cairo_surface_t *surface = cairo_svg_surface_create(path.c_str(), surfaceWidth, surfaceHeight);
    cairo_t *context = cairo_create(surface);
    {
        QJ_CairoDevice device(context, QJ_Antialias::Default);
        device.SelectPen({blue, QJ_PEN_SOLID, 2});
        device.MoveTo(chain[0].x, chain[0].y);
        device.PolylineTo(chain.data() + 1, points - 1);
    }
    cairo_destroy(context);
    cairo_surface_finish(surface);
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    EXPECT_LT(std::filesystem::file_size(path), 40u * points);
}

}  // namespace
