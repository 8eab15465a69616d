// Helpers for the tests of the cairo device's fast rendering: the same drawing made with the fast
// and with the reference rendering, on the kinds of cairo target the fast one treats differently,
// and the pictures compared.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_device.h"

namespace cairo_fast_test {

inline constexpr std::uint32_t whitePixel = 0xFFFFFFFFU;

// Where the device draws.
enum class Target {
    // A white ARGB32 image: figures of whole pixels are written into it directly.
    Image,
    // The same image with a whole-pixel translation, a device offset and a clip rectangle.
    ShiftedImage,
    // The image clipped to two rectangles: the device cannot write directly and gathers its
    // figures in cairo paths instead.
    SplitClip,
};

inline const char *TargetName(Target target)
{
    switch (target) {
        case Target::Image:
            return "image";
        case Target::ShiftedImage:
            return "shifted image";
        case Target::SplitClip:
            return "split clip";
    }
    return "?";
}

inline const Target allTargets[] = {Target::Image, Target::ShiftedImage, Target::SplitClip};

// A white ARGB32 surface, a context set up as the target asks, and a device drawing on it.
class Canvas {
public:
    Canvas(Target target, int width, int height, QJ_Antialias antialias, QJ_CairoRendering rendering)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
        cairo_t *context = cairo_create(surface_);
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_paint(context);
        cairo_destroy(context);
        if (target == Target::ShiftedImage) {
            cairo_surface_set_device_offset(surface_, 5, -3);
        }
        context_ = cairo_create(surface_);
        if (target == Target::ShiftedImage) {
            cairo_translate(context_, -12, 9);
            cairo_rectangle(context_, 10, -4, width - 20, height - 9);
            cairo_clip(context_);
        } else if (target == Target::SplitClip) {
            cairo_rectangle(context_, 0, 0, width / 2 - 3, height);
            cairo_rectangle(context_, width / 2 + 2, 0, width - width / 2 - 2, height);
            cairo_clip(context_);
        }
        device_ = std::make_unique<QJ_CairoDevice>(context_, antialias, rendering);
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;
    ~Canvas()
    {
        device_.reset();
        cairo_destroy(context_);
        cairo_surface_destroy(surface_);
    }

    QJ_CairoDevice &Device() { return *device_; }
    cairo_t *Context() const { return context_; }
    cairo_surface_t *Surface() const { return surface_; }

    // Every pixel, row by row, after what the device has batched.
    std::vector<std::uint32_t> Pixels()
    {
        device_->Flush();
        cairo_surface_flush(surface_);
        const int width = cairo_image_surface_get_width(surface_);
        const int height = cairo_image_surface_get_height(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const unsigned char *data = cairo_image_surface_get_data(surface_);
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + static_cast<std::ptrdiff_t>(y) * stride);
            pixels.insert(pixels.end(), row, row + width);
        }
        return pixels;
    }

private:
    cairo_surface_t *surface_;
    cairo_t *context_ = nullptr;
    std::unique_ptr<QJ_CairoDevice> device_;
};

// How two pictures differ: pixels that differ at all, and pixels where a channel differs by more than 16.
struct Difference {
    int differing = 0;
    int farApart = 0;
    std::string firstFew;
};

inline Difference Compare(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b, int width)
{
    Difference difference;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) {
            continue;
        }
        int largest = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int channelA = static_cast<int>((a[i] >> shift) & 0xFF);
            const int channelB = static_cast<int>((b[i] >> shift) & 0xFF);
            largest = std::max(largest, std::abs(channelA - channelB));
        }
        ++difference.differing;
        difference.farApart += largest > 16 ? 1 : 0;
        if (difference.differing <= 8) {
            char text[96];
            std::snprintf(text, sizeof text, "(%d,%d) fast %08X reference %08X; ", static_cast<int>(i % width),
                          static_cast<int>(i / width), static_cast<unsigned>(a[i]), static_cast<unsigned>(b[i]));
            difference.firstFew += text;
        }
    }
    return difference;
}

inline int CountPainted(const std::vector<std::uint32_t> &pixels)
{
    int painted = 0;
    for (const std::uint32_t pixel : pixels) {
        painted += pixel != whitePixel ? 1 : 0;
    }
    return painted;
}

using Drawing = std::function<void(QJ_CairoDevice &)>;

// Draws the picture with the fast and with the reference rendering, aliased and antialiased,
// and expects the aliased pictures to be identical and the antialiased ones to differ by more
// than 16 levels in at most 0.5 % of the pixels. At least minimumPainted pixels must be painted,
// so that a picture that went missing cannot pass.
inline void ExpectSameAsReference(Target target, int width, int height, const Drawing &draw, int minimumPainted)
{
    SCOPED_TRACE(TargetName(target));
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        SCOPED_TRACE(antialias == QJ_Antialias::None ? "aliased" : "antialiased");
        Canvas fast(target, width, height, antialias, QJ_CairoRendering::Fast);
        Canvas reference(target, width, height, antialias, QJ_CairoRendering::Reference);
        draw(fast.Device());
        draw(reference.Device());
        const std::vector<std::uint32_t> fastPixels = fast.Pixels();
        const std::vector<std::uint32_t> referencePixels = reference.Pixels();
        ASSERT_EQ(fastPixels.size(), referencePixels.size());
        EXPECT_GE(CountPainted(referencePixels), minimumPainted);
        const Difference difference = Compare(fastPixels, referencePixels, width);
        if (antialias == QJ_Antialias::None) {
            EXPECT_EQ(difference.differing, 0) << difference.firstFew;
        } else {
            EXPECT_LE(difference.farApart, static_cast<int>(fastPixels.size() / 200)) << difference.firstFew;
        }
    }
}

}  // namespace cairo_fast_test
