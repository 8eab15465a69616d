// The cairo device's images: the visible destination filled pixel by pixel on image surfaces in
// whole pixels, one image under cairo's nearest filter elsewhere.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"
#include "qj_divo/device/image_grid.h"

namespace {

// cairo's RGB24 pixel (0x00RRGGBB) of a COLORREF (0x00BBGGRR).
std::uint32_t Rgb24(std::uint32_t colorref)
{
    return (colorref & 0xFF) << 16 | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

// Whether a user pixel of the context is a whole device pixel of an image surface: no scale or
// turn, a translation (with the surface's device offset) by whole pixels.
bool WholeDevicePixels(cairo_t *context)
{
    cairo_surface_t *target = cairo_get_target(context);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        return false;
    }
    double scaleX = 0;
    double scaleY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    return scaleX == 1 && scaleY == 1 && matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 &&
           matrix.x0 == std::floor(matrix.x0) && matrix.y0 == std::floor(matrix.y0) && offsetX == std::floor(offsetX) &&
           offsetY == std::floor(offsetY);
}

}  // namespace

void QJ_CairoDevice::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    if (image.Empty() || width <= 0 || height <= 0) {
        return;
    }
    // The visible part of the destination in whole user pixels: visible_ lies within cairo's range.
    const long long visibleLeft = std::max<long long>(left, static_cast<long long>(std::floor(visible_.left)));
    const long long visibleTop = std::max<long long>(top, static_cast<long long>(std::floor(visible_.top)));
    const long long visibleRight =
        std::min<long long>(static_cast<long long>(left) + width, static_cast<long long>(std::ceil(visible_.right)));
    const long long visibleBottom =
        std::min<long long>(static_cast<long long>(top) + height, static_cast<long long>(std::ceil(visible_.bottom)));
    if (visibleLeft >= visibleRight || visibleTop >= visibleBottom) {
        return;
    }
    parts_->fast.Flush();
    // SVG holds no hint of the nearest filter (viewers would smooth an enlarged image): there the
    // image is made at the destination's pixels too, where they are not too many.
    const bool svg = cairo_surface_get_type(cairo_get_target(context_)) == CAIRO_SURFACE_TYPE_SVG &&
                     visibleRight - visibleLeft <= maxSvgImageSide && visibleBottom - visibleTop <= maxSvgImageSide;
    const bool wholePixels = rendering_ == QJ_CairoRendering::Fast && !vectorTarget_ && WholeDevicePixels(context_);
    const QJ_ImageGridKind kind = wholePixels || svg ? QJ_ImageGridKind::Destination
                                  : vectorTarget_    ? QJ_ImageGridKind::Source
                                                     : QJ_ImageGridKind::SourceOntoPixels;
    const QJ_ImageAxis columns =
        QJ_ImageAxisOf(left, width, image.width, visibleLeft, visibleRight, kind, maxImageSide);
    const QJ_ImageAxis rows = QJ_ImageAxisOf(top, height, image.height, visibleTop, visibleBottom, kind, maxImageSide);

    const int drawnWidth = static_cast<int>(columns.source.size());
    const int drawnHeight = static_cast<int>(rows.source.size());
    cairo_surface_t *drawn = cairo_image_surface_create(CAIRO_FORMAT_RGB24, drawnWidth, drawnHeight);
    if (cairo_surface_status(drawn) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(drawn);
        return;
    }
    cairo_surface_flush(drawn);
    auto *pixels = reinterpret_cast<std::uint32_t *>(cairo_image_surface_get_data(drawn));
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(drawn)) / sizeof(std::uint32_t);
    QJ_FillImageGrid(image, columns, rows, pixels, stride, Rgb24);
    cairo_surface_mark_dirty(drawn);

    // User space onto the drawn grid: x = columns.start + u * (columns.end - columns.start) / drawnWidth.
    cairo_pattern_t *pattern = cairo_pattern_create_for_surface(drawn);
    cairo_matrix_t matrix;
    const double scaleX = drawnWidth / (columns.end - columns.start);
    const double scaleY = drawnHeight / (rows.end - rows.start);
    cairo_matrix_init(&matrix, scaleX, 0, 0, scaleY, -columns.start * scaleX, -rows.start * scaleY);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    // The visible destination may reach half a pixel beyond the drawn grid's ends.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(context_, pattern);
    parts_->told.ForgetSource();
    cairo_rectangle(context_, static_cast<double>(visibleLeft), static_cast<double>(visibleTop),
                    static_cast<double>(visibleRight - visibleLeft), static_cast<double>(visibleBottom - visibleTop));
    cairo_fill(context_);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(drawn);
}
