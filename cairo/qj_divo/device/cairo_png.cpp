// PNG writing with libpng: rows from the surface's premultiplied ARGB32 pixels, up-filtered and
// run-length coded.
#include "qj_divo/device/cairo_png.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// zlib's output buffer: a few large writes rather than many of libpng's default 8 KiB.
constexpr std::size_t compressionBufferSize = 256 * 1024;

struct Image {
    const unsigned char *data;
    int width;
    int height;
    int stride;
    bool opaque;
};

std::uint32_t PixelAt(const unsigned char *row, int x)
{
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    return pixel;
}

bool Opaque(const Image &image)
{
    for (int y = 0; y < image.height; ++y) {
        const unsigned char *row = image.data + static_cast<std::ptrdiff_t>(y) * image.stride;
        for (int x = 0; x < image.width; ++x) {
            if ((PixelAt(row, x) >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

unsigned char Unpremultiply(std::uint32_t channel, std::uint32_t alpha)
{
    return static_cast<unsigned char>((channel * 255 + alpha / 2) / alpha);
}

// One image row as PNG samples: R, G, B (and A when the image is not opaque).
void ConvertRow(const Image &image, int y, unsigned char *out)
{
    const unsigned char *row = image.data + static_cast<std::ptrdiff_t>(y) * image.stride;
    if (image.opaque) {
        for (int x = 0; x < image.width; ++x, out += 3) {
            const std::uint32_t pixel = PixelAt(row, x);
            out[0] = static_cast<unsigned char>(pixel >> 16);
            out[1] = static_cast<unsigned char>(pixel >> 8);
            out[2] = static_cast<unsigned char>(pixel);
        }
        return;
    }
    for (int x = 0; x < image.width; ++x, out += 4) {
        const std::uint32_t pixel = PixelAt(row, x);
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0) {
            std::memset(out, 0, 4);
            continue;
        }
        out[0] = Unpremultiply((pixel >> 16) & 0xFF, alpha);
        out[1] = Unpremultiply((pixel >> 8) & 0xFF, alpha);
        out[2] = Unpremultiply(pixel & 0xFF, alpha);
        out[3] = static_cast<unsigned char>(alpha);
    }
}

// Where libpng writes: the file, and the first failure's reason, the system's own when a write
// or flush failed (libpng's default writer keeps only "Write Error").
struct Sink {
    std::FILE *file;
    std::string reason;
};

Sink &SinkAt(png_voidp pointer)
{
    return *static_cast<Sink *>(pointer);
}

void Keep(Sink &sink, const char *reason)
{
    if (sink.reason.empty()) {
        sink.reason = reason != nullptr && *reason != '\0' ? reason : "unknown error";
    }
}

// The system's reason for the failure that set errno, or a plain word when it set none.
const char *SystemReason(int error)
{
    return error != 0 ? std::strerror(error) : "the file could not be written";
}

[[noreturn]] void OnError(png_structp png, png_const_charp message)
{
    Keep(SinkAt(png_get_error_ptr(png)), message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    Sink &sink = SinkAt(png_get_io_ptr(png));
    errno = 0;
    if (std::fwrite(data, 1, length, sink.file) != length) {
        Keep(sink, SystemReason(errno));
        png_error(png, "write failed");
    }
}

void FlushData(png_structp png)
{
    Sink &sink = SinkAt(png_get_io_ptr(png));
    errno = 0;
    if (std::fflush(sink.file) != 0) {
        Keep(sink, SystemReason(errno));
        png_error(png, "flush failed");
    }
}

// libpng reports errors by longjmp to the setjmp below, so this function holds nothing that
// needs destroying: the sink and the row buffer belong to the caller. False on failure, with the
// reason in the sink.
bool Encode(const Image &image, Sink &sink, unsigned char *row)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    if (png == nullptr) {
        Keep(sink, "libpng cannot start a PNG file (out of memory)");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        Keep(sink, "libpng cannot start a PNG file (out of memory)");
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, WriteData, FlushData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A white background for viewers that show transparency, as cairo's writer gives.
    png_color_16 white = {};
    white.red = white.green = white.blue = white.gray = 0xFF;
    png_set_bKGD(png, info, &white);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_buffer_size(png, compressionBufferSize);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        ConvertRow(image, y, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string QJ_WritePngFile(cairo_surface_t *surface, const std::string &path)
{
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        return std::string("the image is in error: ") + cairo_status_to_string(cairo_surface_status(surface));
    }
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        errno = 0;
        const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
        if (status == CAIRO_STATUS_SUCCESS) {
            return {};
        }
        return status == CAIRO_STATUS_WRITE_ERROR && errno != 0 ? std::strerror(errno) : cairo_status_to_string(status);
    }
    cairo_surface_flush(surface);
    Image image = {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                   cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), true};
    if (image.data == nullptr || image.width <= 0 || image.height <= 0) {
        return "the image has no pixels";
    }
    image.opaque = Opaque(image);
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * 4);
    Sink sink = {std::fopen(path.c_str(), "wb"), {}};
    if (sink.file == nullptr) {
        return std::strerror(errno);
    }
    const bool encoded = Encode(image, sink, row.data());
    errno = 0;
    if (std::fclose(sink.file) != 0) {
        Keep(sink, SystemReason(errno));
    }
    return encoded && sink.reason.empty() ? std::string() : sink.reason;
}

bool QJ_WritePng(cairo_surface_t *surface, const std::string &path)
{
    return QJ_WritePngFile(surface, path).empty();
}
