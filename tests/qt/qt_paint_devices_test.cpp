// Which paint devices the Qt device draws on through the cairo device and which through QPainter;
// a widget inside a window; and charts on paint devices Qt draws itself: a QPicture played back
// onto an image, and a PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QWidget>
#include <functional>
#include <string>

#include "qj_divo/device/qt_device.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qt_compare_support.h"
#include "qt_scenes.h"

namespace {

struct PainterCase {
    const char *name;
    QImage::Format format;
    std::function<void(QPainter &)> set;
    bool throughCairo;
};

void Untouched(QPainter &) {}

TEST(QtPaintDevices, ImagesCairoCanDrawOnExactlyGoThroughCairo)
{
    QPainterPath ellipse;
    ellipse.addEllipse(10, 10, 50, 30);
    QPainterPath twoBoxes;
    twoBoxes.addRect(0, 0, 20, 20);
    twoBoxes.addRect(30, 0, 20, 20);
    const PainterCase cases[] = {
        {"RGB32", QImage::Format_RGB32, Untouched, true},
        {"ARGB32_Premultiplied", QImage::Format_ARGB32_Premultiplied, Untouched, true},
        {"RGB16", QImage::Format_RGB16, Untouched, true},
        {"RGB888", QImage::Format_RGB888, Untouched, false},
        {"ARGB32, not premultiplied", QImage::Format_ARGB32, Untouched, false},
        {"RGBX8888", QImage::Format_RGBX8888, Untouched, false},
        {"Grayscale8", QImage::Format_Grayscale8, Untouched, false},
        {"translated by whole pixels", QImage::Format_RGB32, [](QPainter &p) { p.translate(-7, 12); }, true},
        {"translated by half a pixel", QImage::Format_RGB32, [](QPainter &p) { p.translate(0.5, 0); }, false},
        {"scaled", QImage::Format_RGB32, [](QPainter &p) { p.scale(2, 2); }, false},
        {"turned", QImage::Format_RGB32, [](QPainter &p) { p.rotate(90); }, false},
        {"multiplying", QImage::Format_RGB32,
         [](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }, false},
        {"half opaque", QImage::Format_RGB32, [](QPainter &p) { p.setOpacity(0.5); }, false},
        {"clipped to a rectangle", QImage::Format_RGB32, [](QPainter &p) { p.setClipRect(QRect(5, 5, 40, 30)); }, true},
        {"clipped to two rectangles", QImage::Format_RGB32, [&](QPainter &p) { p.setClipPath(twoBoxes); }, true},
        {"clipped to a region", QImage::Format_RGB32,
         [](QPainter &p) { p.setClipRegion(QRegion(0, 0, 30, 30) + QRegion(20, 20, 30, 30)); }, true},
        {"clipped between pixels", QImage::Format_RGB32, [](QPainter &p) { p.setClipRect(QRectF(0.5, 0.5, 40, 30)); },
         false},
        {"clipped to an ellipse", QImage::Format_RGB32, [&](QPainter &p) { p.setClipPath(ellipse); }, false},
    };
    for (const PainterCase &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(80, 60, c.format);
        image.fill(Qt::white);
        QPainter painter(&image);
        c.set(painter);
        QJ_QtDevice device(&painter);
        EXPECT_EQ(device.ThroughCairo(), c.throughCairo);
    }
    QImage sharp(160, 120, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    QPainter onSharp(&sharp);
    EXPECT_FALSE(QJ_QtDevice(&onSharp).ThroughCairo()) << "user pixels of two by two image pixels";
    // Wider than cairo's images may be: QPainter draws it.
    QImage wide(40000, 2, QImage::Format_RGB32);
    wide.fill(Qt::white);
    {
        QPainter onWide(&wide);
        QJ_QtDevice device(&onWide);
        EXPECT_FALSE(device.ThroughCairo());
        device.SelectPen({0x0000FF, QJ_PEN_SOLID, 1});
        device.MoveTo(39990, 1);
        device.LineTo(39999, 1);
    }
    EXPECT_EQ(wide.pixel(39995, 1), 0xFFFF0000);
    EXPECT_EQ(wide.pixel(39995, 0), 0xFFFFFFFF);
    QPicture picture;
    QPainter onPicture(&picture);
    EXPECT_FALSE(QJ_QtDevice(&onPicture).ThroughCairo());
    EXPECT_FALSE(QJ_QtDevice(nullptr).ThroughCairo());
}

// A widget inside a window, rendered with the window into one image: the painter is moved to the
// widget's place and clipped to it by the system clip; the device draws through cairo there and
// nowhere else.
TEST(QtPaintDevices, AChildWidgetDrawsAtItsPlaceInTheWindow)
{
    class Box : public QWidget {
    public:
        bool throughCairo = false;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            QJ_QtDevice device(&painter);
            throughCairo = device.ThroughCairo();
            device.SelectPen({0, QJ_PEN_NULL, 1});
            device.SelectBrush({0x0000FF, QJ_BRUSH_SOLID});
            const loc beyond[4] = {{-50, -50}, {500, -50}, {500, 500}, {-50, 500}};
            device.Polygon(beyond, 4);
        }
    };
    QWidget window;
    window.resize(200, 180);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto *box = new Box;
    box->setParent(&window);
    box->setGeometry(30, 40, 100, 90);
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(box->throughCairo);
    ASSERT_EQ(picture.size(), QSize(200, 180));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = x >= 30 && x < 130 && y >= 40 && y < 130;
            ASSERT_EQ(picture.pixel(x, y), inside ? 0xFFFF0000 : 0xFFFFFFFF) << x << "," << y;
        }
    }
}

