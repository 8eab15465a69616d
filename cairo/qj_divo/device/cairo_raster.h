// Direct writing into the pixels of the image a cairo context draws on, for figures made of
// whole pixels in one opaque colour.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "qj_divo/device/pixel_box.h"

// The pixels of a context's target, when the device may write them itself: the context draws,
// without an error and not into a group, with the OVER operator, on an ARGB32 image surface of
// device scale 1, its transformation (with the surface's device offset) moves by whole pixels
// only, and its clip is one rectangle of whole pixels. Cairo then paints a box of whole pixels
// in an opaque colour by writing that colour into the box's pixels inside the clip, and so does
// Fill, without making a path, rasterising and compositing.
//
// The surface is handed between cairo and the writer: Acquire before writing (the surface is
// flushed), Release before cairo draws on it again (the surface is marked dirty). Acquire checks
// again that the context and the surface are fine and that the surface is not finished (its
// pixels may be freed then), and unbinds when not; an application that finishes the surface
// does so while the pixels are released, as it does anything else to the surface.
class QJ_CairoRaster {
public:
    QJ_CairoRaster() = default;
    QJ_CairoRaster(const QJ_CairoRaster &) = delete;
    QJ_CairoRaster &operator=(const QJ_CairoRaster &) = delete;

    // Reads the context's state; Usable tells whether direct writing is possible. Releases first.
    void Bind(cairo_t *context);
    bool Usable() const { return data_ != nullptr; }
    // Makes the pixels ready for Fill; false (and no longer Usable) when direct writing has
    // become impossible.
    bool Acquire();
    // Hands the pixels back to cairo, if they were acquired.
    void Release();
    // Paints the box, as far as it lies inside the clip, in a COLORREF (0x00BBGGRR). Only between
    // a successful Acquire and the next Release.
    void Fill(const QJ_PixelBox &box, unsigned long color);
    // Changes whenever the pixels may have changed: on every Fill and every Release (after which
    // cairo may draw). Equal readings mean nothing was painted in between.
    unsigned long long Changes() const { return changes_; }

private:
    void Unbind();

    cairo_t *context_ = nullptr;
    cairo_surface_t *surface_ = nullptr;
    unsigned char *data_ = nullptr;
    long long stride_ = 0;
    // Surface pixel of user pixel (x, y): (x + shiftX_, y + shiftY_).
    long long shiftX_ = 0;
    long long shiftY_ = 0;
    // The clip in user pixels, inclusive; empty when clipRight_ < clipLeft_.
    QJ_PixelBox clip_;
    bool acquired_ = false;
    unsigned long long changes_ = 0;
};

// The ARGB32 pixel cairo writes for an opaque COLORREF.
inline std::uint32_t QJ_OpaquePixel(unsigned long color)
{
    return 0xFF000000U | static_cast<std::uint32_t>((color & 0xFF) << 16) | static_cast<std::uint32_t>(color & 0xFF00) |
           static_cast<std::uint32_t>((color >> 16) & 0xFF);
}
