// The cairo device's table of bad input, on the Qt device: refused calls draw nothing, far lines
// draw their visible part exactly, a mix of extreme calls leaves the device drawing, and texts
// that are not valid UTF-8 are drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <string>

#include "qj_divo/device/qt_device.h"
#include "qt_compare_support.h"
#include "support/bad_input_table.h"

namespace {

// Device colours carry red in the lowest byte, while QRgb is 0xAARRGGBB. The same red is therefore
// 0x0000FF for a pen and 0xFFFF0000 in the image.
constexpr unsigned long red = 0x0000FF;
constexpr unsigned long blue = 0xFF0000;
constexpr QRgb redPixel = 0xFFFF0000;
constexpr QRgb bluePixel = 0xFF0000FF;

// Images the device draws on through cairo and through QPainter.
constexpr QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_RGB888};

QImage WhiteImage(int size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, size, format);
    image.fill(Qt::white);
    return image;
}

// Collects the position of each pixel that is not exactly white, so even a faint trace of
// smoothing counts as painted. Converting to RGB32 first lets images of both formats be compared
// in the same way.
qj_test::PixelSet Painted(const QImage &drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    qj_test::PixelSet painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                painted.insert({x, y});
            }
        }
    }
    return painted;
}

TEST(QtBadInput, RefusedCallsDrawNothing)
{
    for (const QImage::Format format : formats) {
        for (const qj_test::RefusedCall &c : qj_test::RefusedCalls()) {
            SCOPED_TRACE(std::string(c.name) + " on format " + std::to_string(format));
            QImage image = WhiteImage(20, format);
            {
                QPainter painter(&image);
                QJ_QtDevice device(&painter);
                device.SelectPen({red, QJ_PEN_SOLID, 1});
                device.SelectBrush({blue, QJ_BRUSH_SOLID});
                // Gives the position a known value other than the origin, so the check after the
                // call shows that a refused call does not move it either.
                device.MoveTo(7, 8);
                c.call(device);
                device.Flush();
                EXPECT_EQ(device.CurrentPosition(), loc(7, 8));
                // A null text measures 0 even when a length of 5 is claimed for it.
                EXPECT_EQ(device.TextWidth(nullptr, 5), 0);
            }
            EXPECT_TRUE(Painted(image).empty());
        }
    }
}

TEST(QtBadInput, LinesWithFarEndsDrawTheirVisiblePartOnly)
{
    constexpr int size = 40;
    for (const QImage::Format format : formats) {
        // The expected pixels are worked out for an image of this size, so the table and the image
        // must use the same constant.
        for (const qj_test::FarLine &c : qj_test::FarLines(size)) {
            SCOPED_TRACE(std::string(c.name) + " on format " + std::to_string(format));
            QImage image = WhiteImage(size, format);
            {
                QPainter painter(&image);
                QJ_QtDevice device(&painter);
                device.SelectPen({red, QJ_PEN_SOLID, 1});
                device.MoveTo(c.from.x, c.from.y);
                device.LineTo(c.to.x, c.to.y);
                // The position becomes the end that was asked for, not the point where the line
                // leaves the image.
                EXPECT_EQ(device.CurrentPosition(), c.to);
            }
            // Comparing whole sets catches missing pixels as well as stray ones; the loop after it
            // then checks the colour.
            EXPECT_EQ(Painted(image), c.expected);
            for (const qj_test::Pixel &p : c.expected) {
                EXPECT_EQ(image.pixel(p.first, p.second), redPixel) << p.first << "," << p.second;
            }
        }
    }
}