// The chart drawn through QPainter on a QPicture (as on a printer or any paint device Qt draws on
// itself), played back onto an image: the same picture as the cairo device's but for the
// rasterisation of edges and text, and the texts where the cairo device puts them.
TEST(QtPaintDevices, APictureRecordsTheChartAndItsText)
{
    const auto play = [](bool withoutText) {
        QPicture picture;
        picture.setBoundingRect(QRect(0, 0, sceneWidth, sceneHeight));
        {
            QPainter painter(&picture);
            QJ_QtDevice device(&painter);
            EXPECT_FALSE(device.ThroughCairo());
            if (withoutText) {
                TextAside aside(device);
                QJ_GDI gdi(&aside);
                DrawFourAxesScene(gdi);
            } else {
                QJ_GDI gdi(&device);
                DrawFourAxesScene(gdi);
            }
        }
        QImage image(sceneWidth, sceneHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, picture);
        painter.end();
        return image;
    };
    const QImage played = play(false);
    const QImage lines = play(true);
    std::vector<TextAside::Text> texts;
    const QImage cairo = DrawPicture({Renderer::Cairo, false, false}, sceneWidth, sceneHeight, DrawFourAxesScene);
    const QImage cairoLines =
        DrawPicture({Renderer::Cairo, false, true}, sceneWidth, sceneHeight, DrawFourAxesScene, &texts);
    played.save(QString::fromStdString(OutputPath("qt_four_axes_picture.png")));

    std::string first;
    EXPECT_LE(DifferingPixels(lines, cairoLines, first), PaintedPixels(cairoLines) / 50) << "first at" << first;
    const Ink ink = InkOf(played);
    const Ink cairoInk = InkOf(cairo);
    EXPECT_LE(std::abs(ink.left - cairoInk.left), 2);
    EXPECT_LE(std::abs(ink.right - cairoInk.right), 2);
    EXPECT_LE(std::abs(ink.top - cairoInk.top), 2);
    EXPECT_LE(std::abs(ink.bottom - cairoInk.bottom), 2);

    // The text's pixels: those the texts add to the lines, on either device.
    const auto textInk = [](const QImage &with, const QImage &without, int &count) {
        QImage added(with.size(), QImage::Format_RGB32);
        added.fill(Qt::white);
        count = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    added.setPixel(x, y, with.pixel(x, y));
                    ++count;
                }
            }
        }
        return InkOf(added);
    };
    int textPixels = 0;
    int cairoTextPixels = 0;
    const Ink text = textInk(played, lines, textPixels);
    const Ink cairoText = textInk(cairo, cairoLines, cairoTextPixels);
    ASSERT_FALSE(texts.empty());
    EXPECT_GT(textPixels, cairoTextPixels / 2) << "the texts are drawn";
    EXPECT_LT(textPixels, cairoTextPixels * 2);
    EXPECT_LE(std::abs(text.left - cairoText.left), 2);
    EXPECT_LE(std::abs(text.right - cairoText.right), 2);
    EXPECT_LE(std::abs(text.top - cairoText.top), 2);
    EXPECT_LE(std::abs(text.bottom - cairoText.bottom), 2);
}

// A PDF page drawn through QPainter's PDF engine: a chart with text makes a page with fonts and
// far more drawing than an empty one.
TEST(QtPaintDevices, APdfWriterGetsTheChartAsDrawingAndText)
{
    const auto write = [](void (*draw)(QJ_GDI &)) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(72);
            QPainter painter(&writer);
            QJ_QtDevice device(&painter);
            EXPECT_FALSE(device.ThroughCairo());
            QJ_GDI gdi(&device);
            if (draw != nullptr) {
                draw(gdi);
            }
        }
        return buffer.data();
    };
    const QByteArray empty = write(nullptr);
    const QByteArray chart = write(DrawFourAxesScene);
    ASSERT_TRUE(chart.startsWith("%PDF"));
    EXPECT_FALSE(empty.contains("/FontFile"));
    EXPECT_TRUE(chart.contains("/FontFile")) << "a font embedded for the labels";
    EXPECT_GT(chart.size(), empty.size() + 4000) << "the chart's drawing";
}

}  // namespace
