// The fast rendering on SVG and PDF documents against the reference rendering, as other programs
// show them (rsvg-convert, pdftoppm): runs of lines, squares and pixels.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "cairo_fast_support.h"
#include "qj_divo/device/cairo_output.h"

namespace {

using namespace cairo_fast_test;

// The page size in document units. Both viewers are expected to turn one unit into one pixel, so
// the pictures must come back as 200 by 150 pixels.
constexpr int width = 200;
constexpr int height = 150;

// The names are fixed, so a later run overwrites the files of an earlier one. Each caller
// therefore puts the rendering into the name, or the second document would replace the first.
std::string OutputPath(const std::string &name)
{
    return std::string(QJ_TEST_OUTPUT_DIR) + "/cairo_fast_vector_" + name;
}

bool HaveProgram(const char *name)
{
    // The shell's own lookup gives exit status 0 when it finds the program. The redirections keep
    // the path it prints out of the test's output.
    const std::string command = std::string("command -v ") + name + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A dense series, squares whose pen and brush are alike, squares with the null pen, and pixels.
void DrawChart(QJ_CairoDevice &device)
{
    // The fixed seed gives both renderings the same drawing, since the function runs once for
    // each. Adding or reordering draws from the generator changes every figure after that place.
    std::mt19937 random(91);
    std::normal_distribution<double> step(0.0, 1.5);
    // Corners reach 192 across and 142 down while sides go up to 15, so some squares run over the
    // right and lower edges of the page.
    std::uniform_int_distribution<int> column(0, width - 8);
    std::uniform_int_distribution<int> row(0, height - 8);
    device.SelectPen({0xCC3300, QJ_PEN_SOLID, 1});
    double y = height / 2.0;
    device.MoveTo(0, static_cast<int>(y));
    for (int i = 1; i < 3000; ++i) {
        // The walk is summed as a double and truncated only for drawing, so steps smaller than a
        // pixel still add up.
        y += step(random);
        // Integer division puts 15 successive points into each column: i from 15 to 29 gives 1,
        // and the last, 2999, gives 199. Most lines therefore stay inside one column.
        device.LineTo(i * width / 3000, static_cast<int>(y));
    }
    for (int i = 0; i < 150; ++i) {
        // Many squares of one colour in a row, as a marker series draws them.
        const unsigned long color = i < 100 ? 0x0000CC : 0x00AA00;
        // Every third square has no outline while the colour stays the same, so both kinds
        // alternate within one colour. The colour itself changes once, at square 100.
        device.SelectPen({color, i % 3 == 0 ? QJ_PEN_NULL : QJ_PEN_SOLID, 1});
        device.SelectBrush({color, QJ_BRUSH_SOLID});
        const int l = column(random);
        const int t = row(random);
        const int side = 4 + i % 12;
        const loc square[4] = {{l, t}, {l + side, t}, {l + side, t + side}, {l, t + side}};
        device.Polygon(square, 4);
        // The pixel comes after its square and before the next one, so it interrupts the squares
        // of a colour. At i = 10 the side is 14 and the pixel lies on the top edge; at i = 0 the
        // side is 4 and it lies to the right.
        if (i % 10 == 0) {
            device.SetPixel(l + 8, t, 0x404040);
        }
    }
}

// The document drawn with the rendering, shown by the command (which reads %in and writes %out).
std::vector<std::uint32_t> Shown(QJ_CairoOutput::Kind kind, QJ_CairoRendering rendering)
{
    const bool svg = kind == QJ_CairoOutput::Kind::Svg;
    const std::string name = std::string(rendering == QJ_CairoRendering::Fast ? "fast" : "reference");
    const std::string document = OutputPath(name + (svg ? ".svg" : ".pdf"));
    const std::string picture = OutputPath(name + (svg ? "-svg" : "-pdf"));
    {
        // The inner block ends the output's life before the viewer opens the document.
        QJ_CairoOutput output = svg ? QJ_CairoOutput::Svg(document, width, height, QJ_Antialias::Default, rendering)
                                    : QJ_CairoOutput::Pdf(document, width, height, QJ_Antialias::Default, rendering);
        DrawChart(output.Device());
        EXPECT_TRUE(output.Finish());
    }
    // A picture left by an earlier run must not be loaded in place of the one this command writes.
    std::remove((picture + ".png").c_str());
    // DrawChart paints no background, so rsvg-convert is told to use white. pdftoppm adds .png to
    // the name itself, and 72 dots per inch make one pixel of each PDF point.
    const std::string command = svg ? "rsvg-convert -b white -o '" + picture + ".png' '" + document + "'"
                                    : "pdftoppm -png -r 72 -singlefile '" + document + "' '" + picture + "'";
    // This expectation cannot be an ASSERT, which returns without a value and so does not compile
    // in a function that returns one.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::uint32_t> pixels;
    // On failure cairo returns a surface in an error state, not null, so the status is asked
    // first. A missing picture or one of another size leaves the vector empty, which the caller's
    // size check catches.
    cairo_surface_t *surface = cairo_image_surface_create_from_png((picture + ".png").c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(surface) == width &&
        cairo_image_surface_get_height(surface) == height) {
        cairo_surface_flush(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                // A PNG without transparency loads as RGB24, whose top byte is undefined. Setting
                // it keeps Compare to the colours and lets CountPainted recognise white as
                // 0xFFFFFFFF.
                pixels.push_back(row[x] | 0xFF000000U);
            }
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

// Viewers smooth the edges of overlapping lines and of fills their own way, so the pictures may
// differ a little, but nowhere by more than 16 levels.
TEST(CairoFastVector, DocumentsShowWhatTheReferenceShows)
{
    const struct {
        QJ_CairoOutput::Kind kind;
        const char *program;
    } documents[] = {{QJ_CairoOutput::Kind::Svg, "rsvg-convert"}, {QJ_CairoOutput::Kind::Pdf, "pdftoppm"}};
    for (const auto &document : documents) {
        SCOPED_TRACE(document.program);
        if (!HaveProgram(document.program)) {
            std::printf("%s is not installed: skipped\n", document.program);
            // A missing program leaves out only its own document; GTEST_SKIP would return from the
            // whole test.
            continue;
        }
        const std::vector<std::uint32_t> fast = Shown(document.kind, QJ_CairoRendering::Fast);
        const std::vector<std::uint32_t> reference = Shown(document.kind, QJ_CairoRendering::Reference);
        // Compare looks only at the pixels both pictures have, so two empty ones would count as
        // equal. The sizes must be settled first.
        ASSERT_EQ(fast.size(), static_cast<std::size_t>(width) * height);
        ASSERT_EQ(reference.size(), fast.size());
        // A tenth of the 30000 pixels must be painted, so that two blank pages cannot pass.
        EXPECT_GT(CountPainted(reference), 3000);
        const Difference difference = Compare(fast, reference, width);
        EXPECT_EQ(difference.farApart, 0) << difference.firstFew;
    }
}

}  // namespace

namespace {

// Squares of size 3 to 8 in runs of one colour (pen and brush alike, or the null pen), overlapping
// each other, on a white page.
void DrawSquares(QJ_CairoDevice &device, int count)
{
    std::mt19937 random(93);
    // Squares may lie partly or wholly off the page: one at -4 with side 3 ends at -1, and one at
    // 200 starts just past the last column.
    std::uniform_int_distribution<int> column(-4, width);
    std::uniform_int_distribution<int> row(-4, height);
    for (int i = 0; i < count; ++i) {
        // Only one colour change, halfway: the second half must be painted over the first where
        // they overlap.
        const unsigned long color = i < count / 2 ? 0xCC0000 : 0x00AA00;
        // Null pens come every 7th square and sides repeat every 6, so each side from 3 to 8
        // occurs with and without an outline.
        device.SelectPen({color, i % 7 == 0 ? QJ_PEN_NULL : QJ_PEN_SOLID, 1});
        device.SelectBrush({color, QJ_BRUSH_SOLID});
        const int l = column(random);
        const int t = row(random);
        const int side = 3 + i % 6;
        const loc square[4] = {{l, t}, {l + side, t}, {l + side, t + side}, {l, t + side}};
        device.Polygon(square, 4);
    }
}

std::size_t Occurrences(const std::string &text, const std::string &part)
{
    std::size_t found = 0;
    // The search goes on one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Many same-coloured squares make one path element per run of a colour in SVG, not a fill and an
// outline each, and rsvg-convert shows exactly the pixels of the reference's figures.
TEST(CairoFastVector, SquaresOfOneColourAreOnePathInSvgWithTheSamePixels)
{
    if (!HaveProgram("rsvg-convert")) {
        GTEST_SKIP() << "rsvg-convert is not installed";
    }
    constexpr int squares = 3000;
    std::vector<std::vector<std::uint32_t>> pictures;
    std::string compact;
    // The order matters below: pictures[0] is the fast rendering and pictures[1] the reference.
    for (const QJ_CairoRendering rendering : {QJ_CairoRendering::Fast, QJ_CairoRendering::Reference}) {
        const bool fast = rendering == QJ_CairoRendering::Fast;
        const std::string document = OutputPath(fast ? "squares-fast.svg" : "squares-reference.svg");
        const std::string picture = OutputPath(fast ? "squares-fast" : "squares-reference");
        {
            QJ_CairoOutput output = QJ_CairoOutput::Svg(document, width, height, QJ_Antialias::Default, rendering);
            // White is painted into the document itself, so rsvg-convert needs no background
            // option here. It costs one path, which the count below allows for.
            output.Clear(0xFFFFFF);
            DrawSquares(output.Device(), squares);
            ASSERT_TRUE(output.Finish());
        }
        if (fast) {
            std::FILE *file = std::fopen(document.c_str(), "rb");
            ASSERT_NE(file, nullptr);
            char buffer[65536];
            std::size_t read = 0;
            // The buffer has no terminating zero, so each piece is appended with the length read;
            // a read of 0 ends the loop.
            while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
                compact.append(buffer, read);
            }
            std::fclose(file);
        }
        const std::string command = "rsvg-convert -o '" + picture + ".png' '" + document + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        cairo_surface_t *surface = cairo_image_surface_create_from_png((picture + ".png").c_str());
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(
                data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
            pixels.insert(pixels.end(), line, line + width);
        }
        cairo_surface_destroy(surface);
        pictures.push_back(pixels);
    }
    // The clearing rectangle and one path for each of the two colours.
    EXPECT_LE(Occurrences(compact, "<path"), 3U);
    // More than 15000 pixels must be painted in the reference. The fast picture needs no count of
    // its own, as it may not differ from this one in any pixel.
    EXPECT_GT(CountPainted(pictures[1]), width * height / 2);
    const Difference difference = Compare(pictures[0], pictures[1], width);
    EXPECT_EQ(difference.differing, 0) << difference.firstFew;
}

}  // namespace

namespace {

// In PDF the squares of a colour become one fill and one outline: a document far smaller than the
// reference's, which pdftoppm shows nowhere more than 16 levels apart.
TEST(CairoFastVector, SquaresOfOneColourAreOneFillAndOneOutlineInPdf)
{
    if (!HaveProgram("pdftoppm")) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    constexpr int squares = 3000;
    std::vector<std::vector<std::uint32_t>> pictures;
    std::vector<std::uintmax_t> sizes;
    for (const QJ_CairoRendering rendering : {QJ_CairoRendering::Fast, QJ_CairoRendering::Reference}) {
        const bool fast = rendering == QJ_CairoRendering::Fast;
        const std::string document = OutputPath(fast ? "squares-fast.pdf" : "squares-reference.pdf");
        const std::string picture = OutputPath(fast ? "squares-fast-pdf" : "squares-reference-pdf");
        {
            QJ_CairoOutput output = QJ_CairoOutput::Pdf(document, width, height, QJ_Antialias::Default, rendering);
            output.Clear(0xFFFFFF);
            DrawSquares(output.Device(), squares);
            ASSERT_TRUE(output.Finish());
        }
        // The size is taken after the block has closed the output, when the document is complete.
        // The fast document's size comes first, as its picture does.
        sizes.push_back(std::filesystem::file_size(document));
        const std::string command = "pdftoppm -png -r 72 -singlefile '" + document + "' '" + picture + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        cairo_surface_t *surface = cairo_image_surface_create_from_png((picture + ".png").c_str());
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        // The loop below takes width pixels from each row, so a narrower picture must stop the
        // test here.
        ASSERT_EQ(cairo_image_surface_get_width(surface), width);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(
                data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
            for (int x = 0; x < width; ++x) {
                pixels.push_back(line[x] | 0xFF000000U);
            }
        }
        cairo_surface_destroy(surface);
        pictures.push_back(pixels);
    }
    // The fast document must be less than half the reference's size: against 100000 bytes, 49999
    // pass and 50000 fail.
    EXPECT_LT(sizes[0] * 2, sizes[1]);
    EXPECT_GT(CountPainted(pictures[1]), width * height / 2);
    const Difference difference = Compare(pictures[0], pictures[1], width);
    // Smaller differences are let through: a channel of 204 against 188 is 16 apart and passes,
    // against 187 it fails.
    EXPECT_EQ(difference.farApart, 0) << difference.firstFew;
}

}  // namespace

namespace {

// Squares of size 1 to 9 with a border of another colour than their inside (the figure's markers
// have a darker outline), in two pairs of colours, overlapping each other and the page's edges.
void DrawTonedSquares(QJ_CairoDevice &device, int count)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> column(-4, width);
    std::uniform_int_distribution<int> row(-4, height);
    for (int i = 0; i < count; ++i) {
        const bool first = i % 500 < 250;
        device.SelectPen({first ? 0x800000UL : 0x006000UL, QJ_PEN_SOLID, 1});
        device.SelectBrush({first ? 0xFF4040UL : 0x40E040UL, QJ_BRUSH_SOLID});
        const int l = column(random);
        const int t = row(random);
        const int side = 1 + i % 9;
        const loc square[4] = {{l, t}, {l + side, t}, {l + side, t + side}, {l, t + side}};
        device.Polygon(square, 4);
    }
}

struct Document {
    std::string text;
    std::vector<std::uint32_t> pixels;
};

// The squares drawn in a document of kind with the rendering, and the document shown by rsvg-convert
// or pdftoppm.
Document ShownSquares(QJ_CairoOutput::Kind kind, QJ_CairoRendering rendering, int squares)
{
    const bool svg = kind == QJ_CairoOutput::Kind::Svg;
    const std::string name = std::string("toned-") + (rendering == QJ_CairoRendering::Fast ? "fast" : "reference");
    const std::string document = OutputPath(name + (svg ? ".svg" : ".pdf"));
    const std::string picture = OutputPath(name + (svg ? "-svg" : "-pdf"));
    {
        QJ_CairoOutput output = svg ? QJ_CairoOutput::Svg(document, width, height, QJ_Antialias::Default, rendering)
                                    : QJ_CairoOutput::Pdf(document, width, height, QJ_Antialias::Default, rendering);
        output.Clear(0xFFFFFF);
        DrawTonedSquares(output.Device(), squares);
        EXPECT_TRUE(output.Finish());
    }
    Document shown;
    std::FILE *file = std::fopen(document.c_str(), "rb");
    if (file != nullptr) {
        char buffer[65536];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            shown.text.append(buffer, read);
        }
        std::fclose(file);
    }
    std::remove((picture + ".png").c_str());
    const std::string command = svg ? "rsvg-convert -o '" + picture + ".png' '" + document + "'"
                                    : "pdftoppm -png -r 72 -singlefile '" + document + "' '" + picture + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    cairo_surface_t *surface = cairo_image_surface_create_from_png((picture + ".png").c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(surface) == width &&
        cairo_image_surface_get_height(surface) == height) {
        const unsigned char *data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const std::uint32_t *>(
                data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
            for (int x = 0; x < width; ++x) {
                shown.pixels.push_back(line[x] | 0xFF000000U);
            }
        }
    }
    cairo_surface_destroy(surface);
    return shown;
}

// Squares whose border and inside differ are gathered into runs that are one SVG element each,
// fill and outline together, a run ending where a square's inside would cover the border of one
// before it: rsvg-convert shows exactly the pixels of every square drawn on its own.
TEST(CairoFastVector, SquaresOfTwoColoursAreOneElementPerRunInSvgWithTheSamePixels)
{
    if (!HaveProgram("rsvg-convert")) {
        GTEST_SKIP() << "rsvg-convert is not installed";
    }
    constexpr int squares = 3000;
    const Document fast = ShownSquares(QJ_CairoOutput::Kind::Svg, QJ_CairoRendering::Fast, squares);
    const Document reference = ShownSquares(QJ_CairoOutput::Kind::Svg, QJ_CairoRendering::Reference, squares);
    ASSERT_EQ(fast.pixels.size(), static_cast<std::size_t>(width) * height);
    ASSERT_EQ(reference.pixels.size(), fast.pixels.size());
    EXPECT_GT(CountPainted(reference.pixels), width * height / 2);
    const Difference difference = Compare(fast.pixels, reference.pixels, width);
    EXPECT_EQ(difference.differing, 0) << difference.firstFew;
    // Drawn on its own a square is a fill and an outline.
    EXPECT_GT(Occurrences(reference.text, "<path"), std::size_t{squares});
    EXPECT_LT(Occurrences(fast.text, "<path"), std::size_t{squares / 4});
    EXPECT_LT(fast.text.size() * 4, reference.text.size());
}

// In PDF such runs are one fill and one outline each, shown by pdftoppm nowhere more than 16
// levels apart from the squares drawn on their own.
TEST(CairoFastVector, SquaresOfTwoColoursAreGatheredInPdf)
{
    if (!HaveProgram("pdftoppm")) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    constexpr int squares = 3000;
    const Document fast = ShownSquares(QJ_CairoOutput::Kind::Pdf, QJ_CairoRendering::Fast, squares);
    const Document reference = ShownSquares(QJ_CairoOutput::Kind::Pdf, QJ_CairoRendering::Reference, squares);
    ASSERT_EQ(fast.pixels.size(), static_cast<std::size_t>(width) * height);
    ASSERT_EQ(reference.pixels.size(), fast.pixels.size());
    EXPECT_GT(CountPainted(reference.pixels), width * height / 2);
    const Difference difference = Compare(fast.pixels, reference.pixels, width);
    EXPECT_EQ(difference.farApart, 0) << difference.firstFew;
    EXPECT_LT(fast.text.size() * 2, reference.text.size());
}

}  // namespace
