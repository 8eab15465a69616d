// Tests of the PNG, SVG and PDF outputs: sizes, errors, moves, and vector files rendered by other programs.
#include <cairo.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cairo_test_support.h"

namespace {

using namespace cairo_test;

// Tests the life of an output: creating PNG, SVG and PDF outputs, refusing bad sizes and paths,
// writing, finishing and moving. Images are checked through PixelAt and by reading written PNG
// files back. For vector files, DrawSample draws a fixed picture, the finished file is rendered to
// PNG by a program run through the shell, and ExpectSample compares probes in the image that
// ReadPng returns. Those two tests are skipped where the program is not installed.
std::string OutputPath(const std::string &name)
{
    return std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_output_" + name;
}

// An image read back from a PNG file, as COLORREFs.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned long> pixels;

    // Does no range check, so callers assert the image size first. The cast comes before the
    // multiplication, which is thus done in size_t.
    unsigned long At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// On a failed read the image stays 0 by 0 with no pixels. The surface is destroyed in either case,
// since cairo hands back an error surface and not null.
Image ReadPng(const std::string &path)
{
    Image image;
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        image.width = cairo_image_surface_get_width(surface);
        image.height = cairo_image_surface_get_height(surface);
        const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
        const unsigned char *data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                std::uint32_t argb = 0;
                // Rows are stride bytes apart, which can be more than 4 * width. Copying into a
                // 32-bit integer yields cairo's native-endian pixel, so the shifts below hold for
                // either byte order.
                std::memcpy(&argb, data + y * stride + 4 * x, sizeof argb);
                const std::uint32_t a = alpha ? argb >> 24 : 255;
                // ARGB32 colours are premultiplied by alpha, so this divides it out and rounds to
                // nearest: alpha 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0
                // would divide by zero and reads as black.
                const auto channel = [&](int shift) -> unsigned long {
                    return a == 0 ? 0 : (((argb >> shift) & 0xFF) * 255 + a / 2) / a;
                };
                // Cairo keeps red in bits 16 to 23, a COLORREF in the low byte: opaque 0xFF336699
                // becomes 0x996633.
                image.pixels.push_back(channel(16) | channel(8) << 8 | channel(0) << 16);
            }
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Compares the three channels one by one, limit included: with tolerance 8, 0x08A5FF passes for
// 0x00A5FF and 0x09A5FF does not. The casts matter because an unsigned subtraction would wrap.
bool NearColor(unsigned long a, unsigned long b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference > tolerance || difference < -tolerance) {
            return false;
        }
    }
    return true;
}

// The shell's command -v exits with 0 when it finds the program; what it prints is discarded.
bool HaveProgram(const char *name)
{
    const std::string command = std::string("command -v ") + name + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A pixel never painted reads 0, the same as black, while a coordinate outside the image gives
// noPixel, so 0 is not a sign of failure.
TEST(CairoOutput, PngHasItsSizeAndReadsBackItsPixels)
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(30, 20);
    EXPECT_TRUE(output.Ok());
    EXPECT_EQ(output.GetKind(), QJ_CairoOutput::Kind::Png);
    EXPECT_EQ(output.Width(), 30);
    EXPECT_EQ(output.Height(), 20);
    EXPECT_EQ(output.PixelAt(3, 3), 0UL) << "never painted";
    output.Clear(0x336699);
    EXPECT_EQ(output.PixelAt(0, 0), 0x336699UL);
    EXPECT_EQ(output.PixelAt(29, 19), 0x336699UL);
    for (const auto &[x, y] :
         std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {30, 0}, {0, 20}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(output.PixelAt(x, y), QJ_CairoOutput::noPixel);
    }
    output.Device().SetPixel(4, 5, red);
    EXPECT_EQ(output.PixelAt(4, 5), red) << "reading a pixel draws what is batched first";
    EXPECT_TRUE(output.Finish());
}

