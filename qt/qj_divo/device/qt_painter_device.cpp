// The Qt device through QPainter: painter state, the batch of boxes, pixels and straight lines.
#include "qj_divo/device/qt_painter_device.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "qj_divo/device/dash_pattern.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/normal_pen.h"
#include "qj_divo/device/qt_color.h"

namespace {

// Half-size of the square around the origin that geometry may reach.
constexpr double deviceLimit = 2097152.0;
// How far beyond the visible area geometry is kept, so that clipped ends and their caps stay
// out of sight whatever the pen width.
constexpr double clipMargin = QJ_QtPainterDevice::maxPenWidth + 16.0;

}  // namespace

QJ_QtPainterDevice::QJ_QtPainterDevice(QPainter *painter, QJ_QtAntialias antialias)
    : painter_(painter != nullptr && painter->isActive() ? painter : nullptr), antialias_(antialias)
{
    ReadVisibleArea();
    ApplyHints();
    RebuildFont();
}

QJ_QtPainterDevice::~QJ_QtPainterDevice()
{
    FlushAll();
}

void QJ_QtPainterDevice::ReadVisibleArea()
{
    visible_ = {0, 0, -1, -1};
    geometry_ = visible_;
    visiblePixels_ = {0, 0, -1, -1};
    if (!Drawing()) {
        return;
    }
    const QPaintDevice *device = painter_->device();
    const QRectF deviceRect(0, 0, device->width(), device->height());
    bool invertible = false;
    const QTransform inverse = painter_->deviceTransform().inverted(&invertible);
    if (!invertible) {
        return;
    }
    QRectF user = inverse.mapRect(deviceRect);
    if (painter_->hasClipping()) {
        user &= painter_->clipBoundingRect();
    }
    if (user.isEmpty()) {
        return;
    }
    visible_ = {std::max(user.left(), -deviceLimit), std::max(user.top(), -deviceLimit),
                std::min(user.right(), deviceLimit), std::min(user.bottom(), deviceLimit)};
    geometry_ = {visible_.left - clipMargin, visible_.top - clipMargin, visible_.right + clipMargin,
                 visible_.bottom + clipMargin};
    visiblePixels_ = {
        static_cast<long long>(std::floor(visible_.left)), static_cast<long long>(std::floor(visible_.top)),
        static_cast<long long>(std::ceil(visible_.right)) - 1, static_cast<long long>(std::ceil(visible_.bottom)) - 1};
}

void QJ_QtPainterDevice::ApplyHints()
{
    if (Drawing()) {
        painter_->setRenderHint(QPainter::Antialiasing, !Aliased());
        painter_->setRenderHint(QPainter::TextAntialiasing, !Aliased());
    }
}

void QJ_QtPainterDevice::Flush()
{
    FlushAll();
}

void QJ_QtPainterDevice::Resynchronize()
{
    FlushAll();
    ReadVisibleArea();
    ApplyHints();
}

void QJ_QtPainterDevice::SetAntialias(QJ_QtAntialias antialias)
{
    if (antialias == antialias_) {
        return;
    }
    FlushAll();
    antialias_ = antialias;
    ApplyHints();
    RebuildFont();
}

void QJ_QtPainterDevice::FlushAll()
{
    EndRun();
    FlushBoxes();
}

void QJ_QtPainterDevice::AddBox(const QJ_PixelBox &box, unsigned long color)
{
    const long long left = std::max(box.left, visiblePixels_.left);
    const long long top = std::max(box.top, visiblePixels_.top);
    const long long right = std::min(box.right, visiblePixels_.right);
    const long long bottom = std::min(box.bottom, visiblePixels_.bottom);
    if (left > right || top > bottom) {
        return;
    }
    if (boxColor_ != color || boxes_.size() >= static_cast<std::size_t>(boxBatchSize)) {
        FlushBoxes();
        boxColor_ = color;
    }
    boxes_.emplace_back(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left + 1),
                        static_cast<int>(bottom - top + 1));
}

