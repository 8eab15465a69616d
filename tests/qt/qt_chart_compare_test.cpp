// The same charts on the Qt device and on the cairo device. On the images cairo can draw on
// (RGB32, ARGB32_Premultiplied, RGB16) the Qt device draws through the cairo device: the same
// pixels, text included, aliased and antialiased. On other images it draws through QPainter:
// aliased, all but a few edge pixels the same outside the text, and text ink within 2 pixels;
// antialiased, nearly the same picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>
#include <utility>

#include "qt_compare_support.h"
#include "qt_scenes.h"

namespace {

// The name serves twice: it tells the failing format in the trace, and it keeps the picture files
// of different formats apart.
struct Format {
    QImage::Format format;
    const char *name;
};

// Each of these runs compares like with like: for RGB16 the cairo side is drawn on a 16-bit
// surface too, so both pictures lose the same colour bits. For the other two the cairo side is the
// ARGB32 image.
constexpr Format throughCairo[] = {{QImage::Format_RGB32, "RGB32"},
                                   {QImage::Format_ARGB32_Premultiplied, "ARGB32_Premultiplied"},
                                   {QImage::Format_RGB16, "RGB16"}};
// No cairo surface matches these formats, so the cairo picture they are compared with is the RGB32
// one.
constexpr Format throughQPainter[] = {{QImage::Format_RGB888, "RGB888"}, {QImage::Format_ARGB32, "ARGB32"}};

// An Ink without pixels has left 0 and right -1, which would read as "x 0..-1"; it is spelled out
// instead.
std::string Describe(const Ink &ink)
{
    return ink.empty() ? "no ink"
                       : "x " + std::to_string(ink.left) + ".." + std::to_string(ink.right) + ", y " +
                             std::to_string(ink.top) + ".." + std::to_string(ink.bottom);
}

// The pixels whose grey levels differ by more than 32.
int GreyDifferences(const QImage &qt, const QImage &cairo)
{
    // The loops run over the size of qt and read cairo at the same places, so both pictures must
    // have the same size.
    int differing = 0;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            // Small shifts in edge shading pass, and so does a change of hue that hardly alters
            // the grey: pure blue has grey 29, so blue against black does not count, while pure
            // red, grey 76, against black does.
            differing += std::abs(Grey(qt.pixel(x, y)) - Grey(cairo.pixel(x, y))) > 32 ? 1 : 0;
        }
    }
    return differing;
}

// The result of saving is not checked: the comparisons work on the images in memory, and the files
// are only for looking at.
void Save(const QImage &image, const std::string &name)
{
    image.save(QString::fromStdString(OutputPath(name + ".png")));
}

TEST(QtAgainstCairo, ChartsOnImagesCairoDrawsOnAreTheCairoDevicesPixels)
{
    for (const bool antialiased : {false, true}) {
        for (const auto &[format, formatName] : throughCairo) {
            for (const QtScene &scene : qtScenes) {
                SCOPED_TRACE(std::string(scene.name) + " on " + formatName + (antialiased ? " antialiased" : ""));
                const QImage qt =
                    DrawPicture({Renderer::Qt, antialiased, false, format}, sceneWidth, sceneHeight, scene.draw);
                const QImage cairo =
                    DrawPicture({Renderer::Cairo, antialiased, false, format}, sceneWidth, sceneHeight, scene.draw);
                // Saved before the checks, so the picture exists when they fail. Scene, format and
                // antialiasing all go into the name, or later rounds of the loops would overwrite
                // earlier pictures.
                Save(qt, std::string("qt_") + scene.name + "_" + formatName + (antialiased ? "_antialiased" : ""));
                // Declared anew for each scene because DifferingPixels appends to it. Every entry
                // it appends starts with a space, which is why the message below ends in "at"
                // without one.
                std::string first;
                EXPECT_EQ(DifferingPixels(qt, cairo, first), 0) << "first at" << first;
                // Two blank pictures would be equal as well; this keeps a scene that draws nothing
                // from passing.
                EXPECT_GT(PaintedPixels(cairo), 2000) << "the scene draws something";
            }
        }
    }
}

// Wide pens in every style, curves in pens 1 to 7 wide and every marker at several sizes.
TEST(QtAgainstCairo, StrokesAndMarkersOnImagesCairoDrawsOnAreTheCairoDevicesPixels)
{
    for (const bool antialiased : {false, true}) {
        for (const QtScene &scene : qtStrokeScenes) {
            SCOPED_TRACE(std::string(scene.name) + (antialiased ? " antialiased" : ""));
            // No format is given, so RGB32 applies and the Qt device takes its way through cairo.
            const QImage qt = DrawPicture({Renderer::Qt, antialiased, false}, sceneWidth, sceneHeight, scene.draw);
            const QImage cairo =
                DrawPicture({Renderer::Cairo, antialiased, false}, sceneWidth, sceneHeight, scene.draw);
            std::string first;
            EXPECT_EQ(DifferingPixels(qt, cairo, first), 0) << "first at" << first;
            EXPECT_GT(PaintedPixels(cairo), 1000) << "the scene draws something";
        }
    }
}

