// The same charts on the Qt device and on the cairo device: aliased, the same pixels outside the
// text and text ink within 2 pixels; antialiased, nearly the same picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <string>
#include <utility>

#include "qt_compare_support.h"
#include "qt_scenes.h"

namespace {

// Draws each scene once through Qt and once through cairo and compares the two pictures pixel by
// pixel. Aliased pictures must match exactly, while antialiased ones may differ clearly in grey at
// up to one percent of the pixels. Chart text is excluded from the exact comparison: it is
// collected while a scene is drawn, then each text is drawn alone on both devices and the edges of
// its ink are compared. Checks that something was painted stand beside the comparisons, because
// two blank pictures would agree.
std::string Describe(const Ink &ink)
{
    return ink.empty() ? "no ink"
                       : "x " + std::to_string(ink.left) + ".." + std::to_string(ink.right) + ", y " +
                             std::to_string(ink.top) + ".." + std::to_string(ink.bottom);
}

// The pixels in which two pictures differ, and a description of the first few.
int DifferingPixels(const QImage &qt, const QImage &cairo, std::string &first)
{
    int differing = 0;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            // The top byte is masked off, so only red, green and blue are compared.
            const QRgb a = qt.pixel(x, y) & 0xFFFFFF;
            const QRgb b = cairo.pixel(x, y) & 0xFFFFFF;
            // The increment runs only for differing pixels and returns the count before it, so the
            // first ten are described and the rest are still counted.
            if (a != b && differing++ < 10) {
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ") Qt " + QColor(a).name().toStdString() +
                         " cairo " + QColor(b).name().toStdString();
            }
        }
    }
    return differing;
}

// The pixels whose grey levels differ by more than 32.
int GreyDifferences(const QImage &qt, const QImage &cairo)
{
    int differing = 0;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            // Grey levels 100 and 132 count as alike, 100 and 133 as different. Two colours with
            // the same grey level also count as alike.
            differing += std::abs(Grey(qt.pixel(x, y)) - Grey(cairo.pixel(x, y))) > 32 ? 1 : 0;
        }
    }
    return differing;
}

// Counts the pixels that are not white, as proof that a scene left something to compare.
int PaintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            painted += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    return painted;
}

TEST(QtAgainstCairo, AliasedChartsPaintTheSamePixelsOutsideTheText)
{
    // The format changes only the Qt side, which paints through a different path on each; the
    // cairo picture is the reference for both.
    const std::pair<QImage::Format, const char *> formats[] = {{QImage::Format_RGB32, "RGB32"},
                                                               {QImage::Format_RGB888, "RGB888"}};
    for (const auto &[format, formatName] : formats) {
        for (const QtScene &scene : qtScenes) {
            SCOPED_TRACE(std::string(scene.name) + " on " + formatName);
            const QImage qt = DrawPicture({Renderer::Qt, false, true, format}, sceneWidth, sceneHeight, scene.draw);
            const QImage cairo = DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, scene.draw);
            // The pictures are saved before the checks, so they are there to look at when a check
            // fails.
            qt.save(QString::fromStdString(OutputPath(std::string("qt_") + scene.name + "_no_text.png")));
            cairo.save(QString::fromStdString(OutputPath(std::string("cairo_") + scene.name + "_no_text.png")));
            std::string first;
            EXPECT_EQ(DifferingPixels(qt, cairo, first), 0) << "first at" << first;
            EXPECT_GT(PaintedPixels(cairo), 2000) << "the scene draws something";
        }
    }
}

// Wide pens in every style, curves in pens 1 to 7 wide and every marker at several sizes: the
// outlines the cairo device strokes, filled alike.
TEST(QtAgainstCairo, AliasedStrokesAndMarkersPaintTheSamePixels)
{
    for (const QtScene &scene : qtStrokeScenes) {
        SCOPED_TRACE(scene.name);
        // Text is not set aside here, so anything these scenes write would have to match exactly
        // too.
        const QImage qt = DrawPicture({Renderer::Qt, false, false}, sceneWidth, sceneHeight, scene.draw);
        const QImage cairo = DrawPicture({Renderer::Cairo, false, false}, sceneWidth, sceneHeight, scene.draw);
        qt.save(QString::fromStdString(OutputPath(std::string("qt_") + scene.name + ".png")));
        cairo.save(QString::fromStdString(OutputPath(std::string("cairo_") + scene.name + ".png")));
        DifferencePicture(qt, cairo).save(
            QString::fromStdString(OutputPath(std::string("difference_") + scene.name + ".png")));
        std::string first;
        EXPECT_EQ(DifferingPixels(qt, cairo, first), 0) << "first at" << first;
        EXPECT_GT(PaintedPixels(cairo), 1000) << "the scene draws something";
    }
}

