// The cairo device's images in pixels: the rule's pixels on image surfaces (direct, translated,
// clipped), the same as the reference rendering and as the default's rectangles, and one embedded
// image in SVG and PDF.
#include <cairo.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cairo_fast_support.h"
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/recording_device.h"
#include "support/bad_input_table.h"

namespace {

using cairo_fast_test::Canvas;
using cairo_fast_test::Target;

// A 6 x 4 image of 24 different colours: even sides, so that destination centres can fall on the
// edges between source pixels.
const std::vector<std::uint32_t> &Checker()
{
    static const std::vector<std::uint32_t> pixels = [] {
        std::vector<std::uint32_t> made;
        for (std::uint32_t k = 0; k < 24; ++k) {
            made.push_back((k * 10 + 10) | (255 - k * 10) << 8 | (k * 7 + 40) << 16);
        }
        return made;
    }();
    return pixels;
}

QJ_ImageView CheckerView()
{
    return {Checker().data(), 6, 4};
}

// ARGB32 of a COLORREF, as cairo stores an opaque pixel.
std::uint32_t Argb(std::uint32_t colorref)
{
    return 0xFF000000U | (colorref & 0xFF) << 16 | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

struct Box {
    int left, top, width, height;
    const char *what;
    // Whether cairo's own nearest filter gives the rule's pixels too: it breaks the ties of centres
    // exactly on an edge by its fixed-point arithmetic, which holds scales like 2/3 and 4/23
    // inexactly (halving, doubling and scales without ties agree).
    bool cairoFilterAgrees = true;
};

// Destinations: one to one, enlarged, shrunk, ties on the edges, partly off the surface, and
// reaching over the int range.
const Box boxes[] = {
    {4, 3, 6, 4, "one to one"},
    {2, 1, 37, 23, "enlarged unevenly, with a tie at row 11 of 23", false},
    {2, 1, 38, 28, "enlarged unevenly, no centre on an edge"},
    {6, 5, 4, 3, "shrunk"},
    {5, 4, 3, 2, "halved: every centre on an edge, the first pixel of each pair"},
    {1, 2, 9, 6, "every third centre on an edge", false},
    {1, 1, 12, 8, "doubled"},
    {-7, -4, 20, 12, "partly off the surface"},
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX, "beyond the int range, ending at -2"},
    {-1000000000, -1000000000, 2000000000, 2000000000, "a billion pixels each way around the surface"},
};

// The pixels the rule gives on a white surface of width x height.
std::vector<std::uint32_t> Expected(const Box &box, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFFFFU);
    const QJ_ImageView image = CheckerView();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const long long i = static_cast<long long>(x) - box.left;
            const long long j = static_cast<long long>(y) - box.top;
            if (i < 0 || j < 0 || i >= box.width || j >= box.height) {
                continue;
            }
            pixels[static_cast<std::size_t>(y) * width + x] = Argb(
                image.At(QJ_NearestSource(i, image.width, box.width), QJ_NearestSource(j, image.height, box.height)));
        }
    }
    return pixels;
}

TEST(CairoImage, EachPixelIsTheSourcePixelTheRuleGives)
{
    constexpr int width = 40;
    constexpr int height = 30;
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.what);
        Canvas canvas(Target::Image, width, height, QJ_Antialias::None, QJ_CairoRendering::Fast);
        canvas.Device().DrawImage(box.left, box.top, box.width, box.height, CheckerView());
        const cairo_fast_test::Difference difference =
            cairo_fast_test::Compare(canvas.Pixels(), Expected(box, width, height), width);
        EXPECT_EQ(difference.differing, 0) << difference.firstFew;
    }
}

// The same pictures from the reference rendering (cairo's own nearest filter over the source
// pixels) and from the fast one, on every kind of image target, aliased and antialiased, wherever
// cairo's filter breaks no tie otherwise.
TEST(CairoImage, FastAndReferenceRenderingsPaintTheSamePixels)
{
    for (const Box &box : boxes) {
        if (!box.cairoFilterAgrees) {
            continue;
        }
        SCOPED_TRACE(box.what);
        for (const Target target : cairo_fast_test::allTargets) {
            cairo_fast_test::ExpectSameAsReference(
                target, 40, 30,
                [&box](QJ_CairoDevice &device) {
                    device.SelectPen({0x000000, QJ_PEN_SOLID, 1});
                    const loc before[] = {{0, 0}, {39, 29}};
                    device.Polyline(before, 2);
                    device.DrawImage(box.left, box.top, box.width, box.height, CheckerView());
                    const loc after[] = {{0, 29}, {39, 0}};
                    device.Polyline(after, 2);
                },
                6);
        }
    }
}