// A failed output still works as an object: it reports size 0 and not the requested one, its
// device accepts calls, and reading, writing and finishing report the failure.
TEST(CairoOutput, SizesOutsideTheRangeGiveAFailedOutput)
{
    const std::vector<std::pair<int, int>> sizes = {{0, 10},    {10, 0},    {-1, 5},
                                                    {32768, 1}, {1, 32768}, {INT_MIN, INT_MAX}};
    for (const auto &[width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        QJ_CairoOutput outputs[3] = {QJ_CairoOutput::Png(width, height),
                                     QJ_CairoOutput::Svg(OutputPath("bad.svg"), width, height),
                                     QJ_CairoOutput::Pdf(OutputPath("bad.pdf"), width, height)};
        for (QJ_CairoOutput &output : outputs) {
            EXPECT_FALSE(output.Ok());
            EXPECT_EQ(output.Width(), 0);
            EXPECT_EQ(output.Height(), 0);
            output.Clear(white);
            output.Device().MoveTo(0, 0);
            output.Device().LineTo(5, 5);
            EXPECT_EQ(output.PixelAt(0, 0), QJ_CairoOutput::noPixel);
            EXPECT_FALSE(output.WritePng(OutputPath("bad.png")));
            EXPECT_FALSE(output.Finish());
        }
    }
}

// A PNG output gets its path at WritePng and fails there. SVG and PDF outputs get theirs at
// creation, so they are failed from the start.
TEST(CairoOutput, WritingFailsOnAnUnwritablePath)
{
    QJ_CairoOutput png = WhiteImage(10, 10);
    EXPECT_FALSE(png.WritePng("/nonexistent-directory/out.png"));
    QJ_CairoOutput outputs[2] = {QJ_CairoOutput::Svg("/nonexistent-directory/out.svg", 10, 10),
                                 QJ_CairoOutput::Pdf("/nonexistent-directory/out.pdf", 10, 10)};
    for (QJ_CairoOutput &output : outputs) {
        EXPECT_FALSE(output.Ok());
        EXPECT_FALSE(output.Finish());
    }
}

TEST(CairoOutput, OnlyImagesAreWrittenAsPngOrReadByPixel)
{
    QJ_CairoOutput svg = QJ_CairoOutput::Svg(OutputPath("kind.svg"), 10, 10);
    QJ_CairoOutput pdf = QJ_CairoOutput::Pdf(OutputPath("kind.pdf"), 10, 10);
    for (QJ_CairoOutput *output : {&svg, &pdf}) {
        EXPECT_TRUE(output->Ok());
        EXPECT_FALSE(output->WritePng(OutputPath("kind.png")));
        EXPECT_EQ(output->PixelAt(1, 1), QJ_CairoOutput::noPixel);
        EXPECT_TRUE(output->Finish());
        EXPECT_TRUE(output->Finish()) << "finishing again gives the same answer";
    }
}

TEST(CairoOutput, PngFileHoldsTheImage)
{
    QJ_CairoOutput output = WhiteImage(16, 12);
    output.Device().SelectPen({red, QJ_PEN_SOLID, 1});
    output.Device().MoveTo(0, 6);
    output.Device().LineTo(15, 6);
    output.Device().SetPixel(3, 2, blue);
    const std::string path = OutputPath("roundtrip.png");
    ASSERT_TRUE(output.WritePng(path));
    const Image image = ReadPng(path);
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(image.At(x, y), output.PixelAt(x, y)) << "at (" << x << "," << y << ")";
        }
    }
    // The loop would miss an error shared by the file and PixelAt, such as red and blue swapped in
    // both; these fixed colours would reveal it.
    EXPECT_EQ(image.At(8, 6), red);
    EXPECT_EQ(image.At(3, 2), blue);
}

// The red pixel is set but not yet read when the move happens, so anything still batched must move
// along. The moved-from output then behaves like a failed one, and assignment replaces the 4 by 4
// image with the 8 by 8 one.
TEST(CairoOutput, MovingHandsTheOutputOver)
{
    QJ_CairoOutput first = WhiteImage(8, 8);
    first.Device().SetPixel(1, 1, red);
    QJ_CairoOutput second = std::move(first);
    EXPECT_EQ(second.PixelAt(1, 1), red);
    EXPECT_EQ(second.Width(), 8);
    EXPECT_FALSE(first.Ok());  // NOLINT(bugprone-use-after-move): the moved-from state is specified
    EXPECT_EQ(first.Width(), 0);
    first.Device().LineTo(5, 5);
    first.Clear(white);
    EXPECT_FALSE(first.Finish());
    EXPECT_EQ(first.PixelAt(1, 1), QJ_CairoOutput::noPixel);

    QJ_CairoOutput third = QJ_CairoOutput::Png(4, 4);
    third = std::move(second);
    EXPECT_EQ(third.PixelAt(1, 1), red);
    EXPECT_EQ(third.Width(), 8);
}

