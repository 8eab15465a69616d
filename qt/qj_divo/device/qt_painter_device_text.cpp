// The Qt device through QPainter: fonts, text placement and measuring.
#include <QPainter>
#include <QString>
#include <cmath>

#include "qj_divo/device/device_text.h"
#include "qj_divo/device/qt_color.h"
#include "qj_divo/device/qt_painter_device.h"
#include "qj_divo/device/text_placement.h"

namespace {

// The pixel size fonts are measured at.
constexpr double probeSize = 1024;

// The paint device fonts are sized and measured for when the device has no painter.
const QPaintDevice &ReferenceDevice()
{
    static const QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace

void QJ_QtPainterDevice::FontChanged(const QJ_Font &previous)
{
    const QJ_Font normal = QJ_NormalFont(SelectedFont(), maxFontHeight);
    KeepFont(normal);
    if (!QJ_SameFace(normal, previous)) {
        RebuildFont();
    }
}

void QJ_QtPainterDevice::RebuildFont()
{
    QFont font(QString::fromUtf8(QJ_FaceUtf8(SelectedFont(), utf8_)));
    font.setWeight(QJ_IsBold(SelectedFont().weight) ? QFont::Bold : QFont::Normal);
    // Outlines hinted vertically only, so that advances scale linearly as the cairo device's do.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(Aliased() ? QFont::NoAntialias : QFont::PreferAntialias);
    const QPaintDevice *device = Drawing() ? painter_->device() : &ReferenceDevice();
    const double pointsPerPixel = 72.0 / device->logicalDpiY();
    // Metrics are measured on a large size, where Qt's rounding of them to whole pixels does not
    // count, and scaled linearly, as the cairo device's unhinted metrics are.
    font.setPointSizeF(probeSize * pointsPerPixel);
    metrics_.emplace(font, device);
    const double cell = metrics_->ascent() + metrics_->descent();
    const double em = cell > 0 ? probeSize * SelectedFont().height / cell : SelectedFont().height;
    metricScale_ = em / probeSize;
    ascent_ = metrics_->ascent() * metricScale_;
    descent_ = metrics_->descent() * metricScale_;
    font.setPointSizeF(em * pointsPerPixel);
    qtFont_ = font;
}

bool QJ_QtPainterDevice::PrepareText(const char *text, std::size_t length)
{
    return QJ_PrepareText(text, length, maxTextLength, utf8_);
}

void QJ_QtPainterDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    if (!Drawing() || !PrepareText(text, length)) {
        return;
    }
    const QString string = QString::fromUtf8(utf8_.data(), static_cast<qsizetype>(utf8_.size()));
    const double advance = metrics_->horizontalAdvance(string) * metricScale_;
    const double ascent = ascent_;
    const double descent = descent_;

    const bool horizontal = SelectedFont().horizontal != 0;
    const QJ_TextPlacement placement =
        QJ_PlaceText(x, y, TextJustifyAlong(), TextJustifyAcross(), horizontal, advance, ascent, descent, visible_);
    if (!placement.seen) {
        return;
    }
    const double originX = placement.originX;
    const double originY = placement.originY;

    FlushAll();
    painter_->setPen(QJ_QtColor(PenInk()));
    painter_->setFont(qtFont_);
    if (horizontal) {
        painter_->drawText(QPointF(originX, originY), string);
        return;
    }
    // A quarter turn counter-clockwise about the origin: the text reads bottom to top.
    painter_->save();
    painter_->translate(originX, originY);
    painter_->rotate(-90);
    painter_->drawText(QPointF(0, 0), string);
    painter_->restore();
}

int QJ_QtPainterDevice::TextHeight()
{
    return static_cast<int>(std::lround(ascent_ + descent_));
}

int QJ_QtPainterDevice::TextWidth(const char *text, std::size_t length)
{
    if (!PrepareText(text, length)) {
        return 0;
    }
    const QString string = QString::fromUtf8(utf8_.data(), static_cast<qsizetype>(utf8_.size()));
    return static_cast<int>(std::lround(metrics_->horizontalAdvance(string) * metricScale_));
}
