// A figure of many square markers in one series colour (each with its darker outline) written to
// SVG: one path element per run of squares, fill and outline together, a document of about 46
// bytes a square, which rsvg-convert shows as the PNG of the figure shows it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/cairo_fast_support.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t squares = 50000;

QJ_Figure Squares()
{
    std::vector<double> x(squares);
    std::vector<double> y(squares);
    std::uint64_t state = 11;
    for (std::size_t i = 0; i < squares; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        x[i] = static_cast<double>(state >> 40);
        y[i] = static_cast<double>(state >> 16 & 0xFFFFFF);
    }
    QJ_Figure figure(800, 600);
    figure.AddSeries({}, std::move(x), std::move(y), QJ_SeriesKind::Points,
                     QJ_SeriesStyle{.marker = QJ_MarkerShape::Square});
    return figure;
}

std::vector<std::uint32_t> OpaquePixels(const fs::path &png)
{
    std::vector<std::uint32_t> pixels;
    cairo_surface_t *image = cairo_image_surface_create_from_png(png.string().c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char *data = cairo_image_surface_get_data(image);
        for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + y * stride);
            for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
                pixels.push_back(row[x] | 0xFF000000U);
            }
        }
    }
    cairo_surface_destroy(image);
    return pixels;
}

TEST(FigureSvgMarkers, SquaresOfOneSeriesAreFewElementsShowingThePngsPixels)
{
    const fs::path folder = fs::path(QJ_TEST_OUTPUT_DIR) / "figure_svg_markers";
    fs::create_directories(folder);
    const fs::path svg = folder / "squares.svg";
    const fs::path png = folder / "squares.png";
    const QJ_Figure figure = Squares();
    ASSERT_TRUE(QJ_WriteFigure(figure, svg.string()).ok);
    ASSERT_TRUE(QJ_WriteFigure(figure, png.string()).ok);
    // Drawn square by square the document is 20 MB: a fill element and an outline element each.
    EXPECT_LT(fs::file_size(svg), 3000000u);

    if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "rsvg-convert is not installed";
    }
    const fs::path shown = folder / "squares-svg.png";
    fs::remove(shown);
    const std::string command = "rsvg-convert -b white -o '" + shown.string() + "' '" + svg.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<std::uint32_t> expected = OpaquePixels(png);
    const std::vector<std::uint32_t> pixels = OpaquePixels(shown);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(figure.Width() * figure.Height()));
    ASSERT_EQ(pixels.size(), expected.size());
    EXPECT_GT(cairo_fast_test::CountPainted(expected), figure.Width() * figure.Height() / 2);
    // The squares' edges lie on pixel boundaries; only the texts' and slanted edges are smoothed
    // the viewer's own way.
    const cairo_fast_test::Difference difference = cairo_fast_test::Compare(pixels, expected, figure.Width());
    EXPECT_LT(difference.farApart, figure.Width() * figure.Height() / 200) << difference.firstFew;
}

}  // namespace
