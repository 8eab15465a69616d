// PNG writing: rows from the surface's premultiplied ARGB32 pixels, up-filtered and run-length
// coded (QJ_PngDeflate), in chunks written here.
#include "qj_divo/device/cairo_png.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "qj_divo/device/png_deflate.h"

namespace {

// Compressed data is written in IDAT chunks of about this size: a few large writes.
constexpr std::size_t idatSize = 256 * 1024;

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
        // The alpha bytes of the whole row together, without a branch per pixel.
        std::uint32_t alpha = 0xFF;
        for (int x = 0; x < image.width; ++x) {
            alpha &= PixelAt(row, x) >> 24;
        }
        if (alpha != 0xFF) {
            return false;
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

// CRC-32 of PNG chunks (ISO 3309), continued from crc.
std::uint32_t Crc32(std::uint32_t crc, const unsigned char *data, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries = {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

void PutBigEndian(std::uint32_t value, unsigned char *out)
{
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

// The file being written, and the system's reason for its first failed write.
struct Sink {
    std::FILE *file;
    std::string reason;
};

// The reason for a failure that set errno, or a plain one when it set none.
std::string SystemReason(int error)
{
    return error != 0 ? std::strerror(error) : "the file could not be written";
}

// Writes size bytes; false, with the reason kept, when the file cannot take them.
bool Put(Sink &sink, const unsigned char *data, std::size_t size)
{
    errno = 0;
    if (size == 0 || std::fwrite(data, 1, size, sink.file) == size) {
        return true;
    }
    sink.reason = SystemReason(errno);
    return false;
}

// Writes one chunk; false when the file cannot take it.
bool WriteChunk(Sink &sink, const char (&type)[5], const unsigned char *data, std::size_t size)
{
    unsigned char head[8];
    PutBigEndian(static_cast<std::uint32_t>(size), head);
    std::memcpy(head + 4, type, 4);
    unsigned char tail[4];
    PutBigEndian(Crc32(Crc32(0, head + 4, 4), data, size), tail);
    return Put(sink, head, sizeof head) && Put(sink, data, size) && Put(sink, tail, sizeof tail);
}

// False when a write failed, with the reason in the sink.
bool Encode(const Image &image, Sink &sink)
{
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[13];
    PutBigEndian(static_cast<std::uint32_t>(image.width), header);
    PutBigEndian(static_cast<std::uint32_t>(image.height), header + 4);
    header[8] = 8;                             // bits per sample
    header[9] = image.opaque ? 2 : 6;          // RGB or RGB with alpha
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filtering, no interlacing
    // A white background for viewers that show transparency, as cairo's writer gives.
    static constexpr unsigned char background[] = {0, 0xFF, 0, 0xFF, 0, 0xFF};
    if (!Put(sink, signature, sizeof signature) || !WriteChunk(sink, "IHDR", header, sizeof header) ||
        !WriteChunk(sink, "bKGD", background, sizeof background)) {
        return false;
    }

    // Each row as its difference from the row above (filter type 2), the first from zeros.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * (image.opaque ? 3 : 4);
    std::vector<unsigned char> previous(rowBytes, 0);
    std::vector<unsigned char> current(rowBytes);
    std::vector<unsigned char> filtered(rowBytes + 1);
    filtered[0] = 2;
    QJ_PngDeflate deflate;
    const std::size_t sourceBytes = static_cast<std::size_t>(image.width) * 4;
    bool filteredZero = false;
    for (int y = 0; y < image.height; ++y) {
        const unsigned char *source = image.data + static_cast<std::ptrdiff_t>(y) * image.stride;
        if (y > 0 && std::memcmp(source, source - image.stride, sourceBytes) == 0) {
            // A row of the same pixels as the one above: its difference is zeros, and the row
            // above stays the one the next row is taken against.
            if (!filteredZero) {
                std::fill(filtered.begin() + 1, filtered.end(), 0);
                filteredZero = true;
            }
        } else {
            ConvertRow(image, y, current.data());
            for (std::size_t i = 0; i < rowBytes; ++i) {
                filtered[i + 1] = static_cast<unsigned char>(current[i] - previous[i]);
            }
            current.swap(previous);
            filteredZero = false;
        }
        deflate.Add(filtered.data(), filtered.size());
        std::vector<unsigned char> &compressed = deflate.Output();
        if (compressed.size() >= idatSize) {
            if (!WriteChunk(sink, "IDAT", compressed.data(), compressed.size())) {
                return false;
            }
            compressed.clear();
        }
    }
    deflate.Finish();
    const std::vector<unsigned char> &compressed = deflate.Output();
    return WriteChunk(sink, "IDAT", compressed.data(), compressed.size()) && WriteChunk(sink, "IEND", nullptr, 0);
}

// Where cairo's own PNG encoder writes: through the sink, which keeps the first failure's reason.
cairo_status_t WriteToSink(void *closure, const unsigned char *data, unsigned int length)
{
    return Put(*static_cast<Sink *>(closure), data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Writes the surface to the file open yields (null, with errno set, when it cannot open one), and
// closes it.
std::string WritePng(cairo_surface_t *surface, const std::function<std::FILE *()> &open)
{
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        return std::string("the image is in error: ") + cairo_status_to_string(cairo_surface_status(surface));
    }
    const bool ours = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
                      cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    Image image = {nullptr, 0, 0, 0, true};
    if (ours) {
        cairo_surface_flush(surface);
        image = {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                 cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), true};
        if (image.data == nullptr || image.width <= 0 || image.height <= 0) {
            return "the image has no pixels";
        }
        image.opaque = Opaque(image);
    }
    errno = 0;
    Sink sink = {open(), {}};
    if (sink.file == nullptr) {
        return SystemReason(errno);
    }
    bool encoded = true;
    if (ours) {
        encoded = Encode(image, sink);
    } else {
        // Other formats are encoded by cairo, through the same file so that failures keep their reason.
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface, &WriteToSink, &sink);
        if (status != CAIRO_STATUS_SUCCESS && sink.reason.empty()) {
            sink.reason = cairo_status_to_string(status);
        }
        encoded = status == CAIRO_STATUS_SUCCESS;
    }
    errno = 0;
    // Closing writes what stdio still holds: a full disk often shows first here.
    if (std::fclose(sink.file) != 0 && sink.reason.empty()) {
        sink.reason = SystemReason(errno);
    }
    return encoded && sink.reason.empty() ? std::string() : sink.reason;
}

}  // namespace

std::string QJ_WritePngFile(cairo_surface_t *surface, const std::string &path)
{
    return WritePng(surface, [&] { return std::fopen(path.c_str(), "wb"); });
}

std::string QJ_WritePngToDescriptor(cairo_surface_t *surface, int descriptor)
{
    // A duplicate of the descriptor is written and closed; the caller's stays open.
    return WritePng(surface, [descriptor]() -> std::FILE * {
        const int duplicate = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (duplicate < 0) {
            return nullptr;
        }
        std::FILE *file = fdopen(duplicate, "wb");
        if (file == nullptr) {
            const int error = errno;
            close(duplicate);
            errno = error;
        }
        return file;
    });
}

bool QJ_WritePng(cairo_surface_t *surface, const std::string &path)
{
    return QJ_WritePngFile(surface, path).empty();
}
