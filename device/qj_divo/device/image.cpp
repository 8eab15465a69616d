// The owning image and the checksum of pixels.
#include "qj_divo/device/image.h"

QJ_Image::QJ_Image(int width, int height, std::uint32_t color)
{
    if (width <= 0 || height <= 0) {
        // All members keep their defaults, so a 5 x 0 request reports width 0 as well and equals
        // any other empty image.
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
}

std::uint32_t QJ_ImageChecksum(const QJ_ImageView &image)
{
    if (image.Empty()) {
        return 0;
    }
    constexpr std::uint32_t offsetBasis = 2166136261U;
    constexpr std::uint32_t prime = 16777619U;
    std::uint32_t hash = offsetBasis;
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = image.pixels[i];
        for (int shift = 0; shift < 24; shift += 8) {
            // Shifts 0, 8 and 16 feed red, green and blue in turn: 0x00030201 gives 1, 2, 3. The
            // top byte is never hashed, and the product wraps modulo 2^32 as FNV-1a requires.
            hash = (hash ^ ((pixel >> shift) & 0xFF)) * prime;
        }
    }
    return hash;
}
