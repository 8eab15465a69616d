// A figure written to one file is drawn on that file's own device, without a recording: it makes
// the very calls, text measured alike, and the very pixels the recorded drawing replayed makes, on
// every output and figure kind, aliased and antialiased.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/figure/figure_recording.h"
#include "qj_divo/figure/qj_figure_files.h"
#include "support/same_calls.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder()
{
    const fs::path folder = fs::path(QJ_TEST_OUTPUT_DIR) / "figure_direct";
    fs::create_directories(folder);
    return folder;
}

std::string Contents(const fs::path &path)
{
    std::string contents(static_cast<std::size_t>(fs::file_size(path)), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    return contents;
}

struct FigureCase {
    const char *name;
    QJ_SeriesKind kind;
};

const FigureCase kCases[] = {
    {"line", QJ_SeriesKind::Line},
    {"points", QJ_SeriesKind::Points},
    {"line_points", QJ_SeriesKind::LinePoints},
    {"bars", QJ_SeriesKind::Bars},
    {"stacked", QJ_SeriesKind::StackedBars},
    {"bars3d", QJ_SeriesKind::Bars3D},
    {"stacked3d", QJ_SeriesKind::StackedBars3D},
};

// Two series of the kind with titles, axis titles, a legend and an annotation: every text the
// layout measures.
QJ_Figure KindFigure(QJ_SeriesKind kind, bool antialias)
{
    QJ_Figure figure(420, 300);
    figure.SetAntialias(antialias);
    figure.SetTitle("Measured élan", "subtitle 12.5%").SetAxisTitle(QJ_AxisSide::Left, "volume (m³)");
    figure.SetAxisTitle(QJ_AxisSide::Bottom, "week");
    figure.AddSeries("north", {0, 1, 2, 3, 4, 5}, {1.5, 3, -2, 5, 4, 6.25}, kind);
    figure.AddSeries("south", {0, 1, 2, 3, 4, 5}, {2, 1, 3, -1, 2, 1}, kind);
    figure.Annotate(3, 5, "peak", true);
    return figure;
}

// The pixels of a PNG file as 0xAARRGGBB words.
std::vector<std::uint32_t> PngPixels(const fs::path &path)
{
    cairo_surface_t *image = cairo_image_surface_create_from_png(path.string().c_str());
    std::vector<std::uint32_t> pixels;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const int width = cairo_image_surface_get_width(image);
        const int height = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char *data = cairo_image_surface_get_data(image);
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(data + y * stride);
            pixels.insert(pixels.end(), row, row + width);
        }
    }
    cairo_surface_destroy(image);
    return pixels;
}

// The figure drawn on a recording and replayed on a new output of kind, written to path.
bool WriteReplayed(const QJ_Figure &figure, QJ_CairoOutput::Kind kind, const fs::path &path)
{
    QJ_CairoMeasuredRecording recording;
    if (!figure.Draw(recording).ok) {
        return false;
    }
    const QJ_Antialias antialias = figure.Antialias() ? QJ_Antialias::Default : QJ_Antialias::None;
    QJ_CairoOutput output = kind == QJ_CairoOutput::Kind::Png
                                ? QJ_CairoOutput::Png(figure.Width(), figure.Height(), antialias)
                            : kind == QJ_CairoOutput::Kind::Svg
                                ? QJ_CairoOutput::Svg(path.string(), figure.Width(), figure.Height(), antialias)
                                : QJ_CairoOutput::Pdf(path.string(), figure.Width(), figure.Height(), antialias);
    // The texts the writer gives every SVG and PDF it writes.
    output.SetDocumentTexts(figure.Title(), figure.Description());
    recording.Replay(output.Device());
    output.Device().Flush();
    return kind == QJ_CairoOutput::Kind::Png ? output.WritePng(path.string()) : output.Finish();
}

TEST(FigureDirectTest, OnePngIsThePixelsOfTheReplayedRecording)
{
    for (const FigureCase &c : kCases) {
        for (const bool antialias : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (antialias ? " antialiased" : " aliased"));
            const QJ_Figure figure = KindFigure(c.kind, antialias);
            const std::string stem = std::string(c.name) + (antialias ? "_aa" : "");
            const fs::path direct = Folder() / (stem + ".png");
            const fs::path replayed = Folder() / (stem + "_replayed.png");
            ASSERT_TRUE(QJ_WriteFigure(figure, direct.string()).ok);
            ASSERT_TRUE(WriteReplayed(figure, QJ_CairoOutput::Kind::Png, replayed));
            const std::vector<std::uint32_t> pixels = PngPixels(direct);
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(figure.Width() * figure.Height()));
            EXPECT_TRUE(pixels == PngPixels(replayed));
        }
    }
}

// The document with cairo's running number of its surfaces (id="surface7") left out.
std::string WithoutSurfaceNumbers(const std::string &svg)
{
    return std::regex_replace(svg, std::regex("id=\"surface[0-9]+\""), "id=\"surface\"");
}