// A small drawing with areas of one colour each, drawn the same way on every output.
void DrawSample(QJ_CairoOutput &output)
{
    output.Clear(white);
    QJ_CairoDevice &device = output.Device();
    device.SelectPen({red, QJ_PEN_SOLID, 3});
    device.SelectBrush({blue, QJ_BRUSH_SOLID});
    const loc box[4] = {{10, 10}, {70, 10}, {70, 50}, {10, 50}};
    device.Polygon(box, 4);
    // Width 6 covers columns 87 to 92; the probes expect green at 88, 90 and 92 and white at 85.
    device.SelectPen({green, QJ_PEN_SOLID, 6});
    device.MoveTo(90, 10);
    device.LineTo(90, 70);
    device.SelectPen({black, QJ_PEN_NULL, 1});
    device.SelectBrush({0x00A5FF, QJ_BRUSH_SOLID});
    const loc triangle[3] = {{110, 60}, {150, 60}, {130, 20}};
    device.Polygon(triangle, 3);
    // Hatch lines fall on rows divisible by 8, here 64, 72 and 80, so the probes find colour at 72
    // and 80 and white at 76.
    device.SelectBrush({0x800080, QJ_HATCH_HORIZONTAL});
    const loc hatched[4] = {{10, 64}, {70, 64}, {70, 88}, {10, 88}};
    device.Polygon(hatched, 4);
    device.SelectPen({black, QJ_PEN_SOLID, 1});
    device.SelectFont(QJ_Font{});
    device.TextOut(100, 80, "Text", 4);
    device.Flush();
}

// Points well inside one colour, away from every edge, and the colour they must have.
const std::vector<std::pair<loc, unsigned long>> &SampleProbes()
{
    static const std::vector<std::pair<loc, unsigned long>> probes = {
        {{40, 30}, blue},     {{20, 20}, blue},     {{10, 30}, red},       {{70, 30}, red},       {{40, 10}, red},
        {{40, 50}, red},      {{5, 30}, white},     {{40, 55}, white},     {{90, 40}, green},     {{88, 40}, green},
        {{92, 40}, green},    {{85, 40}, white},    {{130, 45}, 0x00A5FF}, {{120, 55}, 0x00A5FF}, {{130, 15}, white},
        {{40, 72}, 0x800080}, {{40, 80}, 0x800080}, {{40, 76}, white},     {{150, 95}, white},    {{5, 95}, white},
    };
    return probes;
}

void ExpectSample(const Image &image, int tolerance, const char *what)
{
    SCOPED_TRACE(what);
    // A failed size check returns from here, before At could read past the pixels of an empty or
    // smaller image.
    ASSERT_EQ(image.width, 160);
    ASSERT_EQ(image.height, 100);
    for (const auto &[point, color] : SampleProbes()) {
        EXPECT_TRUE(NearColor(image.At(point.x, point.y), color, tolerance))
            << "at (" << point.x << "," << point.y << "): " << std::hex << image.At(point.x, point.y) << " instead of "
            << color;
    }
}

TEST(CairoOutput, PngShowsTheSample)
{
    QJ_CairoOutput png = QJ_CairoOutput::Png(160, 100);
    DrawSample(png);
    const std::string path = OutputPath("sample.png");
    ASSERT_TRUE(png.WritePng(path));
    ExpectSample(ReadPng(path), 0, "PNG");
}

TEST(CairoOutput, SvgRenderedElsewhereMatchesThePng)
{
    if (!HaveProgram("rsvg-convert")) {
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    }
    const std::string svgPath = OutputPath("sample.svg");
    const std::string pngPath = OutputPath("sample-from-svg.png");
    {
        // Finish completes the file and the block then ends the output's life, both before the
        // converter opens it.
        QJ_CairoOutput svg = QJ_CairoOutput::Svg(svgPath, 160, 100);
        DrawSample(svg);
        ASSERT_TRUE(svg.Finish());
    }
    // A PNG left by an earlier run would otherwise be compared if the converter wrote nothing.
    std::remove(pngPath.c_str());
    const std::string command = "rsvg-convert -o '" + pngPath + "' '" + svgPath + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ExpectSample(ReadPng(pngPath), 8, "SVG through rsvg-convert");
}

TEST(CairoOutput, PdfRenderedElsewhereMatchesThePng)
{
    if (!HaveProgram("pdftoppm")) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    const std::string pdfPath = OutputPath("sample.pdf");
    const std::string prefix = OutputPath("sample-from-pdf");
    {
        QJ_CairoOutput pdf = QJ_CairoOutput::Pdf(pdfPath, 160, 100);
        DrawSample(pdf);
        ASSERT_TRUE(pdf.Finish());
    }
    std::remove((prefix + ".png").c_str());
    // PDF units are 1/72 inch, so 72 dpi gives one pixel per unit and the expected 160 by 100.
    // With -singlefile the program adds .png to the prefix but no page number.
    const std::string command = "pdftoppm -png -r 72 -singlefile '" + pdfPath + "' '" + prefix + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ExpectSample(ReadPng(prefix + ".png"), 8, "PDF through pdftoppm");
}

}  // namespace
