// Pictures of one scene on the Qt device and on the cairo device.
#include "qt_compare_support.h"

#include <QColor>
#include <QPainter>
#include <cstring>
#include <memory>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_output.h"
#include "qj_divo/device/qt_device.h"

namespace {

// All three channels are full, so the value does not depend on the order of red and blue.
constexpr unsigned long white = 0xFFFFFF;

// The cairo output's pixels as an RGB32 image: cairo's ARGB32 and Qt's RGB32 are the same
// 32-bit words.
QImage ToImage(QJ_CairoOutput &output)
{
    cairo_surface_t *surface = output.Surface();
    // Cairo may hold drawing back; flushing brings it into the image memory before the memory is
    // read directly.
    cairo_surface_flush(surface);
    // The view shares cairo's memory. The stride is passed along because cairo chooses the length
    // of a row.
    const QImage view(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                      cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                      QImage::Format_RGB32);
    // A deep copy, since the output that owns the surface is a local of the caller and is gone
    // once the picture is returned.
    return view.copy();
}

// With text, the scene draws straight on the device and texts is left untouched. Without it, a
// TextAside stands between the two, and what it collected replaces the former contents of texts.
void DrawOn(QJ_DeviceContext &device, bool withoutText, void (*draw)(QJ_GDI &), std::vector<TextAside::Text> *texts)
{
    if (!withoutText) {
        QJ_GDI gdi(&device);
        draw(gdi);
        device.Flush();
        return;
    }
    TextAside aside(device);
    QJ_GDI gdi(&aside);
    draw(gdi);
    aside.Flush();
    if (texts != nullptr) {
        *texts = aside.texts;
    }
}

// The cairo device on a cairo RGB16_565 image surface, as an RGB32 image.
template <typename Draw>
QImage Rgb16Picture(bool antialiased, int width, int height, Draw &&draw)
{
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, width, height);
    cairo_t *context = cairo_create(surface);
    // A new image surface starts zeroed, which in RGB16_565 is black, so the white ground has to
    // be painted.
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    {
        // The inner block ends the device before its context is destroyed and before the pixels
        // are read.
        QJ_CairoDevice device(context, antialiased ? QJ_Antialias::Default : QJ_Antialias::None);
        draw(static_cast<QJ_DeviceContext &>(device));
    }
    cairo_destroy(context);
    cairo_surface_flush(surface);
    const QImage view(cairo_image_surface_get_data(surface), width, height, cairo_image_surface_get_stride(surface),
                      QImage::Format_RGB16);
    // The conversion allocates pixels of its own, so it must come before the surface is destroyed.
    // White survives it: 31, 63, 31 widens to 255, 255, 255, and bare ground still counts as
    // unpainted.
    QImage picture = view.convertToFormat(QImage::Format_RGB32);
    cairo_surface_destroy(surface);
    return picture;
}

// Whatever the renderer and format, the result is RGB32, so the comparing functions see one pixel
// layout. For cairo only RGB16 makes a difference; other formats get the ARGB32 output.
template <typename Draw>
QImage Picture(Renderer renderer, bool antialiased, int width, int height, Draw &&draw,
               QImage::Format format = QImage::Format_RGB32)
{
    if (renderer == Renderer::Cairo && format == QImage::Format_RGB16) {
        return Rgb16Picture(antialiased, width, height, draw);
    }
    if (renderer == Renderer::Cairo) {
        QJ_CairoOutput output =
            QJ_CairoOutput::Png(width, height, antialiased ? QJ_Antialias::Default : QJ_Antialias::None);
        output.Clear(white);
        draw(static_cast<QJ_DeviceContext &>(output.Device()));
        output.Device().Flush();
        return ToImage(output);
    }
    QImage image(width, height, format);
    image.fill(Qt::white);
    {
        // The painter must have finished before the image is converted, hence the block. The
        // device is declared after the painter it uses, so it is destroyed first.
        QPainter painter(&image);
        QJ_QtDevice device(&painter, antialiased ? QJ_QtAntialias::Default : QJ_QtAntialias::None);
        draw(static_cast<QJ_DeviceContext &>(device));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage DrawPicture(const Rendering &rendering, int width, int height, void (*draw)(QJ_GDI &),
                   std::vector<TextAside::Text> *texts)
{
    return Picture(
        rendering.renderer, rendering.antialiased, width, height,
        [&](QJ_DeviceContext &device) { DrawOn(device, rendering.withoutText, draw, texts); }, rendering.format);
}

QImage DrawOnDevice(Renderer renderer, bool antialiased, int width, int height,
                    const std::function<void(QJ_DeviceContext &)> &draw, QImage::Format format)
{
    return Picture(renderer, antialiased, width, height, draw, format);
}

QImage DrawText(Renderer renderer, bool antialiased, int width, int height, const TextAside::Text &text,
                QImage::Format format)
{
    return Picture(
        renderer, antialiased, width, height,
        [&](QJ_DeviceContext &device) {
            // The text colour travels in the pen: TextAside noted the colour of the pen selected
            // at the time, and it is given back the same way. All state is set before TextOut,
            // which draws with it.
            device.SelectPen({text.color, QJ_PEN_SOLID, 1});
            device.SelectFont(text.font);
            device.SetTextJustify(text.along, text.across);
            device.TextOut(text.x, text.y, text.text.data(), text.text.size());
        },
        format);
}

Ink InkOf(const QImage &image)
{
    Ink ink;
    bool found = false;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as 32-bit words, so the image must be in a 32-bit format, as the pictures
        // made here are.
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                // The first pixel found sets all four edges; starting from the default left and
                // top of 0, the minimum would never leave 0. Pixels (5,3) and (2,4) give x 2..5, y
                // 3..4.
                if (!found) {
                    ink = {x, y, x, y};
                    found = true;
                }
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

QImage DifferencePicture(const QImage &first, const QImage &second)
{
    QImage picture(second.size(), QImage::Format_RGB32);
    for (int y = 0; y < second.height(); ++y) {
        for (int x = 0; x < second.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            // Squeezes grey into the light end: black becomes 192 and white stays 192 + 63 = 255.
            const int faded = 192 + Grey(b) / 4;
            picture.setPixel(x, y, (a & 0xFFFFFF) != (b & 0xFFFFFF) ? qRgb(255, 0, 0) : qRgb(faded, faded, faded));
        }
    }
    return picture;
}

int Grey(QRgb pixel)
{
    // The weights add up to 1000, so white gives exactly 255; the division drops fractions, and
    // pure green gives 149.
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

std::string OutputPath(const std::string &name)
{
    return std::string(QJ_TEST_OUTPUT_DIR) + "/" + name;
}

int DifferingPixels(const QImage &first, const QImage &second, std::string &described)
{
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y) & 0xFFFFFF;
            const QRgb b = second.pixel(x, y) & 0xFFFFFF;
            // The count goes up only for differing pixels, since the right side of && is skipped
            // otherwise. All are counted, but only the first ten are described.
            if (a != b && differing++ < 10) {
                described += " (" + std::to_string(x) + "," + std::to_string(y) + ") " +
                             QColor(a).name().toStdString() + " / " + QColor(b).name().toStdString();
            }
        }
    }
    return differing;
}

int PaintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything short of pure white counts, even the faintest antialiased edge.
            painted += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    return painted;
}
