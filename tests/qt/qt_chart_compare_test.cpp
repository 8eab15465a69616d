// The same charts on the Qt device and on the cairo device: aliased, the same pixels outside the
// text and text ink within 2 pixels; antialiased, nearly the same picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <string>

#include "qt_compare_support.h"
#include "qt_scenes.h"

namespace {

std::string Describe(const Ink &ink)
{
    return ink.empty() ? "no ink"
                       : "x " + std::to_string(ink.left) + ".." + std::to_string(ink.right) + ", y " +
                             std::to_string(ink.top) + ".." + std::to_string(ink.bottom);
}

TEST(QtAgainstCairo, AliasedChartsPaintTheSamePixelsOutsideTheText)
{
    for (const QtScene &scene : qtScenes) {
        SCOPED_TRACE(scene.name);
        const QImage qt = DrawPicture({Renderer::Qt, false, true}, sceneWidth, sceneHeight, scene.draw);
        const QImage cairo = DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, scene.draw);
        qt.save(QString::fromStdString(OutputPath(std::string("qt_") + scene.name + "_no_text.png")));
        cairo.save(QString::fromStdString(OutputPath(std::string("cairo_") + scene.name + "_no_text.png")));
        int painted = 0;
        int differing = 0;
        std::string first;
        for (int y = 0; y < sceneHeight; ++y) {
            for (int x = 0; x < sceneWidth; ++x) {
                const QRgb a = qt.pixel(x, y) & 0xFFFFFF;
                const QRgb b = cairo.pixel(x, y) & 0xFFFFFF;
                painted += b != 0xFFFFFF ? 1 : 0;
                if (a != b) {
                    if (differing++ < 10) {
                        first += " (" + std::to_string(x) + "," + std::to_string(y) + ") Qt " +
                                 QColor(a).name().toStdString() + " cairo " + QColor(b).name().toStdString();
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at" << first;
        EXPECT_GT(painted, 2000) << "the scene draws something";
    }
}

TEST(QtAgainstCairo, AliasedTextInkAgreesWithinTwoPixels)
{
    for (const QtScene &scene : qtScenes) {
        SCOPED_TRACE(scene.name);
        std::vector<TextAside::Text> texts;
        DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, scene.draw, &texts);
        ASSERT_FALSE(texts.empty());
        for (const TextAside::Text &text : texts) {
            SCOPED_TRACE("\"" + text.text + "\" at " + std::to_string(text.x) + "," + std::to_string(text.y));
            const Ink qt = InkOf(DrawText(Renderer::Qt, false, sceneWidth, sceneHeight, text));
            const Ink cairo = InkOf(DrawText(Renderer::Cairo, false, sceneWidth, sceneHeight, text));
            ASSERT_EQ(qt.empty(), cairo.empty()) << Describe(qt) << " / " << Describe(cairo);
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
        const QImage qt = DrawPicture({Renderer::Qt, true, false}, sceneWidth, sceneHeight, scene.draw);
        const QImage cairo = DrawPicture({Renderer::Cairo, true, false}, sceneWidth, sceneHeight, scene.draw);
        qt.save(QString::fromStdString(OutputPath(std::string("qt_") + scene.name + "_antialiased.png")));
        cairo.save(QString::fromStdString(OutputPath(std::string("cairo_") + scene.name + "_antialiased.png")));
        int differing = 0;
        for (int y = 0; y < sceneHeight; ++y) {
            for (int x = 0; x < sceneWidth; ++x) {
                differing += std::abs(Grey(qt.pixel(x, y)) - Grey(cairo.pixel(x, y))) > 32 ? 1 : 0;
            }
        }
        EXPECT_LE(differing, sceneWidth * sceneHeight / 100);
        EXPECT_NE(qt, QImage()) << "drawn";
    }
}

}  // namespace
