// Tests of the PNG writer: the file reads back with cairo exactly as cairo's own PNG does, for
// opaque and translucent images and for other surface formats, and errors are answers.
#include "qj_divo/device/cairo_png.h"

#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"

namespace {

// Joins the test output directory and a fixed prefix, so "signature.png" becomes
// "<dir>/cairo_png_signature.png". Nothing here creates the directory, so it has to exist before
// the tests run.
std::string OutputPath(const std::string &name)
{
    return std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_png_" + name;
}

// A copy of a surface's pixels that stays usable after the surface is destroyed. The defaults, an
// INVALID format with no rows, double as the answer for a file that could not be read.
struct Image {
    cairo_format_t format = CAIRO_FORMAT_INVALID;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;  // width * 4 bytes per row, the surface's bytes
};

Image Read(cairo_surface_t *surface)
{
    Image image;
    // cairo may hold back drawing, so it must be flushed before the pixel memory is read directly.
    cairo_surface_flush(surface);
    image.format = cairo_image_surface_get_format(surface);
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Only this many bytes are copied from each row, while the step between rows is the surface's
    // own stride. Padding therefore never takes part in a comparison. In the 32-bit formats a
    // width of 171 gives 684 bytes.
    const int rowBytes = cairo_format_stride_for_width(image.format, image.width);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    // A surface without pixel memory yields null data, and the image then keeps its empty rows.
    for (int y = 0; y < image.height && data != nullptr; ++y) {
        const unsigned char *row = data + static_cast<std::ptrdiff_t>(y) * stride;
        image.rows.insert(image.rows.end(), row, row + rowBytes);
    }
    return image;
}

// The image cairo reads from a PNG file; format INVALID when it cannot read it.
Image ReadPng(const std::string &path)
{
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    Image image;
    // cairo answers a failed read with a surface in an error state, not with null, so the status
    // decides and the surface is destroyed on both paths.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        image = Read(surface);
    }
    cairo_surface_destroy(surface);
    return image;
}

// Each property is checked even when an earlier one differs. The rows are compared inside
// EXPECT_TRUE so that a mismatch doesn't print tens of thousands of byte values.
void ExpectSameImage(const Image &a, const Image &b)
{
    EXPECT_EQ(a.format, b.format);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(a.rows == b.rows) << "the pixels differ";
}

// A chart-like picture: a white background (unless translucent), lines, text and filled shapes,
// antialiased so that edges have many levels, and translucent paint when asked.
void Paint(cairo_surface_t *surface, bool translucent)
{
    cairo_t *context = cairo_create(surface);
    // A new image surface starts out fully transparent, so skipping the white paint leaves real
    // alpha around the shapes.
    if (!translucent) {
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_paint(context);
    }
    cairo_set_source_rgb(context, 0.1, 0.2, 0.9);
    cairo_set_line_width(context, 1.3);
    for (int i = 0; i < 40; ++i) {
        // With no current point yet, the first call acts as a move. The heights cycle through 60,
        // 75, 90, 67.5 and 82.5 while x runs from 5 to 161, which makes a zigzag of slanted edges.
        cairo_line_to(context, 5 + i * 4, 60 + 30 * ((i * 7) % 5) / 4.0);
    }
    cairo_stroke(context);
    cairo_set_source_rgba(context, 0.9, 0.3, 0.1, translucent ? 0.45 : 1.0);
    cairo_arc(context, 80, 50, 30, 0, 6.283);
    cairo_fill(context);
    cairo_set_source_rgba(context, 0, 0.6, 0.2, translucent ? 0.7 : 1.0);
    // The fractional corner leaves partly covered pixels: half of column 20 and three quarters of
    // row 10.
    cairo_rectangle(context, 20.5, 10.25, 37, 19);
    cairo_fill(context);
    cairo_move_to(context, 100, 110);
    cairo_show_text(context, "QJ 123");
    cairo_destroy(context);
}

