// The Qt device's images, both ways: through cairo on images cairo draws on, through QPainter on
// others (other formats, scaled painters, PDF), each pixel the one the nearest-neighbour rule gives.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "qj_divo/device/qt_device.h"
#include "support/bad_input_table.h"

namespace {

// Compares the device's drawing with an expected colour computed here for each target pixel: the
// pixel is taken back to user space, then to a place in the box, then to a source pixel. The
// sources come from this function, whose odd multiplier gives different 24-bit colours at all
// indices below 2^24, so picking a wrong source pixel shows as a wrong colour. The values repeat
// on every run: index 0 gives 0, index 1 gives 0x3779B1. The PDF and extreme boxes are checked by
// their output's structure or by a drawing made afterwards.
std::vector<std::uint32_t> Noise(int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        pixels[k] = static_cast<std::uint32_t>(k * 2654435761U) & 0xFFFFFF;
    }
    return pixels;
}

// Source pixels hold red in the lowest byte, QRgb holds blue there, so the channels are swapped:
// 0x3779B1 becomes red 0xB1, green 0x79, blue 0x37.
QRgb Rgb(std::uint32_t colorref)
{
    return qRgb(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                static_cast<int>((colorref >> 16) & 0xFF));
}

struct Box {
    int left, top, width, height;
};

// set runs on the open painter before the device is made on it, and throughCairo is the route the
// device must then report.
struct Way {
    const char *name;
    QImage::Format format;
    std::function<void(QPainter &)> set;
    int scale;  // device pixels a user pixel, each way
    bool throughCairo;
};

// Boxes: enlarged, shrunk (the source larger than the box), ties, and far beyond the surface.
TEST(QtImage, BothWaysPaintTheRulesPixels)
{
    const std::vector<std::uint32_t> small = Noise(5, 3);
    const std::vector<std::uint32_t> large = Noise(97, 61);
    struct Drawn {
        QJ_ImageView image;
        Box box;
    };
    // The third box shrinks 97 x 61 to 23 x 15. The last reaches from -1e9 to 1e9: its corners
    // still fit an int, but multiplying an offset by a source size does not.
    const Drawn drawings[] = {
        {{small.data(), 5, 3}, {2, 1, 37, 23}},
        {{small.data(), 5, 3}, {1, 1, 10, 6}},
        {{large.data(), 97, 61}, {3, 2, 23, 15}},
        {{small.data(), 5, 3}, {-1000000000, -1000000000, 2000000000, 2000000000}},
    };
    const Way ways[] = {
        {"RGB32", QImage::Format_RGB32, [](QPainter &) {}, 1, true},
        {"RGB888", QImage::Format_RGB888, [](QPainter &) {}, 1, false},
        {"RGB888 translated by whole pixels", QImage::Format_RGB888, [](QPainter &p) { p.translate(-3, 4); }, 1, false},
        {"RGB32 scaled by 2", QImage::Format_RGB32, [](QPainter &p) { p.scale(2, 2); }, 2, false},
    };
    constexpr int width = 60;
    constexpr int height = 40;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        for (const Drawn &drawn : drawings) {
            SCOPED_TRACE(testing::Message() << "box " << drawn.box.left << ", " << drawn.box.top << ", "
                                            << drawn.box.width << " x " << drawn.box.height);
            QImage target(width, height, way.format);
            target.fill(Qt::white);
            QPoint shift;
            {
                // Painter and device live only in this block, the device ending first, so the
                // drawing is finished before the pixels are read.
                QPainter painter(&target);
                way.set(painter);
                // Where the user origin lands on the image: (-3, 4) for the translated painter,
                // (0, 0) for the others. It has to be asked while the painter is active.
                shift = painter.deviceTransform().map(QPoint(0, 0));
                QJ_QtDevice device(&painter);
                EXPECT_EQ(device.ThroughCairo(), way.throughCairo);
                device.DrawImage(drawn.box.left, drawn.box.top, drawn.box.width, drawn.box.height, drawn.image);
            }
            int differing = 0;
            int painted = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The user pixel of device pixel (x, y).
                    const long long userX = static_cast<long long>(std::floor((x - shift.x()) / double(way.scale)));
                    const long long userY = static_cast<long long>(std::floor((y - shift.y()) / double(way.scale)));
                    // Offsets in the box in 64 bits: for the huge box they are near 1e9, and the
                    // nearest-source rule multiplies from there.
                    const long long i = userX - drawn.box.left;
                    const long long j = userY - drawn.box.top;
                    const bool inside = i >= 0 && j >= 0 && i < drawn.box.width && j < drawn.box.height;
                    const QRgb expected =
                        inside ? Rgb(drawn.image.At(QJ_NearestSource(i, drawn.image.width, drawn.box.width),
                                                    QJ_NearestSource(j, drawn.image.height, drawn.box.height)))
                               : qRgb(255, 255, 255);
                    // Alpha is forced to opaque, so that only the colour counts whatever the
                    // format reports for it.
                    const QRgb pixel = target.pixel(x, y) | 0xFF000000U;
                    differing += pixel != expected ? 1 : 0;
                    painted += inside ? 1 : 0;
                }
            }
            // Keeps a case from passing on an empty white picture. The smallest count comes from
            // the 10 x 6 box moved by (-3, 4): two columns fall off the left edge and 48 pixels
            // remain.
            EXPECT_GT(painted, 30);
            EXPECT_EQ(differing, 0);
        }
    }
}

