// Translucent pens and brushes on the cairo device: laid over what is there on images (fast and
// reference rendering, aliased and smooth), and in SVG and PDF as other programs show them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cairo_test_support.h"
#include "qj_divo/device/cairo_output.h"
#include "support/alpha_scene.h"

namespace {

using namespace qj_test;

// Both documents and their pictures go through here, so they share one prefix in the test output
// directory: "scene.svg" ends up as cairo_alpha_scene.svg.
std::string OutputPath(const std::string &name)
{
    return std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_alpha_" + name;
}

// The shell's command -v exits with 0 only when it finds the name, and its output is thrown away.
// The name is put into the line unquoted, so it has to be one plain word.
bool HaveProgram(const char *name)
{
    const std::string command = std::string("command -v ") + name + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// ADD_FAILURE does not end the test, so one run reports every fault of a scene and the caller's
// loop goes on to its next case. An empty list passes.
void ExpectNoFaults(const std::vector<std::string> &faults)
{
    for (const std::string &fault : faults) {
        ADD_FAILURE() << fault;
    }
}

TEST(CairoAlpha, HalfOpaqueRedOverWhiteIsPinkOnImages)
{
    const struct {
        const char *name;
        QJ_Antialias antialias;
        QJ_CairoRendering rendering;
    } cases[] = {
        {"fast, aliased", QJ_Antialias::None, QJ_CairoRendering::Fast},
        {"reference, aliased", QJ_Antialias::None, QJ_CairoRendering::Reference},
        {"fast, smooth", QJ_Antialias::Default, QJ_CairoRendering::Fast},
        {"reference, smooth", QJ_Antialias::Default, QJ_CairoRendering::Reference},
    };
    for (const auto &c : cases) {
        QJ_CairoOutput output = QJ_CairoOutput::Png(alphaSceneWidth, alphaSceneHeight, c.antialias, c.rendering);
        output.Clear(cairo_test::white);
        DrawAlphaScene(output.Device());
        // The check asks for pixels through a callback that fills r, g and b, so images and shown
        // documents are judged by the same rules although they store colours differently.
        ExpectNoFaults(AlphaSceneFaults(
            [&](int x, int y, int &r, int &g, int &b) {
                // PixelAt has red in the low byte: 0x7F7FFF splits into r 255, g 127, b 127.
                const unsigned long pixel = output.PixelAt(x, y);
                r = static_cast<int>(pixel & 0xFF);
                g = static_cast<int>((pixel >> 8) & 0xFF);
                b = static_cast<int>((pixel >> 16) & 0xFF);
            },
            c.name));
    }
}

// Opacity is part of what the device keeps: the same colour at another opacity is a new pen, and
// a translucent pen after an opaque one of the same colour does not reuse the opaque source.
TEST(CairoAlpha, TheSameColourOpaqueThenTranslucentDrawsBoth)
{
    for (const QJ_CairoRendering rendering : {QJ_CairoRendering::Fast, QJ_CairoRendering::Reference}) {
        // Without smoothing a line of width 1 covers whole pixels, so rows 2, 6 and 8 can be
        // compared with exact colours.
        QJ_CairoOutput output = QJ_CairoOutput::Png(20, 10, QJ_Antialias::None, rendering);
        output.Clear(cairo_test::white);
        QJ_CairoDevice &device = output.Device();
        device.SelectPen({sceneRed, QJ_PEN_SOLID, 1});
        device.MoveTo(0, 2);
        device.LineTo(19, 2);
        // The fourth member is the opacity. The pens that leave it out are expected to paint pure
        // red.
        device.SelectPen({sceneRed, QJ_PEN_SOLID, 1, halfAlpha});
        device.MoveTo(0, 6);
        device.LineTo(19, 6);
        // This pen differs from the one before it only in opacity. If the source were kept by
        // colour alone, the pixel at (10, 8) would still be laid half opaque.
        device.SelectPen({sceneRed, QJ_PEN_SOLID, 1});
        device.SetPixel(10, 8, sceneRed);
        device.Flush();
        EXPECT_EQ(output.PixelAt(10, 2), 0x0000FFUL);
        // Over white, red stays 255 while green and blue fall from 255 to 127.
        EXPECT_EQ(output.PixelAt(10, 6), 0x7F7FFFUL);
        EXPECT_EQ(output.PixelAt(10, 8), 0x0000FFUL);
    }
}

// A translucent chain is one stroke: where its segments meet, and at the corners of an outline,
// the colour is laid once, as along the segments; so is a chain handed over at once.
TEST(CairoAlpha, TranslucentChainsLayTheirColourOnceWhereSegmentsMeet)
{
    for (const QJ_CairoRendering rendering : {QJ_CairoRendering::Fast, QJ_CairoRendering::Reference}) {
        // At width 1 two segments share a single pixel where they meet, at width 3 a whole patch,
        // so both are drawn.
        for (const int width : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << "width " << width);
            QJ_CairoOutput output = QJ_CairoOutput::Png(60, 40, QJ_Antialias::None, rendering);
            output.Clear(cairo_test::white);
            QJ_CairoDevice &device = output.Device();
            device.SelectPen({sceneRed, QJ_PEN_SOLID, width, halfAlpha});
            // The doubled first and last points make segments of no length, which must not lay the
            // colour a second time at the ends.
            const loc bend[] = {{5, 5}, {5, 5}, {25, 5}, {25, 30}, {25, 30}};
            device.Polyline(bend, 5);
            // The fill is as white as the background, so the outline gives the same pink over
            // either.
            device.SelectBrush({cairo_test::white, QJ_BRUSH_SOLID});
            // Four corners are given and the polygon closes itself, so (35, 5) is also where the
            // closing edge meets the first one.
            const loc box[] = {{35, 5}, {55, 5}, {55, 30}, {35, 30}};
            device.Polygon(box, 4);
            // PolylineTo starts from the current position, which makes (5, 35) the first point of
            // the chain. The repeated (15, 35) is again a segment of no length, this time at a
            // corner.
            device.MoveTo(5, 35);
            const loc chain[] = {{15, 35}, {15, 35}, {15, 20}};
            device.PolylineTo(chain, 3);
            device.Flush();
            // One layer over white. A second layer would halve green and blue again, to about 63,
            // and show as a darker red.
            const unsigned long pink = 0x7F7FFF;
            // Ends, corners and points along the segments. The last point of each open chain, (25,
            // 30) and (15, 20), has to be painted too.
            for (const auto &[x, y] : std::vector<std::pair<int, int>>{{5, 5},
                                                                       {15, 5},
                                                                       {25, 5},
                                                                       {25, 17},
                                                                       {25, 30},
                                                                       {35, 5},
                                                                       {55, 5},
                                                                       {55, 30},
                                                                       {35, 30},
                                                                       {45, 30},
                                                                       {5, 35},
                                                                       {15, 35},
                                                                       {15, 28},
                                                                       {15, 20}}) {
                EXPECT_EQ(output.PixelAt(x, y), pink) << x << ", " << y;
            }
            EXPECT_EQ(output.PixelAt(45, 17), cairo_test::white) << "inside the outline";
        }
    }
}

// The document drawn with the scene, shown as a PNG by the program, pixel by pixel.
std::vector<std::uint32_t> ShownDocument(bool svg)
{
    const std::string document = OutputPath(svg ? "scene.svg" : "scene.pdf");
    // The name has no suffix because pdftoppm adds .png itself; the rsvg-convert command spells it
    // out.
    const std::string picture = OutputPath(svg ? "scene-svg" : "scene-pdf");
    {
        // The output lives in a block of its own, so the document is finished and its writer gone
        // before another program opens it.
        QJ_CairoOutput output = svg ? QJ_CairoOutput::Svg(document, alphaSceneWidth, alphaSceneHeight)
                                    : QJ_CairoOutput::Pdf(document, alphaSceneWidth, alphaSceneHeight);
        DrawAlphaScene(output.Device());
        EXPECT_TRUE(output.Finish());
    }
    // A picture left by an earlier run would otherwise be compared if the program failed to write
    // a new one.
    std::remove((picture + ".png").c_str());
    // The SVG is given a white background to blend over. At 72 dots per inch one PDF point becomes
    // one pixel, so the picture has the size of the scene.
    const std::string command = svg ? "rsvg-convert -b white -o '" + picture + ".png' '" + document + "'"
                                    : "pdftoppm -png -r 72 -singlefile '" + document + "' '" + picture + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::uint32_t> pixels;
    // For a missing or broken file cairo returns a surface in an error state, not null, so the
    // status is tested first and the surface is destroyed on every path. The result then stays
    // empty, as it does for a picture of another size.
    cairo_surface_t *surface = cairo_image_surface_create_from_png((picture + ".png").c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(surface) == alphaSceneWidth &&
        cairo_image_surface_get_height(surface) == alphaSceneHeight) {
        cairo_surface_flush(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        // The stride counts bytes and may include padding, so rows are found by it and copied one
        // at a time. The result is packed: pixel (x, y) is at y * width + x.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < alphaSceneHeight; ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + static_cast<std::ptrdiff_t>(y) * stride);
            pixels.insert(pixels.end(), row, row + alphaSceneWidth);
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

TEST(CairoAlpha, HalfOpaqueRedOverWhiteIsPinkInSvgAndPdf)
{
    for (const bool svg : {true, false}) {
        const char *program = svg ? "rsvg-convert" : "pdftoppm";
        // A missing program skips its own format only; the other is still tested.
        if (!HaveProgram(program)) {
            std::printf("%s is not installed: skipped\n", program);
            continue;
        }
        const std::vector<std::uint32_t> pixels = ShownDocument(svg);
        // This has to stop the test, since the callback below indexes the pixels without checking
        // and a failed conversion leaves none.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(alphaSceneWidth) * alphaSceneHeight) << program;
        ExpectNoFaults(AlphaSceneFaults(
            [&](int x, int y, int &r, int &g, int &b) {
                // The shown pictures are opaque: 0xAARRGGBB with AA 255.
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * alphaSceneWidth + x];
                // Red is in the high colour byte here, the reverse of PixelAt: 0xFFFF7F7F gives
                // 255, 127, 127.
                r = static_cast<int>((pixel >> 16) & 0xFF);
                g = static_cast<int>((pixel >> 8) & 0xFF);
                b = static_cast<int>(pixel & 0xFF);
            },
            program));
    }
}

}  // namespace
