// The Qt device through QPainter: fonts, text placement and measuring.
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qj_divo/device/qt_color.h"
#include "qj_divo/device/qt_painter_device.h"
#include "qj_divo/device/text_placement.h"
#include "qj_divo/device/text_utf8.h"

namespace {

constexpr const char *defaultFace = "Courier New";

std::size_t FaceLength(const char *face, std::size_t capacity)
{
    return static_cast<std::size_t>(std::find(face, face + capacity, '\0') - face);
}

bool IsBold(int weight)
{
    return weight >= 700;
}

// The pixel size fonts are measured at.
constexpr double probeSize = 1024;

// The paint device fonts are sized and measured for when the device has no painter.
const QPaintDevice &ReferenceDevice()
{
    static const QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace

void QJ_QtPainterDevice::SelectFont(const QJ_Font &font)
{
    QJ_Font normal;
    const std::size_t faceLength = FaceLength(font.face, QJ_Font::faceCapacity - 1);
    std::memcpy(normal.face, font.face, faceLength);
    normal.face[faceLength] = '\0';
    normal.height = std::clamp(font.height, 1, maxFontHeight);
    normal.weight = font.weight;
    normal.horizontal = font.horizontal != 0 ? 1 : 0;
    const bool sameFace = std::strcmp(normal.face, font_.face) == 0 && normal.height == font_.height &&
                          IsBold(normal.weight) == IsBold(font_.weight);
    font_ = normal;
    if (!sameFace) {
        RebuildFont();
    }
}

void QJ_QtPainterDevice::RebuildFont()
{
    QJ_ToValidUtf8(font_.face, FaceLength(font_.face, QJ_Font::faceCapacity), utf8_);
    QFont font(QString::fromUtf8(utf8_.empty() ? defaultFace : utf8_.c_str()));
    font.setWeight(IsBold(font_.weight) ? QFont::Bold : QFont::Normal);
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
    const double em = cell > 0 ? probeSize * font_.height / cell : font_.height;
    metricScale_ = em / probeSize;
    ascent_ = metrics_->ascent() * metricScale_;
    descent_ = metrics_->descent() * metricScale_;
    font.setPointSizeF(em * pointsPerPixel);
    qtFont_ = font;
}

void QJ_QtPainterDevice::SetTextJustify(int along, int across)
{
    along_ = QJ_NormalAlong(along);
    across_ = QJ_NormalAcross(across);
}

bool QJ_QtPainterDevice::PrepareText(const char *text, std::size_t length)
{
    if (text == nullptr || length == 0) {
        return false;
    }
    QJ_ToValidUtf8(text, std::min(length, maxTextLength), utf8_);
    return !utf8_.empty();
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

    const bool horizontal = font_.horizontal != 0;
    const QJ_TextPlacement placement =
        QJ_PlaceText(x, y, along_, across_, horizontal, advance, ascent, descent, visible_);
    if (!placement.seen) {
        return;
    }
    const double originX = placement.originX;
    const double originY = placement.originY;

    FlushAll();
    painter_->setPen(QJ_QtColor(pen_.color));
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