TEST(QtBadInput, AnyMixOfExtremeCallsLeavesTheDeviceDrawing)
{
    for (const QImage::Format format : formats) {
        for (const QJ_QtAntialias antialias : {QJ_QtAntialias::None, QJ_QtAntialias::Default}) {
            QImage image = WhiteImage(40, format);
            QPainter painter(&image);
            QJ_QtDevice device(&painter, antialias);
            qj_test::DrawExtremeMix(device);
            device.SelectPen({red, QJ_PEN_SOLID, 1});
            device.SelectBrush({blue, QJ_BRUSH_SOLID});
            const loc box[4] = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};
            device.Polygon(box, 4);
            // The painter and the device are still alive when the pixels are read, so the drawing
            // has to be flushed first.
            device.Flush();
            // The box spans 5 to 30 both ways: (5,17) lies on its left edge and shows the pen,
            // (17,17) lies inside and shows the brush.
            EXPECT_EQ(image.pixel(5, 17), redPixel);
            EXPECT_EQ(image.pixel(17, 17), bluePixel);
        }
    }
}

TEST(QtBadInput, HugeFiguresFillTheirVisiblePart)
{
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(format);
        QImage image = WhiteImage(40, format);
        {
            QPainter painter(&image);
            QJ_QtDevice device(&painter);
            // With no outline, the hatch is the only thing that can colour a pixel.
            device.SelectPen({red, QJ_PEN_NULL, 1});
            device.SelectBrush({blue, QJ_HATCH_CROSS});
            // The top edge falls from 5 to 6 over the whole int range, so near x = 0 it lies at
            // about 5.5. Row 5 is thus only partly covered and is left out of the comparison.
            const loc band[4] = {{INT_MIN, 5}, {INT_MAX, 6}, {INT_MAX, 15}, {INT_MIN, 15}};
            device.Polygon(band, 4);
        }
        // Cross hatch: rows and columns that are multiples of 8, inside the band (rows 5 to 14).
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // For example, (3,8) and (16,9) are blue, (3,9) lies between the hatch lines and
                // stays white, and (16,15) is white because it is below the band.
                const bool hatch = y >= 5 && y <= 14 && (x % 8 == 0 || y % 8 == 0);
                if (y != 5) {  // the band's slanted top edge
                    ASSERT_EQ(image.pixel(x, y), hatch ? bluePixel : 0xFFFFFFFF) << x << "," << y;
                }
            }
        }
    }
}

TEST(QtBadInput, TextsThatAreNotUtf8ReadAsLatin1)
{
    // A lone E9 byte opens a three-byte UTF-8 sequence that never follows, so the text is not
    // valid UTF-8. In Latin-1 it is the letter U+00E9, which UTF-8 writes as C3 A9, so both texts
    // must give the same image.
    TextAside::Text text = {4, 4, "caf\xE9", QJ_Font{}, QJ_TEXT_START, QJ_TEXT_TOP, 0};
    TextAside::Text utf8 = text;
    utf8.text = "caf\xC3\xA9";
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(format);
        const QImage stray = DrawText(Renderer::Qt, false, 80, 30, text, format);
        // Two blank images would also be equal, so the text must have left some ink.
        EXPECT_FALSE(InkOf(stray).empty());
        EXPECT_EQ(stray, DrawText(Renderer::Qt, false, 80, 30, utf8, format));
    }
}

TEST(QtBadInput, ADeviceWithoutAPainterDrawsNothingAndMeasures)
{
    QJ_QtDevice device(nullptr);
    device.SelectPen({red, QJ_PEN_SOLID, 3});
    device.MoveTo(1, 1);
    device.LineTo(50, 50);
    const loc box[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    device.Polygon(box, 4);
    device.TextOut(3, 3, "text", 4);
    device.Flush();
    // The position and the text measurements work without a painter, so layout code can run before
    // there is anything to draw on.
    EXPECT_EQ(device.CurrentPosition(), loc(50, 50));
    EXPECT_EQ(device.TextHeight(), 14);
    EXPECT_GT(device.TextWidth("text", 4), 0);
    QPainter idle;  // not begun on any device
    // A painter that exists but is not active has to be handled like a null one: drawing is
    // harmless and measuring gives the same height.
    QJ_QtDevice inactive(&idle);
    inactive.Polygon(box, 4);
    EXPECT_EQ(inactive.TextHeight(), 14);
}

}  // namespace
