// The painter the application hands over: a translation by whole pixels moves the chart, a clip
// rectangle keeps it inside, whether the device writes the image itself or paints through Qt.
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
const QRect clip(40, 30, 300, 200);  // in image pixels

QImage Draw(QImage::Format format, bool moved)
{
    QImage image(sceneWidth + shiftX, sceneHeight + shiftY, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (moved) {
        painter.setClipRect(clip);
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
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(format);
        const QImage plain = Draw(format, false);
        const QImage moved = Draw(format, true);
        int inside = 0;
        for (int y = 0; y < moved.height(); ++y) {
            for (int x = 0; x < moved.width(); ++x) {
                const QRgb expected = clip.contains(x, y) ? plain.pixel(x - shiftX, y - shiftY) : 0xFFFFFFFF;
                ASSERT_EQ(moved.pixel(x, y), expected) << "at " << x << "," << y;
                inside += clip.contains(x, y) && expected != 0xFFFFFFFF ? 1 : 0;
            }
        }
        EXPECT_GT(inside, 1000) << "the clip shows part of the chart";
    }
}

}  // namespace
