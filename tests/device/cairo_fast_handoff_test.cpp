// The fast rendering shares its image with cairo and with the application: drawing on the
// context between device calls, groups, other transformations, and a surface finished under the
// device.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "cairo_fast_support.h"

namespace {

using namespace cairo_fast_test;

constexpr int width = 160;
constexpr int height = 120;

// A series, a square and a pixel: what the device writes directly on an image.
void DrawSome(QJ_CairoDevice &device, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-3, 3);
    device.SelectPen({0xFF0000, QJ_PEN_SOLID, 1});
    int y = height / 2;
    device.MoveTo(0, y);
    for (int i = 1; i < 2000; ++i) {
        y += step(random);
        device.LineTo(i * width / 2000, y);
    }
    device.SelectPen({0x0000FF, QJ_PEN_SOLID, 1});
    device.SelectBrush({0x00FF00, QJ_BRUSH_SOLID});
    const loc square[4] = {{20, 20}, {50, 20}, {50, 50}, {20, 50}};
    device.Polygon(square, 4);
    device.SetPixel(100, 30, 0x808080);
}

// The application paints on the context between device calls, with Flush before and
// Resynchronize after, also in a group and with another transformation and clip.
void DrawWithTheApplication(Canvas &canvas, bool fractional)
{
    QJ_CairoDevice &device = canvas.Device();
    cairo_t *context = canvas.Context();
    DrawSome(device, 1);
    device.Flush();
    cairo_set_source_rgba(context, 0.2, 0.7, 0.3, 0.6);
    cairo_rectangle(context, 30, 10, 60, 70);
    cairo_fill(context);
    device.Resynchronize();
    DrawSome(device, 2);

    device.Flush();
    cairo_push_group(context);
    device.Resynchronize();
    DrawSome(device, 3);
    device.Flush();
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, 0.5);
    device.Resynchronize();

    device.Flush();
    cairo_save(context);
    cairo_translate(context, fractional ? 10.5 : 10, fractional ? -6.25 : -6);
    cairo_rectangle(context, 5, 15, 100, 80);
    cairo_clip(context);
    device.Resynchronize();
    DrawSome(device, 4);
    device.Flush();
    cairo_restore(context);
    device.Resynchronize();
    DrawSome(device, 5);
}

TEST(CairoFastHandoff, TheApplicationDrawsBetweenDeviceCalls)
{
    for (const bool fractional : {false, true}) {
        SCOPED_TRACE(fractional ? "fractional translation" : "whole-pixel translation");
        for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
            SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
            Canvas fast(Target::Image, width, height, antialias, QJ_CairoRendering::Fast);
            Canvas reference(Target::Image, width, height, antialias, QJ_CairoRendering::Reference);
            DrawWithTheApplication(fast, fractional);
            DrawWithTheApplication(reference, fractional);
            const Difference difference = Compare(fast.Pixels(), reference.Pixels(), width);
            if (antialias == QJ_Antialias::None || !fractional) {
                EXPECT_EQ(difference.differing, 0) << difference.firstFew;
            }
            EXPECT_GT(CountPainted(fast.Pixels()), 3000);
        }
    }
}

// An application that finishes the surface (after Flush) leaves the device nothing to write
// into: what it draws afterwards goes nowhere, as with cairo, whether the pixels belonged to the
// surface (freed when it is finished) or to the application (left as they were).
TEST(CairoFastHandoff, ASurfaceFinishedUnderTheDeviceIsNotWritten)
{
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(stride) * height, 0xFF);
    for (const bool ownBuffer : {false, true}) {
        SCOPED_TRACE(ownBuffer ? "the application's pixels" : "the surface's pixels");
        cairo_surface_t *surface =
            ownBuffer ? cairo_image_surface_create_for_data(buffer.data(), CAIRO_FORMAT_ARGB32, width, height, stride)
                      : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t *context = cairo_create(surface);
        {
            QJ_CairoDevice device(context);
            cairo_destroy(context);
            DrawSome(device, 6);
            device.Flush();
            const std::vector<unsigned char> drawn = buffer;
            cairo_surface_finish(surface);
            DrawSome(device, 7);
            device.Flush();
            EXPECT_TRUE(buffer == drawn);
        }
        cairo_surface_destroy(surface);
    }
    EXPECT_NE(std::count(buffer.begin(), buffer.end(), 0xFF), static_cast<long>(buffer.size()));
}

// A context whose image has pixels of its own (the application's buffer) and a device made on
// it: the device writes into that buffer, as cairo would.
TEST(CairoFastHandoff, TheApplicationsOwnPixelBuffer)
{
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    std::vector<unsigned char> fastBuffer(static_cast<std::size_t>(stride) * height, 0xFF);
    std::vector<unsigned char> referenceBuffer = fastBuffer;
    for (auto [buffer, rendering] :
         {std::pair{&fastBuffer, QJ_CairoRendering::Fast}, std::pair{&referenceBuffer, QJ_CairoRendering::Reference}}) {
        cairo_surface_t *surface =
            cairo_image_surface_create_for_data(buffer->data(), CAIRO_FORMAT_ARGB32, width, height, stride);
        cairo_t *context = cairo_create(surface);
        {
            QJ_CairoDevice device(context, QJ_Antialias::None, rendering);
            DrawSome(device, 8);
        }
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }
    EXPECT_TRUE(fastBuffer == referenceBuffer);
    EXPECT_NE(std::count(fastBuffer.begin(), fastBuffer.end(), 0xFF), static_cast<long>(fastBuffer.size()));
}

}  // namespace
