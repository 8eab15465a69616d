// Figures written to files by extension, atomically, drawn on each or replayed from one recording;
// and drawn on a cairo context given by the application.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/qj_figure_files.h"
#include "support/small_filesystem.h"

namespace {

namespace fs = std::filesystem;

// Empties the directory before handing it out, so files of an earlier run cannot upset the exact
// listings compared through Entries. A second call with the same name deletes what the first
// caller wrote, so each test uses a name of its own.
fs::path FreshDirectory(const std::string &name)
{
    const fs::path directory = fs::path(QJ_TEST_OUTPUT_DIR) / "figure_files" / name;
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory;
}

// Returns at most the given number of bytes. Cutting the buffer to gcount makes a short file give
// a short string, and a file that cannot be opened an empty one, instead of padding with zero
// bytes.
std::string Head(const fs::path &path, std::size_t bytes)
{
    std::ifstream in(path, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// Lists bare file names. The set sorts them, because directory_iterator promises no order, and a
// leftover temporary file shows up as an extra name.
std::set<std::string> Entries(const fs::path &directory)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

QJ_Figure SampleFigure()
{
    QJ_Figure figure(400, 300);
    figure.SetTitle("Sample", "written to files").SetAxisTitle(QJ_AxisSide::Left, "value");
    figure.AddSeries("wave", {0, 1, 2, 3, 4, 5}, {1, 3, 2, 5, 4, 6}, QJ_SeriesKind::LinePoints);
    figure.AddSeries("bars", {0, 1, 2, 3, 4, 5}, {2, 1, 3, 1, 2, 1}, QJ_SeriesKind::Bars);
    return figure;
}

TEST(FigureFilesTest, WritesEachFormatByItsExtensionAndLeavesNoTemporaryFiles)
{
    const fs::path directory = FreshDirectory("formats");
    // The upper-case .SVG shows that the format is chosen whatever the case of the extension,
    // while the listing below shows that the file keeps its name as given.
    const std::vector<std::string> paths = {(directory / "chart.png").string(), (directory / "chart.SVG").string(),
                                            (directory / "chart.pdf").string()};
    const QJ_WriteResult result = QJ_WriteFigure(SampleFigure(), paths);
    ASSERT_TRUE(result.ok) << result.Message();
    EXPECT_EQ(Head(paths[0], 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // An SVG file may start with an XML declaration, so the tag is looked for within the first 400
    // bytes and not at the very start.
    EXPECT_NE(Head(paths[1], 400).find("<svg"), std::string::npos);
    EXPECT_EQ(Head(paths[2], 5), "%PDF-");
    EXPECT_EQ(Entries(directory), (std::set<std::string>{"chart.png", "chart.SVG", "chart.pdf"}));
    EXPECT_EQ(result.layout.width, 400);
}

TEST(FigureFilesTest, NamesEveryPathThatFailsAndWritesTheOthers)
{
    const fs::path directory = FreshDirectory("failures");
    const std::string good = (directory / "good.png").string();
    const std::string unknown = (directory / "chart.txt").string();
    const std::string missing = (directory / "no such directory" / "chart.svg").string();
    // The good path stands between the two bad ones, so a writer that gave up at the first failure
    // would leave good.png out. Failures are expected in the order of the paths.
    const QJ_WriteResult result = QJ_WriteFigure(SampleFigure(), {unknown, good, missing});
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0].path, unknown);
    EXPECT_NE(result.failures[0].reason.find(".txt"), std::string::npos) << result.failures[0].reason;
    EXPECT_EQ(result.failures[1].path, missing);
    // The words looked for are the missing folder's own name, so the reason has to name it; the
    // system's "No such file or directory" would not match.
    EXPECT_NE(result.failures[1].reason.find("no such directory"), std::string::npos) << result.failures[1].reason;
    EXPECT_NE(result.Message().find(unknown), std::string::npos);
    EXPECT_EQ(Entries(directory), std::set<std::string>{"good.png"});
    // A figure that cannot be drawn writes nothing and says why for each path.
    const QJ_WriteResult refused = QJ_WriteFigure(QJ_Figure(0, 0), (directory / "zero.png").string());
    ASSERT_EQ(refused.failures.size(), 1u);
    EXPECT_NE(refused.failures[0].reason.find("output size"), std::string::npos);
    EXPECT_EQ(Entries(directory), std::set<std::string>{"good.png"});
}

TEST(FigureFilesTest, AnExistingFileIsReplacedWhole)
{
    const fs::path directory = FreshDirectory("replace");
    const fs::path path = directory / "chart.png";
    // The stream is a temporary, destroyed at the end of this statement, so the old contents are
    // on file before the figure is written over them.
    std::ofstream(path) << "old contents";
    ASSERT_TRUE(QJ_WriteFigure(SampleFigure(), path.string()).ok);
    EXPECT_EQ(Head(path, 4), "\x89PNG");
    EXPECT_EQ(Entries(directory), std::set<std::string>{"chart.png"});
}

// The written image has the very pixels of the figure drawn on an output of its own.
TEST(FigureFilesTest, TheWrittenImageIsTheFigureDrawnDirectly)
{
    QJ_Figure figure = SampleFigure();
    figure.SetAntialias(false);
    const fs::path path = FreshDirectory("replay") / "chart.png";
    ASSERT_TRUE(QJ_WriteFigure(figure, path.string()).ok);

    QJ_CairoOutput direct = QJ_CairoOutput::Png(figure.Width(), figure.Height());
    ASSERT_TRUE(figure.Draw(direct.Device()).ok);
    direct.Device().Flush();

    cairo_surface_t *written = cairo_image_surface_create_from_png(path.string().c_str());
    // cairo returns a surface object even when the file cannot be read, and its data pointer is
    // then null, so the status is checked before any pixel is.
    ASSERT_EQ(cairo_surface_status(written), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(written), figure.Width());
    const unsigned char *data = cairo_image_surface_get_data(written);
    const int stride = cairo_image_surface_get_stride(written);
    int differing = 0;
    for (int y = 0; y < figure.Height(); ++y) {
        for (int x = 0; x < figure.Width(); ++x) {
            // Rows start stride bytes apart, which may be more than 4 * width, so the row offset
            // must not be computed from the width.
            const unsigned char *p = data + y * stride + 4 * x;
            // On a little-endian machine the bytes of a pixel lie in the order blue, green, red.
            // Red goes lowest to match the COLORREF from PixelAt: a pure red pixel has p[2] = 255
            // and becomes 0x0000FF.
            const unsigned long colorref = static_cast<unsigned long>(p[2]) | static_cast<unsigned long>(p[1]) << 8 |
                                           static_cast<unsigned long>(p[0]) << 16;
            // Differences are counted and checked once, as an expectation for each of the 400 x
            // 300 pixels could print up to 120000 failures.
            differing += colorref != direct.PixelAt(x, y) ? 1 : 0;
        }
    }
    cairo_surface_destroy(written);
    EXPECT_EQ(differing, 0);
}

// Figure outputs are antialiased unless the figure asks otherwise: slanted lines and text bring
// colours in between their own and the background.
TEST(FigureFilesTest, OutputsAreAntialiasedByDefault)
{
    // Writes the figure, reads the image back and returns how many distinct colours it holds.
    auto colours = [](const QJ_Figure &figure) {
        const fs::path path = FreshDirectory("antialias") / "chart.png";
        // Must be an EXPECT: the lambda returns a value, and the ASSERT macros compile only in
        // functions returning void.
        EXPECT_TRUE(QJ_WriteFigure(figure, path.string()).ok);
        cairo_surface_t *image = cairo_image_surface_create_from_png(path.string().c_str());
        const unsigned char *data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        std::set<unsigned long> seen;
        for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
            for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
                const unsigned char *p = data + y * stride + 4 * x;
                // Red and blue are packed the other way round than in the test above, which does
                // not matter here since only the number of distinct values is used.
                seen.insert(static_cast<unsigned long>(p[0]) | static_cast<unsigned long>(p[1]) << 8 |
                            static_cast<unsigned long>(p[2]) << 16);
            }
        }
        cairo_surface_destroy(image);
        return seen.size();
    };
    QJ_Figure figure = SampleFigure();
    EXPECT_TRUE(figure.Antialias());
    // Must come before the next count, because SetAntialias changes this very figure.
    const std::size_t smooth = colours(figure);
    const std::size_t aliased = colours(figure.SetAntialias(false));
    // Two bounds, one absolute and one relative: with 10 colours aliased, the antialiased image
    // needs more than 40.
    EXPECT_LT(aliased, 40u);
    EXPECT_GT(smooth, 4 * aliased);
}

TEST(FigureFilesTest, DrawsOnAnApplicationsCairoContextAndRestoresItsState)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 500, 320);
    cairo_t *context = cairo_create(surface);
    // Neither value is cairo's default (opaque black, width 2), so a context merely reset to
    // defaults would not pass the checks after drawing.
    cairo_set_source_rgb(context, 0.25, 0.5, 0.75);
    cairo_set_line_width(context, 7);
    // The size passed in differs from the sample figure's own 400 x 300, and the layout must
    // follow the one passed in.
    const QJ_DrawResult result = QJ_DrawFigure(SampleFigure(), context, 500, 320);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.layout.width, 500);
    EXPECT_EQ(result.layout.height, 320);
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;
    // This also fails if the current source is not a plain colour, for instance a surface left
    // behind by the drawing.
    EXPECT_EQ(cairo_pattern_get_rgba(cairo_get_source(context), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(r, 0.25);
    EXPECT_EQ(b, 0.75);
    EXPECT_EQ(cairo_get_line_width(context), 7);
    // The figure painted its white background over the whole surface.
    cairo_surface_flush(surface);
    const unsigned char *corner = cairo_image_surface_get_data(surface);
    // A new ARGB32 surface is all zeros, that is transparent, so a first byte (blue on
    // little-endian) and a fourth byte (alpha) of 255 must come from the drawing.
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[3], 255);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    const QJ_DrawResult none = QJ_DrawFigure(SampleFigure(), nullptr, 100, 100);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.error.empty());
}

}  // namespace