// An SVG's device measures text as the recording does, so the direct document is the replayed one
// byte for byte (but for cairo's number of the surface): the same calls, laid out alike.
TEST(FigureDirectTest, OneSvgIsTheReplayedRecordingByteForByte)
{
    for (const FigureCase &c : kCases) {
        for (const bool antialias : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (antialias ? " antialiased" : " aliased"));
            const QJ_Figure figure = KindFigure(c.kind, antialias);
            const std::string stem = std::string(c.name) + (antialias ? "_aa" : "");
            const fs::path direct = Folder() / (stem + ".svg");
            const fs::path replayed = Folder() / (stem + "_replayed.svg");
            ASSERT_TRUE(QJ_WriteFigure(figure, direct.string()).ok);
            ASSERT_TRUE(WriteReplayed(figure, QJ_CairoOutput::Kind::Svg, replayed));
            const std::string written = WithoutSurfaceNumbers(Contents(direct));
            ASSERT_GT(written.size(), 10000u);
            EXPECT_TRUE(written == WithoutSurfaceNumbers(Contents(replayed)));
        }
    }
}

// Every output's device, whatever its surface and antialiasing, measures text as the recording
// does: the figure drawn measuring on it makes the recording's very calls and text boxes.
TEST(FigureDirectTest, EveryOutputMeasuresTextAsTheRecording)
{
    const fs::path folder = Folder();
    const QJ_Figure figure = KindFigure(QJ_SeriesKind::LinePoints, true);
    QJ_CairoMeasuredRecording recording;
    figure_test::TextBoxDevice recorded(recording);
    ASSERT_TRUE(figure.Draw(recorded).ok);
    for (const QJ_Antialias antialias : {QJ_Antialias::None, QJ_Antialias::Default}) {
        QJ_CairoOutput outputs[] = {
            QJ_CairoOutput::Png(figure.Width(), figure.Height(), antialias),
            QJ_CairoOutput::Svg((folder / "measure.svg").string(), figure.Width(), figure.Height(), antialias),
            QJ_CairoOutput::Pdf((folder / "measure.pdf").string(), figure.Width(), figure.Height(), antialias),
        };
        for (QJ_CairoOutput &output : outputs) {
            SCOPED_TRACE(std::to_string(static_cast<int>(output.GetKind())) + " antialias " +
                         std::to_string(static_cast<int>(antialias)));
            figure_test::TextBoxDevice measured(output.Device());
            ASSERT_TRUE(figure.Draw(measured).ok);
            EXPECT_TRUE(qj_test::SameCalls(measured.Calls(), recorded.Calls()));
            ASSERT_EQ(measured.Texts().size(), recorded.Texts().size());
            for (std::size_t i = 0; i < measured.Texts().size(); ++i) {
                EXPECT_EQ(measured.Texts()[i].box, recorded.Texts()[i].box) << measured.Texts()[i].text;
            }
        }
    }
}

// The layout answered for one file is the one the figure is drawn with; a path with no known
// extension still answers it, laid out without drawing.
TEST(FigureDirectTest, AnswersTheLayoutItDrewWith)
{
    const QJ_Figure figure = KindFigure(QJ_SeriesKind::Bars, true);
    QJ_CairoMeasuredRecording recording;
    const QJ_DrawResult drawn = figure.Draw(recording);
    ASSERT_TRUE(drawn.ok);
    const QJ_WriteResult written = QJ_WriteFigure(figure, (Folder() / "layout.pdf").string());
    ASSERT_TRUE(written.ok);
    const QJ_WriteResult unknown = QJ_WriteFigure(figure, (Folder() / "layout.txt").string());
    EXPECT_FALSE(unknown.ok);
    for (const QJ_FigureLayout *layout : {&written.layout, &unknown.layout}) {
        EXPECT_EQ(layout->plot, drawn.layout.plot);
        ASSERT_EQ(layout->texts.size(), drawn.layout.texts.size());
        for (std::size_t i = 0; i < layout->texts.size(); ++i) {
            EXPECT_EQ(layout->texts[i].box, drawn.layout.texts[i].box);
        }
    }
}

// Several outputs of a figure of many line rows are replayed from one recording, of few rows
// drawn on each: both give each file the pixels it has written alone.
TEST(FigureDirectTest, SeveralOutputsHaveThePixelsOfEachWrittenAlone)
{
    std::vector<double> walk(400000);
    double value = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        value += (i * 7919 % 13 < 6) ? 1.0 : -1.0;
        walk[i] = value;
    }
    QJ_Figure wide(300, 200);
    wide.AddSeries("walk", walk);
    const QJ_Figure &dense = wide;
    const QJ_Figure sparse = KindFigure(QJ_SeriesKind::LinePoints, true);
    for (const QJ_Figure *figure : {&dense, &sparse}) {
        SCOPED_TRACE(figure == &dense ? "recorded" : "drawn on each");
        const fs::path first = Folder() / "several_first.png";
        const fs::path second = Folder() / "several_second.png";
        const fs::path alone = Folder() / "several_alone.png";
        ASSERT_TRUE(QJ_WriteFigure(*figure, {first.string(), second.string()}).ok);
        ASSERT_TRUE(QJ_WriteFigure(*figure, alone.string()).ok);
        const std::vector<std::uint32_t> pixels = PngPixels(alone);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(figure->Width() * figure->Height()));
        EXPECT_TRUE(PngPixels(first) == pixels);
        EXPECT_TRUE(PngPixels(second) == pixels);
    }
}

}  // namespace
