// A device context that draws with a QPainter: charts on a QWidget, a QImage, a QPdfWriter or a
// QPrinter.
#pragma once

#include <cstddef>
#include <memory>

#include "qj_divo/device/device_context.h"

class QPainter;
struct QJ_QtDeviceParts;

// How the Qt device renders edges.
enum class QJ_QtAntialias {
    // Aliased: every pixel is either left alone or painted in the full colour, for lines, fills
    // and text alike.
    None,
    // Antialiased: smooth slanted lines, fills and text. Lines and fill edges along pixel rows
    // and columns stay crisp.
    Default,
};

// HEADER COMMENT
class QJ_QtDevice : public QJ_DeviceContext {
public:
    static constexpr int maxPenWidth = 4096;
    static constexpr int maxFontHeight = 2048;
    static constexpr std::size_t maxTextLength = 4096;
    static constexpr int boxBatchSize = 4096;

    explicit QJ_QtDevice(QPainter *painter, QJ_QtAntialias antialias = QJ_QtAntialias::None);
    // Draws what is batched; the painter stays the application's.
    ~QJ_QtDevice() override;

    void SetPixel(int x, int y, unsigned long color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const loc *points, int count) override;
    void Polygon(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    loc CurrentPosition() const override;
    void SelectPen(const QJ_Pen &pen) override;
    void SelectBrush(const QJ_Brush &brush) override;
    void SelectFont(const QJ_Font &font) override;
    void SetTextJustify(int along, int across) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    int TextHeight() override;
    int TextWidth(const char *text, std::size_t length) override;
    void Flush() override;
    // The lines through the points, as LineTo one by one would draw them; runs along a pixel
    // column or row are widened in one pass.
    void PolylineTo(const loc *points, int count) override;
    // The device only draws: callers may leave out selections and moves that change nothing.
    bool ObservesCalls() const override { return false; }

    void SetAntialias(QJ_QtAntialias antialias);
    QJ_QtAntialias Antialias() const { return antialias_; }
    // Draws what is batched, forgets the painter state the device set, and reads the painter's
    // state again: the paint device, transformation, clip, composition mode and opacity, and so
    // whether the device draws through cairo or through QPainter.
    void Resynchronize();
    QPainter *Painter() const { return painter_; }
    // True when the device draws through the cairo device on the painter's image.
    bool ThroughCairo() const;

private:
    // Picks the way of drawing for the painter's state; a device newly picked is given the
    // selections and the position.
    void Bind();

    QPainter *painter_;
    QJ_QtAntialias antialias_;
    QJ_Pen pen_;
    QJ_Brush brush_;
    QJ_Font font_;
    int along_ = QJ_TEXT_START;
    int across_ = QJ_TEXT_TOP;

    // The devices that draw, kept out of this header; drawing_ is the one in use.
    std::unique_ptr<QJ_QtDeviceParts> parts_;
    QJ_DeviceContext *drawing_ = nullptr;
};