// A device that takes the default DrawImage and hands its rectangles to a cairo device.
class DefaultOnto : public QJ_DeviceContext {
public:
    explicit DefaultOnto(QJ_DeviceContext &target) : target_(target) {}
    void Polyline(const loc *points, int count) override { target_.Polyline(points, count); }
    void Polygon(const loc *points, int count) override { target_.Polygon(points, count); }
    void TextOut(int x, int y, const char *text, std::size_t length) override { target_.TextOut(x, y, text, length); }
    void SelectPen(const QJ_Pen &pen) override
    {
        QJ_DeviceContext::SelectPen(pen);
        target_.SelectPen(pen);
    }
    void SelectBrush(const QJ_Brush &brush) override
    {
        QJ_DeviceContext::SelectBrush(brush);
        target_.SelectBrush(brush);
    }

private:
    QJ_DeviceContext &target_;
};

TEST(CairoImage, TheDefaultsRectanglesPaintTheSamePixels)
{
    constexpr int width = 40;
    constexpr int height = 30;
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.what);
        Canvas canvas(Target::Image, width, height, QJ_Antialias::None, QJ_CairoRendering::Reference);
        DefaultOnto device(canvas.Device());
        device.DrawImage(box.left, box.top, box.width, box.height, CheckerView());
        const cairo_fast_test::Difference difference =
            cairo_fast_test::Compare(canvas.Pixels(), Expected(box, width, height), width);
        EXPECT_EQ(difference.differing, 0) << difference.firstFew;
    }
}

