// The cairo context over a painter's image: whether the painter qualifies, and the clip.
#include "qj_divo/device/qt_cairo_target.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Translations beyond this are left to QPainter (cairo's own range is far smaller).
constexpr double translationLimit = 1e9;

std::optional<cairo_format_t> CairoFormat(QImage::Format format)
{
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return CAIRO_FORMAT_ARGB32;
        case QImage::Format_RGB16:
            return CAIRO_FORMAT_RGB16_565;
        default:
            return std::nullopt;
    }
}

bool IsWhole(double value)
{
    return std::isfinite(value) && std::fabs(value) <= translationLimit && value == std::floor(value);
}

bool AlongRowOrColumn(QPointF a, QPointF b)
{
    return a.x() == b.x() || a.y() == b.y();
}

// True when the path encloses whole pixels only: straight edges along pixel rows and columns
// between whole coordinates (the closing edge of each subpath too), so that its region is the
// path itself.
bool OfWholePixels(const QPainterPath &path)
{
    QPointF start;
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isCurveTo() || !IsWhole(element.x) || !IsWhole(element.y)) {
            return false;
        }
        const QPointF point(element.x, element.y);
        if (element.isMoveTo()) {
            if (!AlongRowOrColumn(previous, start)) {
                return false;
            }
            start = point;
        } else if (!AlongRowOrColumn(previous, point)) {
            return false;
        }
        previous = point;
    }
    return AlongRowOrColumn(previous, start);
}

// QPainter hands rectangles between pixels to clipPath() rounded, but its raster engine rounds
// them otherwise; their bounding box keeps them as given.
bool ClipOfWholePixels(const QPainter &painter)
{
    const QRectF box = painter.clipBoundingRect();
    return IsWhole(box.left()) && IsWhole(box.top()) && IsWhole(box.right()) && IsWhole(box.bottom()) &&
           OfWholePixels(painter.clipPath());
}

void ClipTo(cairo_t *context, const QRegion &region)
{
    cairo_new_path(context);
    for (const QRect &rect : region) {
        cairo_rectangle(context, rect.x(), rect.y(), rect.width(), rect.height());
    }
    cairo_clip(context);
}

}  // namespace

QJ_QtCairoTarget::~QJ_QtCairoTarget()
{
    Release();
}

void QJ_QtCairoTarget::Release()
{
    if (context_ != nullptr) {
        cairo_destroy(context_);
        context_ = nullptr;
    }
    if (surface_ != nullptr) {
        cairo_surface_flush(surface_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    bits_ = nullptr;
}

void QJ_QtCairoTarget::Flush()
{
    if (surface_ != nullptr) {
        cairo_surface_flush(surface_);
    }
}

bool QJ_QtCairoTarget::Bind(QPainter *painter)
{
    if (painter == nullptr || !painter->isActive()) {
        Release();
        return false;
    }
    QPaintEngine *engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image) {
        Release();
        return false;
    }
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const std::optional<cairo_format_t> format = CairoFormat(image->format());
    const QTransform transform = painter->deviceTransform();
    if (!format || painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0 ||
        transform.type() > QTransform::TxTranslate || !IsWhole(transform.dx()) || !IsWhole(transform.dy()) ||
        (painter->hasClipping() && !ClipOfWholePixels(*painter))) {
        Release();
        return false;
    }
    // The painter already holds the image for writing, so bits() does not copy it.
    unsigned char *bits = image->bits();
    const int stride = static_cast<int>(image->bytesPerLine());
    const bool same = surface_ != nullptr && bits == bits_ && cairo_image_surface_get_format(surface_) == *format &&
                      cairo_image_surface_get_width(surface_) == image->width() &&
                      cairo_image_surface_get_height(surface_) == image->height() &&
                      cairo_image_surface_get_stride(surface_) == stride;
    if (same) {
        cairo_surface_mark_dirty(surface_);
        cairo_reset_clip(context_);
        cairo_identity_matrix(context_);
    } else {
        Release();
        // cairo takes rows of whole 32-bit words only.
        if (reinterpret_cast<std::uintptr_t>(bits) % 4 != 0 || stride % 4 != 0 ||
            stride < cairo_format_stride_for_width(*format, image->width())) {
            return false;
        }
        cairo_surface_t *surface =
            cairo_image_surface_create_for_data(bits, *format, image->width(), image->height(), stride);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return false;
        }
        surface_ = surface;
        context_ = cairo_create(surface_);
        bits_ = bits;
    }

    // Where the painter may paint, in image pixels: the image within the system clip (for a
    // widget, the part of its backing store it paints).
    QRegion device(image->rect());
    if (!engine->systemClip().isEmpty()) {
        device &= engine->systemClip();
    }
    // The surface ends where the image does: a clip of the whole image is no clip.
    if (device != QRegion(image->rect())) {
        ClipTo(context_, device);
    }
    cairo_translate(context_, transform.dx(), transform.dy());
    if (painter->hasClipping()) {
        ClipTo(context_, painter->clipRegion());
    }
    if (cairo_status(context_) != CAIRO_STATUS_SUCCESS) {
        Release();
        return false;
    }
    return true;
}