TEST(QtAgainstCairo, AntialiasedStrokesAndMarkersDifferInAtMostOnePercentOfPixels)
{
    for (const QtScene &scene : qtStrokeScenes) {
        SCOPED_TRACE(scene.name);
        const QImage qt = DrawPicture({Renderer::Qt, true, false}, sceneWidth, sceneHeight, scene.draw);
        const QImage cairo = DrawPicture({Renderer::Cairo, true, false}, sceneWidth, sceneHeight, scene.draw);
        qt.save(QString::fromStdString(OutputPath(std::string("qt_") + scene.name + "_antialiased.png")));
        // The limit is a whole number, rounded down: a picture of 640 x 480 would allow 3072
        // differing pixels.
        EXPECT_LE(GreyDifferences(qt, cairo), sceneWidth * sceneHeight / 100);
        EXPECT_GT(PaintedPixels(qt), 1000) << "drawn";
    }
}

TEST(QtAgainstCairo, AliasedTextInkAgreesWithinTwoPixels)
{
    for (const QtScene &scene : qtScenes) {
        SCOPED_TRACE(scene.name);
        std::vector<TextAside::Text> texts;
        // The returned picture is dropped; this call is made only to collect the scene's texts
        // with their fonts, justification and colours.
        DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, scene.draw, &texts);
        // With no texts the loop below would pass without checking anything.
        ASSERT_FALSE(texts.empty());
        for (const TextAside::Text &text : texts) {
            SCOPED_TRACE("\"" + text.text + "\" at " + std::to_string(text.x) + "," + std::to_string(text.y));
            // Each text is drawn at its own place in a picture of the full scene size, so its
            // coordinates stay valid and the picture's edges cut it off in the same way.
            const Ink qt = InkOf(DrawText(Renderer::Qt, false, sceneWidth, sceneHeight, text));
            const Ink cairo = InkOf(DrawText(Renderer::Cairo, false, sceneWidth, sceneHeight, text));
            // An empty box has placeholder edges, so when only one side has ink the edge
            // comparisons mean nothing and the test stops here.
            ASSERT_EQ(qt.empty(), cairo.empty()) << Describe(qt) << " / " << Describe(cairo);
            // Each edge has its own tolerance: a text shifted by 2 pixels passes, one shifted by 3
            // fails.
            EXPECT_LE(std::abs(qt.left - cairo.left), 2) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.right - cairo.right), 2) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.top - cairo.top), 2) << Describe(qt) << " / " << Describe(cairo);
            EXPECT_LE(std::abs(qt.bottom - cairo.bottom), 2) << Describe(qt) << " / " << Describe(cairo);
        }
    }
}

TEST(QtAgainstCairo, AntialiasedChartsDifferInAtMostOnePercentOfPixels)
{
    for (const QtScene &scene : qtScenes) {
        SCOPED_TRACE(scene.name);
        // Text is part of these pictures, so differences between the glyphs use up the same one
        // percent.
        const QImage qt = DrawPicture({Renderer::Qt, true, false}, sceneWidth, sceneHeight, scene.draw);
        const QImage cairo = DrawPicture({Renderer::Cairo, true, false}, sceneWidth, sceneHeight, scene.draw);
        qt.save(QString::fromStdString(OutputPath(std::string("qt_") + scene.name + "_antialiased.png")));
        cairo.save(QString::fromStdString(OutputPath(std::string("cairo_") + scene.name + "_antialiased.png")));
        EXPECT_LE(GreyDifferences(qt, cairo), sceneWidth * sceneHeight / 100);
        // A null picture has no pixels to differ and would pass the limit above.
        EXPECT_NE(qt, QImage()) << "drawn";
    }
}

}  // namespace
