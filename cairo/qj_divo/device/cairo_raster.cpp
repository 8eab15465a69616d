// Direct pixel writing into a cairo image surface: when it is allowed, and the writing itself.
#include "qj_divo/device/cairo_raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// Translations and clip bounds beyond this are not handled directly (cairo's own range is far smaller).
constexpr double coordinateLimit = 1e12;

bool IsWhole(double value)
{
    return std::isfinite(value) && std::fabs(value) <= coordinateLimit && value == std::floor(value);
}

}  // namespace

void QJ_CairoRaster::Unbind()
{
    Release();
    context_ = nullptr;
    surface_ = nullptr;
    data_ = nullptr;
}

void QJ_CairoRaster::Bind(cairo_t *context)
{
    Unbind();
    if (context == nullptr || cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    cairo_surface_t *target = cairo_get_target(context);
    if (cairo_get_group_target(context) != target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_get_operator(context) != CAIRO_OPERATOR_OVER) {
        return;
    }
    double scaleX = 0;
    double scaleY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    if (scaleX != 1 || scaleY != 1 || matrix.xx != 1 || matrix.yy != 1 || matrix.xy != 0 || matrix.yx != 0) {
        return;
    }
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (!IsWhole(matrix.x0) || !IsWhole(matrix.y0) || !IsWhole(offsetX) || !IsWhole(offsetY)) {
        return;
    }
    const long long shiftX = static_cast<long long>(matrix.x0) + static_cast<long long>(offsetX);
    const long long shiftY = static_cast<long long>(matrix.y0) + static_cast<long long>(offsetY);

    cairo_rectangle_list_t *rectangles = cairo_copy_clip_rectangle_list(context);
    const bool oneRectangle = rectangles->status == CAIRO_STATUS_SUCCESS && rectangles->num_rectangles == 1;
    const cairo_rectangle_t rectangle = oneRectangle ? rectangles->rectangles[0] : cairo_rectangle_t{};
    cairo_rectangle_list_destroy(rectangles);
    if (!oneRectangle || !IsWhole(rectangle.x) || !IsWhole(rectangle.y) || !IsWhole(rectangle.width) ||
        !IsWhole(rectangle.height)) {
        return;
    }
    unsigned char *data = cairo_image_surface_get_data(target);
    if (data == nullptr) {
        return;
    }
    const long long width = cairo_image_surface_get_width(target);
    const long long height = cairo_image_surface_get_height(target);
    const long long clipX = static_cast<long long>(rectangle.x);
    const long long clipY = static_cast<long long>(rectangle.y);
    clip_ = {std::max(clipX, -shiftX), std::max(clipY, -shiftY),
             std::min(clipX + static_cast<long long>(rectangle.width), width - shiftX) - 1,
             std::min(clipY + static_cast<long long>(rectangle.height), height - shiftY) - 1};
    context_ = context;
    surface_ = target;
    data_ = data;
    stride_ = cairo_image_surface_get_stride(target);
    shiftX_ = shiftX;
    shiftY_ = shiftY;
}

bool QJ_CairoRaster::Acquire()
{
    if (data_ == nullptr) {
        return false;
    }
    if (acquired_) {
        return true;
    }
    cairo_surface_flush(surface_);
    // cairo has no query for a finished surface, whose pixels may be freed, but marking one dirty
    // puts it in an error state; marking nothing dirty changes nothing on a live surface.
    cairo_surface_mark_dirty_rectangle(surface_, 0, 0, 0, 0);
    if (cairo_status(context_) != CAIRO_STATUS_SUCCESS || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_data(surface_) != data_) {
        Unbind();
        return false;
    }
    acquired_ = true;
    return true;
}

void QJ_CairoRaster::Release()
{
    if (acquired_) {
        cairo_surface_mark_dirty(surface_);
        acquired_ = false;
        ++changes_;
    }
}

void QJ_CairoRaster::Fill(const QJ_PixelBox &box, unsigned long color)
{
    const long long left = std::max(box.left, clip_.left);
    const long long right = std::min(box.right, clip_.right);
    const long long top = std::max(box.top, clip_.top);
    const long long bottom = std::min(box.bottom, clip_.bottom);
    ++changes_;
    if (!acquired_ || left > right || top > bottom) {
        return;
    }
    const std::uint32_t pixel = QJ_OpaquePixel(color);
    const auto count = static_cast<std::size_t>(right - left + 1);
    unsigned char *row = data_ + (top + shiftY_) * stride_ + (left + shiftX_) * 4;
    if (count >= 4 && count <= 8) {
        // Markers and bars of a few pixels: each row is two stores of four pixels, the second
        // ending at the row's last pixel (they overlap when the row is shorter than eight).
        const std::uint32_t four[4] = {pixel, pixel, pixel, pixel};
        const std::size_t lastFour = (count - 4) * sizeof(std::uint32_t);
        for (long long y = top; y <= bottom; ++y, row += stride_) {
            std::memcpy(row, four, sizeof four);
            std::memcpy(row + lastFour, four, sizeof four);
        }
        return;
    }
    for (long long y = top; y <= bottom; ++y, row += stride_) {
        // The rows of a cairo image are 4-byte aligned: stride and data are multiples of 4.
        std::fill_n(reinterpret_cast<std::uint32_t *>(row), count, pixel);
    }
}
