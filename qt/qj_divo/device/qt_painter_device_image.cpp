// The Qt device's images through QPainter: the visible destination filled pixel by pixel on raster
// paint devices, the source's pixels scaled without smoothing on the others.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "qj_divo/device/image_grid.h"
#include "qj_divo/device/qt_painter_device.h"

namespace {

// Qt's RGB32 pixel (0xFFRRGGBB) of a COLORREF (0x00BBGGRR).
std::uint32_t Rgb32(std::uint32_t colorref)
{
    return 0xFF000000U | (colorref & 0xFF) << 16 | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

// Whether the painter paints into pixels (an image, a widget's backing store), where an image of
// the destination's user pixels is exact however the painter transforms it.
bool PaintsPixels(QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster;
}

}  // namespace

void QJ_QtPainterDevice::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    if (!Drawing() || image.Empty() || width <= 0 || height <= 0) {
        return;
    }
    const long long visibleLeft = std::max<long long>(left, static_cast<long long>(std::floor(visible_.left)));
    const long long visibleTop = std::max<long long>(top, static_cast<long long>(std::floor(visible_.top)));
    const long long visibleRight =
        std::min<long long>(static_cast<long long>(left) + width, static_cast<long long>(std::ceil(visible_.right)));
    const long long visibleBottom =
        std::min<long long>(static_cast<long long>(top) + height, static_cast<long long>(std::ceil(visible_.bottom)));
    if (visibleLeft >= visibleRight || visibleTop >= visibleBottom) {
        return;
    }
    FlushAll();
    const QJ_ImageGridKind kind = PaintsPixels(*painter_) ? QJ_ImageGridKind::Destination : QJ_ImageGridKind::Source;
    const QJ_ImageAxis columns =
        QJ_ImageAxisOf(left, width, image.width, visibleLeft, visibleRight, kind, maxImageSide);
    const QJ_ImageAxis rows = QJ_ImageAxisOf(top, height, image.height, visibleTop, visibleBottom, kind, maxImageSide);

    QImage drawn(static_cast<int>(columns.source.size()), static_cast<int>(rows.source.size()), QImage::Format_RGB32);
    if (drawn.isNull()) {
        return;
    }
    auto *pixels = reinterpret_cast<std::uint32_t *>(drawn.bits());
    const auto stride = static_cast<std::size_t>(drawn.bytesPerLine()) / sizeof(std::uint32_t);
    QJ_FillImageGrid(image, columns, rows, pixels, stride, Rgb32);

    const bool smooth = painter_->testRenderHint(QPainter::SmoothPixmapTransform);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (kind == QJ_ImageGridKind::Destination) {
        painter_->drawImage(QPointF(columns.start, rows.start), drawn);
    } else {
        painter_->drawImage(QRectF(columns.start, rows.start, columns.end - columns.start, rows.end - rows.start),
                            drawn);
    }
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
