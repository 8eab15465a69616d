// The cairo device: context state, batching, pixels and straight lines.
#include "qj_divo/device/cairo_device.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/device/cairo_device_parts.h"
#include "qj_divo/device/cairo_geometry.h"
#include "qj_divo/device/normal_pen.h"

namespace {

// Half-size, in device units, of the square around the origin that geometry may reach: well
// inside cairo's fixed-point range even after the widest pen is added.
constexpr double deviceLimit = 2097152.0;
// How far beyond the visible area geometry is kept, so that clipped ends and their caps stay
// out of sight whatever the pen width.
constexpr double clipMargin = QJ_CairoDevice::maxPenWidth + 16.0;

cairo_antialias_t CairoAntialias(QJ_Antialias antialias)
{
    return antialias == QJ_Antialias::None ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT;
}

}  // namespace

static_assert(QJ_CairoDevice::lineBatchSize == QJ_CairoFastPath::lineBatchSize);
static_assert(QJ_CairoDevice::pixelBatchSize == QJ_CairoFastPath::pixelBatchSize);

QJ_CairoDevice::QJ_CairoDevice(cairo_t *context, QJ_Antialias antialias, QJ_CairoRendering rendering)
    : context_(context != nullptr ? cairo_reference(context) : cairo_create(nullptr)),
      antialias_(antialias),
      rendering_(rendering),
      parts_(std::make_unique<QJ_CairoDeviceParts>(rendering == QJ_CairoRendering::Fast, context_, geometry_))
{
    cairo_set_antialias(context_, CairoAntialias(antialias_));
    ReadVisibleArea();
    parts_->font.SetReference(rendering_ == QJ_CairoRendering::Reference);
}

QJ_CairoDevice::~QJ_CairoDevice()
{
    parts_->fast.Flush();
    for (cairo_pattern_t *tile : hatchTiles_) {
        if (tile != nullptr) {
            cairo_pattern_destroy(tile);
        }
    }
    cairo_destroy(context_);
}

void QJ_CairoDevice::ReadVisibleArea()
{
    switch (cairo_surface_get_type(cairo_get_target(context_))) {
        case CAIRO_SURFACE_TYPE_PDF:
        case CAIRO_SURFACE_TYPE_PS:
        case CAIRO_SURFACE_TYPE_SVG:
        case CAIRO_SURFACE_TYPE_RECORDING:
        case CAIRO_SURFACE_TYPE_SCRIPT:
            vectorTarget_ = true;
            break;
        default:
            vectorTarget_ = false;
            break;
    }

    // The user-space box of the device square that cairo can take.
    QJ_ClipBox safe = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    const double corners[4][2] = {{-deviceLimit, -deviceLimit},
                                  {deviceLimit, -deviceLimit},
                                  {-deviceLimit, deviceLimit},
                                  {deviceLimit, deviceLimit}};
    for (const auto &corner : corners) {
        double x = corner[0];
        double y = corner[1];
        cairo_device_to_user(context_, &x, &y);
        safe.left = std::min(safe.left, x);
        safe.top = std::min(safe.top, y);
        safe.right = std::max(safe.right, x);
        safe.bottom = std::max(safe.bottom, y);
    }
    // The clip extents of an unbounded surface are infinite; what can be seen is never more
    // than cairo can take.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_clip_extents(context_, &x1, &y1, &x2, &y2);
    visible_ = {std::max(x1, safe.left), std::max(y1, safe.top), std::min(x2, safe.right), std::min(y2, safe.bottom)};
    parts_->fast.Bind(vectorTarget_);
    geometry_ = {std::max(visible_.left - clipMargin, safe.left), std::max(visible_.top - clipMargin, safe.top),
                 std::min(visible_.right + clipMargin, safe.right),
                 std::min(visible_.bottom + clipMargin, safe.bottom)};
}

void QJ_CairoDevice::Flush()
{
    parts_->fast.Flush();
}

void QJ_CairoDevice::Resynchronize()
{
    parts_->fast.Flush();
    parts_->told.Reset();
    cairo_set_antialias(context_, CairoAntialias(antialias_));
    ReadVisibleArea();
}

void QJ_CairoDevice::SetAntialias(QJ_Antialias antialias)
{
    if (antialias == antialias_) {
        return;
    }
    parts_->fast.Flush();
    antialias_ = antialias;
    cairo_set_antialias(context_, CairoAntialias(antialias_));
    fontPending_ = true;
}

void QJ_CairoDevice::SetPixel(int x, int y, unsigned long color)
{
    const double left = x;
    const double top = y;
    if (left + 1 <= visible_.left || left >= visible_.right || top + 1 <= visible_.top || top >= visible_.bottom) {
        return;
    }
    const unsigned long ink = QJ_Ink(color & QJ_COLORREF_MASK, SelectedPen().alpha);
    if (parts_->fast.AddPixel(x, y, ink)) {
        return;
    }
    QJ_ClipBox cut;
    if (!QJ_BoxWithin(geometry_, {x, y, x, y}, cut)) {
        return;
    }
    // A translucent pixel is drawn on its own, after what the fast path holds.
    parts_->fast.Flush();
    cairo_rectangle(context_, cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top);
    parts_->told.ApplySource(context_, ink);
    parts_->told.ApplyFillRule(context_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(context_);
}

bool QJ_CairoDevice::ContinueRun(loc from, loc to)
{
    return parts_->fast.ContinueRun(from, to);
}

void QJ_CairoDevice::PenChanged(const QJ_Pen &previous)
{
    // What is kept is the normal pen, so a series selecting its pen again for every point costs
    // one compare.
    const QJ_Pen normal = QJ_NormalPen(SelectedPen(), maxPenWidth);
    KeepPen(normal);
    if (normal != previous) {
        parts_->fast.SelectPen(normal);
    }
}

void QJ_CairoDevice::BrushChanged()
{
    KeepBrush(QJ_NormalBrush(SelectedBrush()));
}

void QJ_CairoDevice::AddLine(loc from, loc to)
{
    if (parts_->fast.AddLine(from, to)) {
        return;
    }
    AddSegment(from, to);
}

void QJ_CairoDevice::AddSegment(loc from, loc to)
{
    if (parts_->fast.AddDashedLine(from, to, visible_)) {
        return;
    }
    QJ_PointD start;
    QJ_PointD end;
    double dashOffset = 0;
    if (!VisibleSegment(visible_, geometry_, from, to, start, end, dashOffset)) {
        return;
    }
    if (dashOffset == 0 && parts_->fast.AddWholePixelLine(from, to, start, end)) {
        return;
    }
    StrokeAlone(start, end, dashOffset);
}

void QJ_CairoDevice::StrokeAlone(QJ_PointD start, QJ_PointD end, double dashOffset)
{
    parts_->fast.Flush();
    parts_->told.ApplySource(context_, PenInk());
    parts_->told.ApplyLineSettings(context_, SelectedPen(), dashOffset);
    cairo_move_to(context_, start.x, start.y);
    cairo_line_to(context_, end.x, end.y);
    cairo_stroke(context_);
}
