// Direct pixel writes into the QImage behind a painter.
#include "qj_divo/device/qt_raster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A clip region as one rectangle in image pixels; false when it is not one rectangle.
bool SingleRect(const QRegion &region, QRect &rect)
{
    // An empty region has no rectangles, so it fails as well.
    if (region.rectCount() != 1) {
        return false;
    }
    rect = region.boundingRect();
    return true;
}

}  // namespace

void QJ_QtRaster::Bind(QPainter *painter)
{
    // Cleared first, so that each early return below leaves Usable false, whatever an earlier Bind
    // had set.
    bits_ = nullptr;
    if (painter == nullptr || !painter->isActive()) {
        return;
    }
    QPaintEngine *engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return;
    }
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    if (painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0) {
        return;
    }
    const QTransform transform = painter->deviceTransform();
    // Allows a move by whole pixels only; scaling, rotation or a shift of 0.5 is refused. The
    // limit of 1e9 keeps the later integer sums far from overflow.
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()) || std::abs(transform.dx()) > 1e9 ||
        std::abs(transform.dy()) > 1e9) {
        return;
    }
    shiftX_ = static_cast<long long>(transform.dx());
    shiftY_ = static_cast<long long>(transform.dy());
    QRect device = image->rect();
    // An empty system clip means that there is none, not that everything is clipped away.
    if (!engine->systemClip().isEmpty()) {
        QRect system;
        if (!SingleRect(engine->systemClip(), system)) {
            return;
        }
        device &= system;
    }
    if (painter->hasClipping()) {
        QRect clip;
        // The painter gives its clip in user coordinates, so it is transformed before being cut
        // with the image's rectangle.
        if (!SingleRect(painter->clipRegion() * transform, clip)) {
            return;
        }
        device &= clip;
    }
    // Moves the clip back into user pixels, where Fill gets its boxes. An image 100 pixels wide
    // with a shift of 10 gives columns -10 to 89.
    clip_ = {device.left() - shiftX_, device.top() - shiftY_, device.right() - shiftX_, device.bottom() - shiftY_};
    stride_ = image->bytesPerLine();
    // Set last, as this alone makes Usable true. The pointer holds only while the image keeps its
    // buffer and the painter its state, so changes need a new Bind.
    bits_ = image->bits();
}

void QJ_QtRaster::Fill(const QJ_PixelBox &box, unsigned long color)
{
    const long long left = std::max(box.left, clip_.left);
    const long long top = std::max(box.top, clip_.top);
    const long long right = std::min(box.right, clip_.right);
    const long long bottom = std::min(box.bottom, clip_.bottom);
    if (left > right || top > bottom) {
        return;
    }
    // Red and blue change places and alpha becomes full: 0x00112233 turns into 0xFF332211. At full
    // alpha the premultiplied format holds the same value.
    const std::uint32_t pixel = 0xFF000000U | static_cast<std::uint32_t>((color & 0xFF) << 16) |
                                static_cast<std::uint32_t>(color & 0xFF00) |
                                static_cast<std::uint32_t>((color >> 16) & 0xFF);
    const long long width = right - left + 1;
    for (long long y = top; y <= bottom; ++y) {
        // The stride counts bytes and is applied before the cast; the column counts whole pixels
        // and is added after it.
        auto *row = reinterpret_cast<std::uint32_t *>(bits_ + (y + shiftY_) * stride_) + (left + shiftX_);
        std::fill(row, row + width, pixel);
    }
}