void QJ_QtPainterDevice::FlushBoxes()
{
    if (boxes_.empty()) {
        return;
    }
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(QJ_QtColor(boxColor_));
    // Boxes of whole pixels cover each pixel fully or not at all, so antialiasing would change
    // nothing but the cost.
    if (!Aliased()) {
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    painter_->drawRects(boxes_.data(), static_cast<int>(boxes_.size()));
    if (!Aliased()) {
        painter_->setRenderHint(QPainter::Antialiasing, true);
    }
    boxes_.clear();
}

void QJ_QtPainterDevice::SetPixel(int x, int y, unsigned long color)
{
    const double left = x;
    const double top = y;
    if (left + 1 <= visible_.left || left >= visible_.right || top + 1 <= visible_.top || top >= visible_.bottom) {
        return;
    }
    EndRun();
    AddBox({x, y, x, y}, QJ_Ink(color & QJ_COLORREF_MASK, SelectedPen().alpha));
}

void QJ_QtPainterDevice::PenChanged(const QJ_Pen &previous)
{
    // What is kept is the normal pen, so a series selecting its pen again for every point costs
    // one compare.
    const QJ_Pen normal = QJ_NormalPen(SelectedPen(), maxPenWidth);
    KeepPen(normal);
    if (normal == previous) {
        return;
    }
    // The run drawn so far is in the previous pen.
    EndRun(previous.color);
    // A run paints its pixels once, where the lines one by one would lay a translucent colour
    // twice at their shared ends: only opaque lines make runs.
    fastLines_ = normal.width == 1 && normal.style == QJ_PEN_SOLID && normal.alpha == QJ_ALPHA_OPAQUE;
}

void QJ_QtPainterDevice::BrushChanged()
{
    KeepBrush(QJ_NormalBrush(SelectedBrush()));
}

void QJ_QtPainterDevice::AddLine(loc from, loc to)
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

void QJ_QtPainterDevice::EndRun()
{
    EndRun(SelectedPen().color);
}

void QJ_QtPainterDevice::EndRun(unsigned long color)
{
    if (!run_.Active()) {
        return;
    }
    run_.End();
    AddBox(run_.Box(), color);
}

void QJ_QtPainterDevice::AddSegment(loc from, loc to)
{
    if (!Drawing()) {
        return;
    }
    if (SelectedPen().width == 1 && SelectedPen().style == QJ_PEN_SOLID && (from.x == to.x || from.y == to.y)) {
        // Whole pixels from one end to the other.
        AddBox({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)},
               PenInk());
        return;
    }
    QJ_PointD start;
    QJ_PointD end;
    double dashOffset = 0;
    if (!VisibleSegment(visible_, geometry_, from, to, start, end, dashOffset)) {
        return;
    }
    if (SelectedPen().width == 1) {
        StrokeThin(start, end, dashOffset);
    } else {
        StrokeWide(start, end, dashOffset);
    }
}

void QJ_QtPainterDevice::StrokeThin(QJ_PointD a, QJ_PointD b, double dashOffset)
{
    const QJ_PointD start = a;
    const QJ_PointD end = b;
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        return;
    }
    const QJ_PointD normal = {-0.5 * dy / length, 0.5 * dx / length};
    const QJ_DashTable &painted = QJ_PaintedDashes(SelectedPen().style);
    if (painted.count == 0) {
        StrokePiece(start, end, normal);
        return;
    }
    // Walk the pattern from its phase at the start.
    int index = 0;
    double left = painted.lengths[0];
    double phase = dashOffset;
    while (phase > 0) {
        if (phase < left) {
            left -= phase;
            break;
        }
        phase -= left;
        index = (index + 1) % painted.count;
        left = painted.lengths[index];
    }
    double s = 0;
    while (s < length) {
        const double e = std::min(length, s + left);
        if (index % 2 == 0) {
            StrokePiece({start.x + dx * s / length, start.y + dy * s / length},
                        {start.x + dx * e / length, start.y + dy * e / length}, normal);
        }
        s = e;
        index = (index + 1) % painted.count;
        left = painted.lengths[index];
    }
}

void QJ_QtPainterDevice::StrokePiece(QJ_PointD a, QJ_PointD b, QJ_PointD normal)
{
    const QJ_PointD quad[4] = {{a.x + normal.x, a.y + normal.y},
                               {b.x + normal.x, b.y + normal.y},
                               {b.x - normal.x, b.y - normal.y},
                               {a.x - normal.x, a.y - normal.y}};
    // Filled rather than stroked: QPainter draws lines of width 1 with its cosmetic stroker,
    // whose coverage is not the area of the line.
    FlushAll();
    const QPointF corners[4] = {
        {quad[0].x, quad[0].y}, {quad[1].x, quad[1].y}, {quad[2].x, quad[2].y}, {quad[3].x, quad[3].y}};
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(QJ_QtColor(PenInk()));
    painter_->drawConvexPolygon(corners, 4);
}

void QJ_QtPainterDevice::ApplyQtPen(double dashOffset)
{
    QPen pen(QJ_QtColor(PenInk()));
    pen.setWidth(SelectedPen().width);
    const bool thin = SelectedPen().width == 1;
    pen.setCapStyle(thin ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin);
    double lengths[6];
    const int count = QJ_StrokedDashes(SelectedPen(), lengths);
    if (count > 0) {
        // QPen measures dashes in pen widths.
        QList<qreal> dashes;
        for (int i = 0; i < count; ++i) {
            dashes.append(lengths[i] / SelectedPen().width);
        }
        pen.setDashPattern(dashes);
        pen.setDashOffset(dashOffset / SelectedPen().width);
    }
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
}

void QJ_QtPainterDevice::StrokeWide(QJ_PointD a, QJ_PointD b, double dashOffset)
{
    FlushAll();
    ApplyQtPen(dashOffset);
    painter_->drawLine(QLineF(a.x, a.y, b.x, b.y));
}