// Both writers get the same surface and both files go through the same reader, so what is compared
// is decoded pixels and not file bytes, which may differ with compression.
TEST(CairoPng, ReadsBackAsCairosOwnPngDoes)
{
    struct Case {
        const char *name;
        cairo_format_t format;
        bool translucent;
    };
    const Case cases[] = {
        {"opaque ARGB32", CAIRO_FORMAT_ARGB32, false},
        {"translucent ARGB32", CAIRO_FORMAT_ARGB32, true},
        {"RGB24", CAIRO_FORMAT_RGB24, false},
        {"A8", CAIRO_FORMAT_A8, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t *surface = cairo_image_surface_create(c.format, 171, 123);
        Paint(surface, c.translucent);
        // The name holds only the format's number, so the two ARGB32 cases share their files. That
        // works because each case reads its files back before the next one overwrites them.
        const std::string ours = OutputPath(std::string("ours_") + std::to_string(static_cast<int>(c.format)) + ".png");
        const std::string theirs =
            OutputPath(std::string("cairo_") + std::to_string(static_cast<int>(c.format)) + ".png");
        ASSERT_TRUE(QJ_WritePng(surface, ours));
        ASSERT_EQ(cairo_surface_write_to_png(surface, theirs.c_str()), CAIRO_STATUS_SUCCESS);
        const Image read = ReadPng(ours);
        // Two unreadable files would give two equal empty images, so the comparison below means
        // something only after this check.
        ASSERT_NE(read.format, CAIRO_FORMAT_INVALID) << "not a PNG cairo reads";
        ExpectSameImage(read, ReadPng(theirs));
        // Translucent pixels are left out because cairo keeps colours multiplied by alpha and PNG
        // does not, and converting there and back in 8 bits can round them.
        if (c.format == CAIRO_FORMAT_ARGB32 && !c.translucent) {
            // Opaque images read back as the very pixels drawn (as RGB24, whose unused byte cairo sets).
            const Image drawn = Read(surface);
            ASSERT_EQ(read.rows.size(), drawn.rows.size());
            EXPECT_TRUE(read.rows == drawn.rows);
        }
        cairo_surface_destroy(surface);
    }
}

TEST(CairoPng, FileStartsWithThePngSignature)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
    Paint(surface, false);
    const std::string path = OutputPath("signature.png");
    ASSERT_TRUE(QJ_WritePng(surface, path));
    cairo_surface_destroy(surface);
    std::FILE *file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char head[8] = {};
    // With an element size of 1 the result counts bytes, so a file shorter than the signature
    // fails here.
    EXPECT_EQ(std::fread(head, 1, sizeof head, file), sizeof head);
    std::fclose(file);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::memcmp(head, signature, sizeof head), 0);
}

TEST(CairoPng, ErrorsAreAnswers)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    EXPECT_FALSE(QJ_WritePng(surface, "/nonexistent-directory/out.png"));
    EXPECT_FALSE(QJ_WritePng(surface, QJ_TEST_OUTPUT_DIR));  // a directory
    cairo_surface_destroy(surface);
    // For an impossible size cairo returns a surface in an error state, still a valid pointer to
    // pass on and to destroy.
    cairo_surface_t *failed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, -1, -1);
    EXPECT_FALSE(QJ_WritePng(failed, OutputPath("failed.png")));
    cairo_surface_destroy(failed);
    // Opening /dev/full succeeds but writing to it fails for lack of space, so the error appears
    // only once bytes are pushed out. Systems without the device skip this part.
    if (std::FILE *full = std::fopen("/dev/full", "wb")) {
        std::fclose(full);
        cairo_surface_t *large = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 300);
        Paint(large, true);
        EXPECT_FALSE(QJ_WritePng(large, "/dev/full"));
        cairo_surface_destroy(large);
    }
}