// On a PDF writer the image is drawn by QPainter's PDF engine as one image.
TEST(QtImage, APdfWriterEmbedsOneImage)
{
    const std::vector<std::uint32_t> pixels = Noise(120, 80);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        QPainter painter(&writer);
        QJ_QtDevice device(&painter);
        ASSERT_FALSE(device.ThroughCairo());
        // The box is twice the source each way, so a width of 120 in the file shows that the
        // source pixels were embedded, where an image enlarged beforehand would say 240.
        device.DrawImage(20, 30, 240, 160, {pixels.data(), 120, 80});
    }
    const QByteArray pdf = buffer.data();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);
    EXPECT_TRUE(pdf.contains("/Width 120")) << "the source's pixels, scaled by the PDF";
}

// Boxes from the edges of the int range, both ways and on a PDF: nothing goes wrong, and the device
// draws normally afterwards.
TEST(QtImage, ExtremeBoxesAreSafeBothWays)
{
    const std::function<void(QPainter &)> sets[] = {[](QPainter &) {}, [](QPainter &p) { p.scale(3, 2); }};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        for (const auto &set : sets) {
            QImage target(40, 30, format);
            target.fill(Qt::white);
            QPainter painter(&target);
            set(painter);
            // Made after set, because the route depends on the painter's state. The same device
            // takes the extreme boxes and the ordinary one after them, so damage to its state
            // would show in the blue pixel.
            QJ_QtDevice device(&painter);
            qj_test::DrawExtremeImages(device);
            // Blue over user pixels 1 to 3: device pixel (5, 4) at either scale.
            const std::uint32_t blue[] = {0xFF0000};
            // A single source pixel fills user pixels 1 to 6 by 1 to 5. Device pixel (5, 4) is
            // inside at both scales: unscaled it is user pixel (5, 4), and at scale (3, 2) it is
            // (1, 2).
            device.DrawImage(1, 1, 6, 5, {blue, 1, 1});
            // Drawing the device still holds back must reach the image before the painter ends and
            // the pixel is read.
            device.Flush();
            painter.end();
            EXPECT_EQ(target.pixel(5, 4) | 0xFF000000U, qRgb(0, 0, 255));
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        QJ_QtDevice device(&painter);
        qj_test::DrawExtremeImages(device);
    }
    // For the PDF the check is that drawing got to its end and left a file with the PDF header.
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
}

}  // namespace
