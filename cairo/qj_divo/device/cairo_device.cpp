// The cairo device: context state, batching, pixels and straight lines.
#include "qj_divo/device/cairo_device.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/device/cairo_dash.h"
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

QJ_CairoDevice::QJ_CairoDevice(cairo_t *context, QJ_Antialias antialias, QJ_CairoRendering rendering)
    : context_(context != nullptr ? cairo_reference(context) : cairo_create(nullptr)),
      antialias_(antialias),
      rendering_(rendering),
      fastLines_(rendering == QJ_CairoRendering::Fast)
{
    cairo_set_antialias(context_, CairoAntialias(antialias_));
    ReadVisibleArea();
    RebuildFont();
}

QJ_CairoDevice::~QJ_CairoDevice()
{
    FlushBatch();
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
    if (rendering_ == QJ_CairoRendering::Fast) {
        raster_.Bind(context_);
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(context_, &matrix);
    wholePixelDashes_ = rendering_ == QJ_CairoRendering::Fast && !vectorTarget_ && matrix.xx == 1 && matrix.yy == 1 &&
                        matrix.xy == 0 && matrix.yx == 0 && matrix.x0 == std::floor(matrix.x0) &&
                        matrix.y0 == std::floor(matrix.y0);
    geometry_ = {std::max(visible_.left - clipMargin, safe.left), std::max(visible_.top - clipMargin, safe.top),
                 std::min(visible_.right + clipMargin, safe.right),
                 std::min(visible_.bottom + clipMargin, safe.bottom)};
}

void QJ_CairoDevice::Flush()
{
    FlushBatch();
}

void QJ_CairoDevice::Resynchronize()
{
    FlushBatch();
    told_.Reset();
    cairo_set_antialias(context_, CairoAntialias(antialias_));
    ReadVisibleArea();
}

void QJ_CairoDevice::SetAntialias(QJ_Antialias antialias)
{
    if (antialias == antialias_) {
        return;
    }
    FlushBatch();
    antialias_ = antialias;
    cairo_set_antialias(context_, CairoAntialias(antialias_));
    RebuildFont();
}

void QJ_CairoDevice::FlushBatch()
{
    EndRun();
    DrawCairoBatch();
    raster_.Release();
}

void QJ_CairoDevice::DrawCairoBatch()
{
    if (batch_ == Batch::Nothing) {
        return;
    }
    raster_.Release();
    if (batch_ == Batch::Lines) {
        told_.ApplySource(context_, pen_.color);
        told_.ApplyLineSettings(context_, pen_, 0);
        cairo_stroke(context_);
    } else {
        // Winding, so that a pixel painted twice in one batch stays painted.
        told_.ApplySource(context_, boxColor_);
        told_.ApplyFillRule(context_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(context_);
    }
    batch_ = Batch::Nothing;
    batchCount_ = 0;
}

bool QJ_CairoDevice::PrepareDirect()
{
    if (!raster_.Usable()) {
        return false;
    }
    DrawCairoBatch();
    return raster_.Acquire();
}

void QJ_CairoDevice::StartLines()
{
    if (batch_ != Batch::Lines) {
        FlushBatch();
        batch_ = Batch::Lines;
    }
}

void QJ_CairoDevice::CountLine()
{
    if (++batchCount_ >= lineBatchSize) {
        FlushBatch();
    }
}

void QJ_CairoDevice::SetPixel(int x, int y, unsigned long color)
{
    const double left = x;
    const double top = y;
    if (left + 1 <= visible_.left || left >= visible_.right || top + 1 <= visible_.top || top >= visible_.bottom) {
        return;
    }
    EndRun();
    const QJ_PixelBox pixel = {x, y, x, y};
    if (PrepareDirect()) {
        raster_.Fill(pixel, color & QJ_COLORREF_MASK);
        return;
    }
    AddBox(pixel, color & QJ_COLORREF_MASK);
}

void QJ_CairoDevice::AddBox(const QJ_PixelBox &box, unsigned long color)
{
    // Boxes reaching beyond the margin are cut to it; their visible pixels stay the same.
    const double left = std::max(static_cast<double>(box.left), geometry_.left);
    const double top = std::max(static_cast<double>(box.top), geometry_.top);
    const double right = std::min(static_cast<double>(box.right) + 1, geometry_.right);
    const double bottom = std::min(static_cast<double>(box.bottom) + 1, geometry_.bottom);
    if (!(left < right && top < bottom)) {
        return;
    }
    if (batch_ != Batch::Boxes || boxColor_ != color || rendering_ == QJ_CairoRendering::Reference) {
        FlushBatch();
        batch_ = Batch::Boxes;
        boxColor_ = color;
    }
    cairo_rectangle(context_, left, top, right - left, bottom - top);
    if (++batchCount_ >= pixelBatchSize || rendering_ == QJ_CairoRendering::Reference) {
        FlushBatch();
    }
}

void QJ_CairoDevice::MoveTo(int x, int y)
{
    position_ = loc(x, y);
}

void QJ_CairoDevice::LineTo(int x, int y)
{
    const loc from = position_;
    position_ = loc(x, y);
    // The common case of a dense series first: the line continues the run.
    if (fastLines_ && run_.Extend(from, position_)) {
        return;
    }
    if (PenVisible()) {
        AddLine(from, position_);
    }
}

void QJ_CairoDevice::Polyline(const loc *points, int count)
{
    if (points == nullptr || count <= 0 || !PenVisible()) {
        return;
    }
    for (int i = 1; i < count; ++i) {
        AddLine(points[i - 1], points[i]);
    }
}

loc QJ_CairoDevice::CurrentPosition() const
{
    return position_;
}

void QJ_CairoDevice::SelectPen(const QJ_Pen &pen)
{
    // A series selects its pen again for every point; pen_ is normalised, so an equal pen is
    // already the current one.
    if (pen != pen_) {
        ChangePen(pen);
    }
}

void QJ_CairoDevice::ChangePen(const QJ_Pen &pen)
{
    const QJ_Pen normal = QJ_NormalPen(pen, maxPenWidth);
    if (normal == pen_) {
        return;
    }
    EndRun();
    if (batch_ == Batch::Lines) {
        FlushBatch();
    }
    pen_ = normal;
    fastLines_ = rendering_ == QJ_CairoRendering::Fast && pen_.width == 1 && pen_.style == QJ_PEN_SOLID;
}

void QJ_CairoDevice::SelectBrush(const QJ_Brush &brush)
{
    if (brush == brush_) {
        return;
    }
    brush_ = QJ_NormalBrush(brush);
}

void QJ_CairoDevice::AddLine(loc from, loc to)
{
    if (!fastLines_) {
        AddSegment(from, to);
        return;
    }
    if (run_.Extend(from, to)) {
        return;
    }
    EndRun();
    if (!run_.Start(from, to)) {
        AddSegment(from, to);
    }
}

void QJ_CairoDevice::EndRun()
{
    if (!run_.Active()) {
        return;
    }
    run_.End();
    const QJ_PixelBox box = run_.Box();
    if (PrepareDirect()) {
        raster_.Fill(box, pen_.color);
        return;
    }
    // The box is one row or one column of ints, so it is a line along it.
    AddSegment(loc(static_cast<int>(box.left), static_cast<int>(box.top)),
               loc(static_cast<int>(box.right), static_cast<int>(box.bottom)));
}

double QJ_CairoDevice::LineOffset() const
{
    return pen_.width % 2 == 1 ? 0.5 : 0.0;
}

void QJ_CairoDevice::AddSegment(loc from, loc to)
{
    if (pen_.width == 1 && pen_.style != QJ_PEN_SOLID && (from.x == to.x || from.y == to.y) && wholePixelDashes_) {
        AddDashedAlongPixels(from, to);
        return;
    }
    const double offset = LineOffset();
    QJ_PointD a = {from.x + offset, from.y + offset};
    QJ_PointD b = {to.x + offset, to.y + offset};
    if (pen_.width == 1) {
        // Butt ends half a pixel beyond the centres: both end pixels are whole, and a segment of
        // no length is its pixel's square.
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        const double ux = length == 0 ? 0.5 : 0.5 * dx / length;
        const double uy = length == 0 ? 0.0 : 0.5 * dy / length;
        a = {a.x - ux, a.y - uy};
        b = {b.x + ux, b.y + uy};
    }
    // Dashes are cut at the pen's reach beyond the visible area, so that none is stroked where
    // it cannot be seen; a solid line is one piece and may reach as far as the margin.
    const QJ_ClipBox box = pen_.style == QJ_PEN_SOLID ? geometry_ : DashGeometry();
    QJ_PointD start = a;
    QJ_PointD end = b;
    double dashOffset = 0;
    if (!box.Contains(a) || !box.Contains(b)) {
        double t0 = 0;
        double t1 = 1;
        if (!QJ_ClipSegment(box, a, b, t0, t1)) {
            return;
        }
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        start = {a.x + t0 * dx, a.y + t0 * dy};
        end = {a.x + t1 * dx, a.y + t1 * dy};
        if (t0 > 0 && pen_.style != QJ_PEN_SOLID) {
            dashOffset = std::fmod(t0 * std::hypot(dx, dy), QJ_DashPeriod(pen_));
        }
    }
    // Only one-pixel lines along a row or column share a path: they cover whole pixels, so
    // drawing them together paints what drawing them one by one does. cairo's aliased
    // rasteriser paints stray pixels where slanted lines of one path cross.
    const bool wholePixels = pen_.width == 1 && (from.x == to.x || from.y == to.y);
    if (!wholePixels || dashOffset != 0 || rendering_ == QJ_CairoRendering::Reference) {
        StrokeAlone(start, end, dashOffset);
        return;
    }
    // The same line again in one batch paints nothing new: a grid of more lines than pixels
    // draws each pixel row or column once.
    if (batch_ == Batch::Lines && start.x == lastStart_.x && start.y == lastStart_.y && end.x == lastEnd_.x &&
        end.y == lastEnd_.y) {
        return;
    }
    StartLines();
    cairo_move_to(context_, start.x, start.y);
    cairo_line_to(context_, end.x, end.y);
    lastStart_ = start;
    lastEnd_ = end;
    CountLine();
}

void QJ_CairoDevice::StrokeAlone(QJ_PointD start, QJ_PointD end, double dashOffset)
{
    FlushBatch();
    told_.ApplySource(context_, pen_.color);
    told_.ApplyLineSettings(context_, pen_, dashOffset);
    cairo_move_to(context_, start.x, start.y);
    cairo_line_to(context_, end.x, end.y);
    cairo_stroke(context_);
}

QJ_ClipBox QJ_CairoDevice::DashGeometry() const
{
    const double reach = pen_.width + 2.0;
    return {std::max(visible_.left - reach, geometry_.left), std::max(visible_.top - reach, geometry_.top),
            std::min(visible_.right + reach, geometry_.right), std::min(visible_.bottom + reach, geometry_.bottom)};
}

void QJ_CairoDevice::AddDashedAlongPixels(loc from, loc to)
{
    // A line of one point lies along a row, as AddSegment strokes it.
    const bool vertical = from.x == to.x && from.y != to.y;
    const long long across = vertical ? from.x : from.y;
    const double acrossLow = vertical ? visible_.left : visible_.top;
    const double acrossHigh = vertical ? visible_.right : visible_.bottom;
    if (across + 1 <= acrossLow || across >= acrossHigh) {
        return;
    }
    const long long start = vertical ? from.y : from.x;
    const long long end = vertical ? to.y : to.x;
    const long long step = end >= start ? 1 : -1;
    // The pixels along the line that can be seen; the bounds are held within the int range first.
    constexpr double intReach = 4294967296.0;
    const double alongLow = std::clamp(vertical ? visible_.top : visible_.left, -intReach, intReach);
    const double alongHigh = std::clamp(vertical ? visible_.bottom : visible_.right, -intReach, intReach);
    const long long lowest = std::max(std::min(start, end), static_cast<long long>(std::floor(alongLow)));
    const long long highest = std::min(std::max(start, end), static_cast<long long>(std::ceil(alongHigh)) - 1);
    if (lowest > highest) {
        return;
    }
    const long long first = step > 0 ? lowest - start : start - highest;
    const long long last = step > 0 ? highest - start : start - lowest;
    EndRun();
    const bool direct = PrepareDirect();
    // The line just painted again, with nothing painted since, paints nothing new: a grid of
    // more lines than pixels paints each pixel row or column once.
    const DirectDash line = {from, to, pen_, raster_.Changes()};
    if (direct && line == lastDirectDash_) {
        return;
    }
    const unsigned long color = pen_.color;
    QJ_ForEachDash(QJ_PaintedDashes(pen_.style), first, last, [&](long long dashFrom, long long dashTo) {
        const long long a = start + step * dashFrom;
        const long long b = start + step * dashTo;
        const QJ_PixelBox dash = vertical ? QJ_PixelBox{across, std::min(a, b), across, std::max(a, b)}
                                          : QJ_PixelBox{std::min(a, b), across, std::max(a, b), across};
        if (direct) {
            raster_.Fill(dash, color);
        } else {
            AddBox(dash, color);
        }
    });
    if (direct) {
        lastDirectDash_ = {from, to, pen_, raster_.Changes()};
    }
}