// A failed write answers the system's reason, through the writer and through an output: libpng's
// own writer keeps only "Write Error", which says nothing of a full disk.
TEST(CairoPng, FailuresGiveTheSystemsReason)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 300);
    Paint(surface, true);
    // The expected text comes from strerror at run time, so the check does not depend on the
    // platform's wording.
    EXPECT_EQ(QJ_WritePngFile(surface, "/nonexistent-directory/out.png"), std::strerror(ENOENT));
    EXPECT_EQ(QJ_WritePngFile(surface, QJ_TEST_OUTPUT_DIR), std::strerror(EISDIR));
    EXPECT_EQ(QJ_WritePngFile(surface, OutputPath("reasons.png")), "");
    cairo_surface_t *failed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, -1, -1);
    EXPECT_NE(QJ_WritePngFile(failed, OutputPath("failed.png")), "");
    cairo_surface_destroy(failed);
    QJ_CairoOutput output = QJ_CairoOutput::Png(300, 300);
    output.Clear(0x336699);
    EXPECT_EQ(output.WritePngFile(OutputPath("reasons_output.png")), "");
    EXPECT_EQ(QJ_CairoOutput::Svg(OutputPath("reasons.svg"), 10, 10).WritePngFile(OutputPath("svg.png")),
              "only an image output is written as PNG");
    if (std::FILE *full = std::fopen("/dev/full", "wb")) {
        std::fclose(full);
        EXPECT_EQ(QJ_WritePngFile(surface, "/dev/full"), std::strerror(ENOSPC));
        EXPECT_EQ(output.WritePngFile("/dev/full"), std::strerror(ENOSPC));
        EXPECT_TRUE(output.Ok()) << "a failed write leaves the image as it was";
        // The same output is written once more, so an error left behind by the full device would
        // show here.
        EXPECT_EQ(output.WritePngFile(OutputPath("reasons_again.png")), "");
    }
    cairo_surface_destroy(surface);
}

// Written onto a descriptor the caller keeps: the same file as by path, the same reasons, and the
// descriptor still open afterwards.
TEST(CairoPng, WritesOntoADescriptorTheCallerKeeps)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(120, 80);
    output.Clear(0x336699);
    ASSERT_EQ(output.WritePngFile(OutputPath("by_path.png")), "");
    const int descriptor =
        open(OutputPath("by_descriptor.png").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(output.WritePngToDescriptor(descriptor), "");
    // On a closed descriptor fcntl answers -1, so getting the flag from the open call back shows
    // that it is both open and unchanged.
    EXPECT_EQ(fcntl(descriptor, F_GETFD), FD_CLOEXEC) << "the caller's descriptor stays open";
    EXPECT_EQ(close(descriptor), 0);
    std::ifstream byPath(OutputPath("by_path.png"), std::ios::binary);
    std::ifstream byDescriptor(OutputPath("by_descriptor.png"), std::ios::binary);
    std::stringstream pathBytes;
    std::stringstream descriptorBytes;
    pathBytes << byPath.rdbuf();
    descriptorBytes << byDescriptor.rdbuf();
    // Two missing or empty files would compare equal; requiring more than the 8 signature bytes
    // rules that out.
    EXPECT_GT(pathBytes.str().size(), 8u);
    EXPECT_EQ(pathBytes.str(), descriptorBytes.str());
    EXPECT_EQ(output.WritePngToDescriptor(-1), std::strerror(EBADF));
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full >= 0) {
        EXPECT_EQ(output.WritePngToDescriptor(full), std::strerror(ENOSPC));
        close(full);
    }
}

// The output's WritePng goes through the writer: the drawn chart reads back pixel for pixel.
TEST(CairoPng, OutputWritesWhatItShows)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(64, 48, QJ_Antialias::Default);
    output.Clear(0xFFFFFF);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({0xFF0000, QJ_PEN_SOLID, 1});
    device.MoveTo(3, 40);
    device.LineTo(60, 5);
    device.SelectBrush({0x00FF00, QJ_BRUSH_SOLID});
    const loc box[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    device.Polygon(box, 4);
    const std::string path = OutputPath("output.png");
    ASSERT_TRUE(output.WritePng(path));
    const Image read = ReadPng(path);
    // The size is settled before any pixel is fetched, since a failed read has no rows and the
    // copy below would run past their end.
    ASSERT_EQ(read.width, 64);
    ASSERT_EQ(read.height, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, read.rows.data() + (static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4,
                        sizeof pixel);
            // cairo's pixel holds red in bits 16 to 23 and blue in the lowest byte, while the
            // device's colours have them the other way round. A pixel ending in 0000FF becomes
            // 0xFF0000, the pen's colour above; the top byte is dropped.
            const unsigned long color = ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
            ASSERT_EQ(color, output.PixelAt(x, y)) << "at (" << x << "," << y << ")";
        }
    }
}

}  // namespace