// A larger image into a smaller box, and a box under a scaled context: the picture is the one the
// rule gives at the user pixels, each user pixel 2 x 2 device pixels.
TEST(CairoImage, AScaledContextShowsTheRulesPixelsAtItsUserPixels)
{
    std::vector<std::uint32_t> noise(97 * 61);
    for (std::size_t k = 0; k < noise.size(); ++k) {
        noise[k] = static_cast<std::uint32_t>(k * 2654435761U) & 0xFFFFFF;
    }
    const QJ_ImageView image{noise.data(), 97, 61};
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 40);
    cairo_t *context = cairo_create(surface);
    cairo_scale(context, 2, 2);
    {
        QJ_CairoDevice device(context);
        device.DrawImage(3, 2, 23, 15, image);
    }
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t *>(data + y * stride)[x];
            const int i = x / 2 - 3;
            const int j = y / 2 - 2;
            const bool inside = i >= 0 && j >= 0 && i < 23 && j < 15;
            const std::uint32_t expected =
                inside ? Argb(image.At(QJ_NearestSource(i, 97, 23), QJ_NearestSource(j, 61, 15))) : 0;
            differing += pixel != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Occurrences(const std::string &text, const std::string &what)
{
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// SVG and PDF hold the image once, as one image, however many pixels it has.
TEST(CairoImage, SvgAndPdfEmbedOneImage)
{
    std::vector<std::uint32_t> noise(300 * 200);
    for (std::size_t k = 0; k < noise.size(); ++k) {
        noise[k] = static_cast<std::uint32_t>(k * 2654435761U) & 0xFFFFFF;
    }
    const std::string folder = QJ_TEST_OUTPUT_DIR;
    for (const bool svg : {true, false}) {
        const std::string path = folder + (svg ? "/cairo_image.svg" : "/cairo_image.pdf");
        QJ_CairoOutput output = svg ? QJ_CairoOutput::Svg(path, 400, 300) : QJ_CairoOutput::Pdf(path, 400, 300);
        output.Device().DrawImage(50, 40, 300, 200, {noise.data(), 300, 200});
        ASSERT_TRUE(output.Finish()) << output.Error();
        const std::string text = ReadFile(path);
        if (svg) {
            EXPECT_EQ(Occurrences(text, "<image"), 1) << path;
            EXPECT_EQ(Occurrences(text, "<rect"), 0) << path;
        } else {
            EXPECT_EQ(Occurrences(text, "/Subtype /Image"), 1) << path;
            EXPECT_NE(text.find("/Width 300"), std::string::npos) << "all the pixels, at their resolution";
        }
    }
}

// SVG viewers smooth an enlarged image: an SVG holds the image at its destination's pixels, and
// PDF, which tells its viewers not to smooth, at the source's.
TEST(CairoImage, AnEnlargedImageIsEmbeddedAtTheDestinationsPixelsInSvgAndAtItsOwnInPdf)
{
    const std::uint32_t pixels[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0xFFFFFF, 0x808080};
    const std::string svgPath = std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_image_enlarged.svg";
    QJ_CairoOutput svg = QJ_CairoOutput::Svg(svgPath, 400, 300);
    svg.Device().DrawImage(50, 40, 300, 200, {pixels, 3, 2});
    ASSERT_TRUE(svg.Finish()) << svg.Error();
    const std::string svgText = ReadFile(svgPath);
    EXPECT_EQ(Occurrences(svgText, "<image"), 1);
    EXPECT_NE(svgText.find("<image id=\"image"), std::string::npos);
    EXPECT_NE(svgText.find("width=\"300\" height=\"200\""), std::string::npos) << "the destination's pixels";

    const std::string pdfPath = std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_image_enlarged.pdf";
    QJ_CairoOutput pdf = QJ_CairoOutput::Pdf(pdfPath, 400, 300);
    pdf.Device().DrawImage(50, 40, 300, 200, {pixels, 3, 2});
    ASSERT_TRUE(pdf.Finish()) << pdf.Error();
    const std::string pdfText = ReadFile(pdfPath);
    EXPECT_EQ(Occurrences(pdfText, "/Subtype /Image"), 1);
    EXPECT_NE(pdfText.find("/Width 3"), std::string::npos) << "the source's pixels";
    EXPECT_NE(pdfText.find("/Interpolate false"), std::string::npos);
}

// An image of more pixels than its box is embedded at the box's pixels: the output holds no more
// than the destination shows.
TEST(CairoImage, AnImageLargerThanItsBoxIsEmbeddedAtTheBoxsPixels)
{
    std::vector<std::uint32_t> noise(2000 * 1500);
    for (std::size_t k = 0; k < noise.size(); ++k) {
        noise[k] = static_cast<std::uint32_t>(k * 2654435761U) & 0xFFFFFF;
    }
    const std::string path = std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_image_shrunk.pdf";
    QJ_CairoOutput output = QJ_CairoOutput::Pdf(path, 400, 300);
    output.Device().DrawImage(50, 40, 200, 150, {noise.data(), 2000, 1500});
    ASSERT_TRUE(output.Finish()) << output.Error();
    const std::string text = ReadFile(path);
    EXPECT_EQ(Occurrences(text, "/Subtype /Image"), 1);
    EXPECT_NE(text.find("/Width 200"), std::string::npos);
    EXPECT_NE(text.find("/Height 150"), std::string::npos);
}

// Boxes from the edges of the int range on every kind of target the device draws images on
// differently, and on the default: nothing goes wrong, and the device draws normally afterwards.
TEST(CairoImage, ExtremeBoxesAreSafeEverywhere)
{
    const std::string folder = QJ_TEST_OUTPUT_DIR;
    for (const Target target : cairo_fast_test::allTargets) {
        for (const QJ_CairoRendering rendering : {QJ_CairoRendering::Fast, QJ_CairoRendering::Reference}) {
            Canvas canvas(target, 40, 30, QJ_Antialias::None, rendering);
            qj_test::DrawExtremeImages(canvas.Device());
            DefaultOnto rectangles(canvas.Device());
            qj_test::DrawExtremeImages(rectangles);
            EXPECT_EQ(cairo_status(canvas.Context()), CAIRO_STATUS_SUCCESS);
            // A blue box around surface pixel (10, 15), wherever the target puts its user pixels.
            double offsetX = 0;
            double offsetY = 0;
            cairo_surface_get_device_offset(canvas.Surface(), &offsetX, &offsetY);
            double x = 10 - offsetX;
            double y = 15 - offsetY;
            cairo_device_to_user(canvas.Context(), &x, &y);
            const std::uint32_t blue[] = {0xFF0000};
            canvas.Device().DrawImage(static_cast<int>(x) - 2, static_cast<int>(y) - 2, 5, 5, {blue, 1, 1});
            const std::vector<std::uint32_t> pixels = canvas.Pixels();
            EXPECT_EQ(pixels[15 * 40 + 10], 0xFF0000FFU) << cairo_fast_test::TargetName(target);
        }
    }
    QJ_CairoOutput svg = QJ_CairoOutput::Svg(folder + "/cairo_image_extremes.svg", 40, 30);
    qj_test::DrawExtremeImages(svg.Device());
    EXPECT_TRUE(svg.Finish()) << svg.Error();
    QJ_CairoOutput pdf = QJ_CairoOutput::Pdf(folder + "/cairo_image_extremes.pdf", 40, 30);
    qj_test::DrawExtremeImages(pdf.Device());
    EXPECT_TRUE(pdf.Finish()) << pdf.Error();
    QJ_RecordingDevice recording;
    qj_test::DrawExtremeImages(recording);
    EXPECT_EQ(recording.Images().size(), recording.Calls().size());
    QJ_CairoOutput replayed = QJ_CairoOutput::Png(40, 30);
    recording.Replay(replayed.Device());
    EXPECT_TRUE(replayed.Ok());
}

}  // namespace
