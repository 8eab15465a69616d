// The painter the application hands over: a translation by whole pixels moves the chart, a clip
// keeps it inside, whether the device draws through cairo or through QPainter; the application's
// own drawing between Flush and Resynchronize keeps its place among the device's; a device that
// changes its way of drawing on Resynchronize keeps its pen, brush and position.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <utility>

#include "qj_divo/device/qt_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qt_compare_support.h"
#include "qt_scenes.h"

namespace {

constexpr int shiftX = 13;
constexpr int shiftY = 7;
constexpr unsigned long red = 0x0000FF;
constexpr unsigned long green = 0x00FF00;
constexpr QRgb redPixel = 0xFFFF0000;
constexpr QRgb greenPixel = 0xFF00FF00;
constexpr QRgb bluePixel = 0xFF0000FF;
constexpr QRgb whitePixel = 0xFFFFFFFF;

// The clip in image pixels; an empty region for none.
QImage Draw(QImage::Format format, const QRegion &clip)
{
    QImage image(sceneWidth + shiftX, sceneHeight + shiftY, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!clip.isEmpty()) {
        painter.setClipRegion(clip);
        painter.translate(shiftX, shiftY);
    }
    QJ_QtDevice device(&painter);
    QJ_GDI gdi(&device);
    DrawBarsScene(gdi);
    device.Flush();
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(QtPainterState, TranslationMovesAndClipKeepsTheChart)
{
    const std::pair<const char *, QRegion> clips[] = {
        {"a rectangle", QRegion(40, 30, 300, 200)},
        {"two rectangles", QRegion(40, 30, 150, 200) + QRegion(250, 100, 150, 200)},
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        for (const auto &[name, clip] : clips) {
            SCOPED_TRACE(std::string(name) + (format == QImage::Format_RGB32 ? " through cairo" : " through QPainter"));
            const QImage plain = Draw(format, QRegion());
            const QImage moved = Draw(format, clip);
            int inside = 0;
            for (int y = 0; y < moved.height(); ++y) {
                for (int x = 0; x < moved.width(); ++x) {
                    const QRgb expected =
                        clip.contains(QPoint(x, y)) ? plain.pixel(x - shiftX, y - shiftY) : whitePixel;
                    ASSERT_EQ(moved.pixel(x, y), expected) << "at " << x << "," << y;
                    inside += clip.contains(QPoint(x, y)) && expected != whitePixel ? 1 : 0;
                }
            }
            EXPECT_GT(inside, 1000) << "the clip shows part of the chart";
        }
    }
}

// Hatches line up with the user's pixel (0, 0), wherever the painter has moved it.
TEST(QtPainterState, HatchesFollowTheTranslation)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(format);
        QImage image(40, 40, format);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(3, 5);
        QJ_QtDevice device(&painter);
        device.SelectPen({0, QJ_PEN_NULL, 1});
        device.SelectBrush({green, QJ_HATCH_CROSS});
        const loc box[4] = {{-3, -5}, {37, -5}, {37, 35}, {-3, 35}};
        device.Polygon(box, 4);
        device.Flush();
        painter.end();
        const QImage picture = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool hatch = (x - 3) % 8 == 0 || (y - 5) % 8 == 0;
                ASSERT_EQ(picture.pixel(x, y), hatch ? greenPixel : whitePixel) << x << "," << y;
            }
        }
    }
}

// A red line from the device, a blue box over it from the application, a green line over both
// from the device: each painted over what was there before, in pixels written by QPainter and by
// cairo in turn.
TEST(QtPainterState, ApplicationDrawingBetweenFlushAndResynchronizeKeepsItsPlace)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(format);
        QImage image(40, 40, format);
        image.fill(Qt::white);
        QPainter painter(&image);
        QJ_QtDevice device(&painter);
        EXPECT_EQ(device.ThroughCairo(), format == QImage::Format_RGB32);
        device.SelectPen({red, QJ_PEN_SOLID, 1});
        device.MoveTo(0, 10);
        device.LineTo(39, 10);
        device.Flush();
        painter.fillRect(QRect(10, 5, 10, 30), Qt::blue);
        device.Resynchronize();
        device.SelectPen({green, QJ_PEN_SOLID, 1});
        device.MoveTo(15, 0);
        device.LineTo(15, 39);
        device.Flush();
        painter.end();
        const QImage picture = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(picture.pixel(5, 10), redPixel);
        EXPECT_EQ(picture.pixel(12, 10), bluePixel) << "the box over the red line";
        EXPECT_EQ(picture.pixel(15, 10), greenPixel) << "the green line over the box";
        EXPECT_EQ(picture.pixel(15, 2), greenPixel);
        EXPECT_EQ(picture.pixel(12, 20), bluePixel);
        EXPECT_EQ(picture.pixel(25, 10), redPixel);
    }
}

// The painter turns from a state cairo can draw in to one it cannot and back: the device keeps
// drawing from where it was, in the pen it had.
TEST(QtPainterState, ChangingTheWayOfDrawingKeepsPenBrushAndPosition)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QJ_QtDevice device(&painter);
    ASSERT_TRUE(device.ThroughCairo());
    device.SelectPen({red, QJ_PEN_SOLID, 1});
    device.SelectBrush({green, QJ_BRUSH_SOLID});
    device.MoveTo(2, 5);
    device.Flush();
    painter.setOpacity(0.999);  // no longer drawn exactly by cairo
    device.Resynchronize();
    ASSERT_FALSE(device.ThroughCairo());
    EXPECT_EQ(device.CurrentPosition(), loc(2, 5));
    device.LineTo(20, 5);
    const loc box[4] = {{5, 10}, {15, 10}, {15, 20}, {5, 20}};
    device.Polygon(box, 4);
    device.Flush();
    painter.setOpacity(1);
    device.Resynchronize();
    ASSERT_TRUE(device.ThroughCairo());
    EXPECT_EQ(device.CurrentPosition(), loc(20, 5));
    device.LineTo(20, 30);
    device.Flush();
    painter.end();
    const auto near = [](QRgb pixel, QRgb expected) {
        return std::abs(qRed(pixel) - qRed(expected)) <= 1 && std::abs(qGreen(pixel) - qGreen(expected)) <= 1 &&
               std::abs(qBlue(pixel) - qBlue(expected)) <= 1;
    };
    EXPECT_TRUE(near(image.pixel(2, 5), redPixel)) << "the line from the position kept";
    EXPECT_TRUE(near(image.pixel(10, 15), greenPixel)) << "the brush kept";
    EXPECT_TRUE(near(image.pixel(5, 15), redPixel)) << "the pen kept for the outline";
    EXPECT_EQ(image.pixel(20, 30), redPixel) << "back through cairo, from the line's end";
    EXPECT_EQ(image.pixel(20, 18), redPixel);
    EXPECT_EQ(image.pixel(21, 18), whitePixel);
}

}  // namespace