// QPainter's aliased rendering of the same geometry: its sampling breaks ties on the edges of
// slanted lines and figures otherwise than cairo's, and it dashes curves by its own measure of
// their length.
TEST(QtAgainstCairo, AliasedChartsThroughQPainterDifferInFewEdgePixelsOutsideTheText)
{
    for (const auto &[format, formatName] : throughQPainter) {
        for (const QtScene &scene : qtScenes) {
            SCOPED_TRACE(std::string(scene.name) + " on " + formatName);
            // Text is left out on both sides, because glyphs are compared by their ink in a test
            // of their own.
            const QImage qt = DrawPicture({Renderer::Qt, false, true, format}, sceneWidth, sceneHeight, scene.draw);
            const QImage cairo = DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, scene.draw);
            Save(qt, std::string("qt_") + scene.name + "_" + formatName + "_no_text");
            // The cairo picture goes second: it becomes the faded background on which the
            // differences show in red.
            Save(DifferencePicture(qt, cairo), std::string("difference_") + scene.name + "_" + formatName);
            std::string first;
            const int painted = PaintedPixels(cairo);
            // The allowance is two percent of what cairo painted, not of the whole picture, so a
            // sparse scene gets a small one: 2001 painted pixels allow 40 differing ones, with the
            // fraction dropped.
            EXPECT_LE(DifferingPixels(qt, cairo, first), painted / 50) << "first at" << first;
            EXPECT_GT(painted, 2000) << "the scene draws something";
        }
    }
}

// Unlike the charts above, these scenes keep whatever text they have, and the allowance is five
// percent of the painted pixels: 1001 painted allow 50.
TEST(QtAgainstCairo, StrokesAndMarkersThroughQPainterDifferInFewEdgePixels)
{
    for (const QtScene &scene : qtStrokeScenes) {
        SCOPED_TRACE(scene.name);
        const QImage qt =
            DrawPicture({Renderer::Qt, false, false, QImage::Format_RGB888}, sceneWidth, sceneHeight, scene.draw);
        const QImage cairo = DrawPicture({Renderer::Cairo, false, false}, sceneWidth, sceneHeight, scene.draw);
        Save(DifferencePicture(qt, cairo), std::string("difference_") + scene.name + "_RGB888");
        std::string first;
        const int painted = PaintedPixels(cairo);
        EXPECT_LE(DifferingPixels(qt, cairo, first), painted / 20) << "first at" << first;
        EXPECT_GT(painted, 1000) << "the scene draws something";
    }
}

// Works in two passes: the scene is drawn once to collect its texts, then each text is drawn alone
// by both renderers, so that lines and figures cannot widen the ink being measured.
TEST(QtAgainstCairo, AliasedTextThroughQPainterHasItsInkWithinTwoPixels)
{
    for (const QtScene &scene : qtScenes) {
        SCOPED_TRACE(scene.name);
        std::vector<TextAside::Text> texts;
        // The returned picture is dropped on purpose; only the texts matter. They are filled in
        // only when the rendering leaves the text out, so the third flag must stay true.
        DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, scene.draw, &texts);
        // Without texts the inner loop would check nothing and the scene would pass.
        ASSERT_FALSE(texts.empty());
        for (const TextAside::Text &text : texts) {
            SCOPED_TRACE("\"" + text.text + "\" at " + std::to_string(text.x) + "," + std::to_string(text.y));
            const Ink qt = InkOf(DrawText(Renderer::Qt, false, sceneWidth, sceneHeight, text, QImage::Format_RGB888));
            const Ink cairo = InkOf(DrawText(Renderer::Cairo, false, sceneWidth, sceneHeight, text));
            // Must hold before the edges are compared: an empty Ink has edges 0 and -1, which say
            // nothing about a position. When both are empty the four checks below compare equal
            // defaults and pass.
            ASSERT_EQ(qt.empty(), cairo.empty()) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.left - cairo.left), 2) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.right - cairo.right), 2) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.top - cairo.top), 2) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.bottom - cairo.bottom), 2) << Describe(qt) << " / " << Describe(cairo);
        }
    }
}

TEST(QtAgainstCairo, AntialiasedChartsThroughQPainterDifferInAtMostOnePercentOfPixels)
{
    // The arrays may differ in length, so each is carried as a pointer with its count and one loop
    // serves both.
    const std::pair<const QtScene *, std::size_t> sets[] = {{qtScenes, std::size(qtScenes)},
                                                            {qtStrokeScenes, std::size(qtStrokeScenes)}};
    for (const auto &[scenes, count] : sets) {
        for (std::size_t i = 0; i < count; ++i) {
            const QtScene &scene = scenes[i];
            SCOPED_TRACE(scene.name);
            const QImage qt =
                DrawPicture({Renderer::Qt, true, false, QImage::Format_RGB888}, sceneWidth, sceneHeight, scene.draw);
            const QImage cairo = DrawPicture({Renderer::Cairo, true, false}, sceneWidth, sceneHeight, scene.draw);
            Save(qt, std::string("qt_") + scene.name + "_RGB888_antialiased");
            // Here the allowance is taken from the whole picture area, white included, so it does
            // not shrink with a sparse scene.
            EXPECT_LE(GreyDifferences(qt, cairo), sceneWidth * sceneHeight / 100);
            // Counted on the Qt picture, not on cairo's: a blank Qt picture could stay within one
            // percent of a scene with thin lines, and this check catches it.
            EXPECT_GT(PaintedPixels(qt), 1000) << "drawn";
        }
    }
}

}  // namespace