namespace {

TEST(FigureFilesTest, AFullDiskIsReportedUnderThePathWithTheSystemsReason)
{
    const fs::path directory = FreshDirectory("full_disk");
    const fs::path disk = directory / "disk";
    // Kept outside the small disk, where it can still be written once that is full and where the
    // parent can read it after the child has ended.
    const fs::path report = directory / "report.txt";
    fs::create_directory(disk);
    // In the child, on a 16 KiB tmpfs: three previous files, the rest filled, then the figure.
    const int answer = QJ_RunOnSmallFilesystem(disk.string(), 16, [&] {
        std::vector<std::string> paths;
        for (const char *name : {"chart.png", "chart.svg", "chart.pdf"}) {
            std::ofstream(disk / name) << "previous picture";
            paths.push_back((disk / name).string());
        }
        // The previous files are written before this, while there is room. The return value 3 only
        // has to differ from 0 and from the skip code.
        if (!QJ_FillFilesystem(disk.string(), "filler")) {
            return 3;
        }
        std::ofstream out(report);
        out << QJ_WriteFigure(SampleFigure(), paths).Message();
        for (const std::string &path : paths) {
            out << Head(path, 100) << "\n";
        }
        for (const std::string &name : Entries(disk)) {
            out << name << " ";
        }
        return 0;
    });
    if (answer == QJ_NO_SMALL_FILESYSTEM) {
        GTEST_SKIP() << "no small filesystem can be mounted here (needs a mount namespace)";
    }
    ASSERT_EQ(answer, 0) << "the child could not fill the disk or ended abnormally";
    // Asked of the system and not spelled out, since the wording depends on the C library.
    const std::string noSpace = std::strerror(ENOSPC);
    // The failures follow the order of the paths (png, svg, pdf), one line each, while the names
    // at the end are sorted (pdf, png, svg). No temporary name may appear among them.
    EXPECT_EQ(Head(report, 4000), (disk / "chart.png").string() + ": cannot write the PNG file: " + noSpace + "\n" +
                                      (disk / "chart.svg").string() + ": cannot write the SVG file: " + noSpace + "\n" +
                                      (disk / "chart.pdf").string() + ": cannot write the PDF file: " + noSpace + "\n" +
                                      "previous picture\nprevious picture\nprevious picture\n" +
                                      "chart.pdf chart.png chart.svg filler ");
}

}  // namespace
