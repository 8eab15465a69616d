// Hatch tiles: the repeating 8 x 8 images that paint the pixels each hatch style covers.
#include "qj_divo/device/cairo_hatch.h"

#include <cstdint>
#include <cstring>

#include "qj_divo/device/device_context.h"

// Builds one period of the hatch pixel by pixel from QJ_HatchCovers, in a single premultiplied ink
// value, and wraps it in a pattern that repeats it unsmoothed.
cairo_pattern_t *QJ_CreateHatchTile(int style, unsigned long ink)
{
    cairo_surface_t *tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, QJ_HATCH_SPACING, QJ_HATCH_SPACING);
    cairo_surface_flush(tile);
    unsigned char *data = cairo_image_surface_get_data(tile);
    if (data != nullptr) {
        // ARGB32 is 0xAARRGGBB with the colour multiplied by the alpha; a COLORREF is 0x00BBGGRR.
        const std::uint32_t alpha = static_cast<std::uint32_t>(QJ_InkAlpha(ink));
        // Premultiplies one channel, rounding to nearest: 200 at alpha 128 gives (25600 + 127) /
        // 255 = 100. The result never exceeds alpha, as cairo's format requires.
        const auto channel = [alpha](unsigned long value) {
            return (static_cast<std::uint32_t>(value & 0xFF) * alpha + 127) / 255;
        };
        const std::uint32_t ink32 = alpha << 24 | channel(ink) << 16 | channel(ink >> 8) << 8 | channel(ink >> 16);
        const int stride = cairo_image_surface_get_stride(tile);
        for (int y = 0; y < QJ_HATCH_SPACING; ++y) {
            for (int x = 0; x < QJ_HATCH_SPACING; ++x) {
                const std::uint32_t pixel = QJ_HatchCovers(style, x, y) ? ink32 : 0;
                std::memcpy(data + y * stride + 4 * x, &pixel, sizeof pixel);
            }
        }
        cairo_surface_mark_dirty(tile);
    }
    cairo_pattern_t *pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference, so the tile's pixels live until the caller destroys the
    // pattern.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    return pattern;
}
