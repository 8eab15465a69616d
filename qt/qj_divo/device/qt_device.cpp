// The Qt device: the choice between drawing through the cairo device and through QPainter, and
// the calls handed to the one that draws.
#include "qj_divo/device/qt_device.h"

#include <QPainter>

#include "qj_divo/device/qt_device_parts.h"

namespace {

// Any value but None gives Default, so a mode added to QJ_QtAntialias would be drawn antialiased
// through cairo.
QJ_Antialias CairoAntialias(QJ_QtAntialias antialias)
{
    return antialias == QJ_QtAntialias::None ? QJ_Antialias::None : QJ_Antialias::Default;
}

}  // namespace

// A null or inactive painter is kept as null. The target refuses it, so Bind makes a
// QJ_QtPainterDevice without a painter.
QJ_QtDevice::QJ_QtDevice(QPainter *painter, QJ_QtAntialias antialias)
    : painter_(painter != nullptr && painter->isActive() ? painter : nullptr),
      antialias_(antialias),
      parts_(std::make_unique<QJ_QtDeviceParts>())
{
    // Sets drawing_, which the calls below use without a null check.
    Bind();
}

// Defined here because unique_ptr needs the complete QJ_QtDeviceParts to delete it.
QJ_QtDevice::~QJ_QtDevice() = default;

bool QJ_QtDevice::ThroughCairo() const
{
    return parts_->cairo.has_value();
}

void QJ_QtDevice::Bind()
{
    // Read first, as the resets below may destroy the device that holds the position. In the
    // constructor there is no device yet, hence loc().
    const loc position = drawing_ != nullptr ? drawing_->CurrentPosition() : loc();
    QJ_DeviceContext *previous = drawing_;
    if (parts_->target.Bind(painter_)) {
        parts_->painter.reset();
        // The target keeps its context while the image's memory, format, size and stride stay the
        // same, and the cairo device is then kept with it.
        if (parts_->cairo && parts_->cairo->Context() == parts_->target.Context()) {
            parts_->cairo->Resynchronize();
        } else {
            parts_->cairo.reset();
            parts_->cairo.emplace(parts_->target.Context(), CairoAntialias(antialias_));
        }
        drawing_ = &*parts_->cairo;
    } else {
        parts_->cairo.reset();
        if (parts_->painter) {
            parts_->painter->Resynchronize();
        } else {
            parts_->painter.emplace(painter_, antialias_);
        }
        drawing_ = &*parts_->painter;
    }
    if (drawing_ != previous) {
        // A new device starts from the selections and the position the old one had.
        drawing_->SelectPen(SelectedPen());
        drawing_->SelectBrush(SelectedBrush());
        drawing_->SelectFont(SelectedFont());
        drawing_->SetTextJustify(TextJustifyAlong(), TextJustifyAcross());
        drawing_->MoveTo(position.x, position.y);
    }
}

// The order matters: the device first draws its batch on the cairo surface, then the target
// flushes that surface to the image. Through QPainter the target holds no surface.
void QJ_QtDevice::Flush()
{
    drawing_->Flush();
    if (ThroughCairo()) {
        parts_->target.Flush();
    }
}

void QJ_QtDevice::Resynchronize()
{
    // Before Bind, which resets the cairo context's clip and translation: batched drawing still
    // belongs under the old ones.
    Flush();
    Bind();
}

// No new Bind is needed, since the target's choice doesn't depend on antialiasing. The stored
// value serves devices that Bind makes later.
void QJ_QtDevice::SetAntialias(QJ_QtAntialias antialias)
{
    antialias_ = antialias;
    if (ThroughCairo()) {
        parts_->cairo->SetAntialias(CairoAntialias(antialias));
    } else {
        parts_->painter->SetAntialias(antialias);
    }
}

void QJ_QtDevice::SetPixel(int x, int y, unsigned long color)
{
    drawing_->SetPixel(x, y, color);
}

void QJ_QtDevice::MoveTo(int x, int y)
{
    drawing_->MoveTo(x, y);
}

void QJ_QtDevice::LineTo(int x, int y)
{
    drawing_->LineTo(x, y);
}

void QJ_QtDevice::Polyline(const loc *points, int count)
{
    drawing_->Polyline(points, count);
}

void QJ_QtDevice::PolylineTo(const loc *points, int count)
{
    drawing_->PolylineTo(points, count);
}

void QJ_QtDevice::Polygon(const loc *points, int count)
{
    drawing_->Polygon(points, count);
}

void QJ_QtDevice::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    drawing_->PolyPolygon(points, pointCounts, polygonCount);
}

void QJ_QtDevice::PolyBezier(const loc *points, int count)
{
    drawing_->PolyBezier(points, count);
}

// Unlike the selections, the position lives in the drawing device alone.
loc QJ_QtDevice::CurrentPosition() const
{
    return drawing_->CurrentPosition();
}

// The pen is handed on as selected. QJ_QtPainterDevice normalises its own copy, so a width of 5000
// becomes 4096 there and stays 5000 here.
void QJ_QtDevice::PenChanged(const QJ_Pen &)
{
    drawing_->SelectPen(SelectedPen());
}

void QJ_QtDevice::BrushChanged()
{
    drawing_->SelectBrush(SelectedBrush());
}

void QJ_QtDevice::FontChanged(const QJ_Font &)
{
    drawing_->SelectFont(SelectedFont());
}

void QJ_QtDevice::TextJustifyChanged()
{
    drawing_->SetTextJustify(TextJustifyAlong(), TextJustifyAcross());
}

void QJ_QtDevice::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    drawing_->DrawImage(left, top, width, height, image);
}

void QJ_QtDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    drawing_->TextOut(x, y, text, length);
}

int QJ_QtDevice::TextHeight()
{
    return drawing_->TextHeight();
}

// Asks the device that TextOut draws with, so measured and drawn text use the same fonts.
int QJ_QtDevice::TextWidth(const char *text, std::size_t length)
{
    return drawing_->TextWidth(text, length);
}
