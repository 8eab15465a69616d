// qj_png_compare A.png B.png: prints how many pixels of two PNG images of one size differ (any
// channel), or fails when either cannot be read or the sizes differ.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Owns one cairo surface; copying is deleted so that it is destroyed once. A failed load gives a
// surface in an error state rather than null, so Ok has to be checked before the pixels are read.
struct Image {
    explicit Image(const char *path) : surface(cairo_image_surface_create_from_png(path)) {}
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    ~Image() { cairo_surface_destroy(surface); }
    bool Ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    // Rows lie a stride apart, which may exceed the pixels' own bytes: with a stride of 3200,
    // pixel (2, 1) starts at byte 3208.
    std::uint32_t Pixel(int x, int y) const
    {
        std::uint32_t pixel = 0;
        const unsigned char *row = cairo_image_surface_get_data(surface) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
        std::memcpy(&pixel, row + 4 * static_cast<std::ptrdiff_t>(x), sizeof pixel);
        return pixel;
    }
    cairo_surface_t *surface;
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qj_png_compare A.png B.png\n");
        return 2;
    }
    const Image a(argv[1]);
    const Image b(argv[2]);
    // The sizes are compared only once both images have loaded.
    if (!a.Ok() || !b.Ok() || a.Width() != b.Width() || a.Height() != b.Height()) {
        std::fprintf(stderr, "qj_png_compare: unreadable images or different sizes\n");
        return 1;
    }
    long long differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // Comparing the whole 32-bit value counts a pixel once, however many of its channels
            // differ.
            differing += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
        }
    }
    // Differing pixels still end in exit status 0; the caller has to read the count.
    std::printf("%lld\n", differing);
    return 0;
}
