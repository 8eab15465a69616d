// The Qt device's drawing through QPainter's own primitives, for every paint device the cairo
// device cannot draw on exactly: widgets whose backing store is no such image, printers, PDF
// writers, pictures and images of other formats.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/curve_clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/line_device.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/line_run.h"
#include "qj_divo/device/pixel_box.h"
#include "qj_divo/device/qt_device.h"

class QPainter;

// Draws with the painter the geometry the cairo device draws: lines of width 1 as the filled
// rectangle of the line (half a pixel either side, ends included), wider lines with QPen's round
// ends and joins, figures filled by the even-odd rule, hatches as an 8 x 8 brush tile, text with
// Qt's fonts. Boxes of whole pixels in one colour are gathered and handed to drawRects together.
class QJ_QtPainterDevice : public QJ_LineDevice<QJ_QtPainterDevice> {
public:
    static constexpr int maxPenWidth = QJ_QtDevice::maxPenWidth;
    static constexpr int maxFontHeight = QJ_QtDevice::maxFontHeight;
    static constexpr std::size_t maxTextLength = QJ_QtDevice::maxTextLength;
    static constexpr int boxBatchSize = QJ_QtDevice::boxBatchSize;
    // The largest side of an image handed to QPainter.
    static constexpr int maxImageSide = 32767;

    // A null painter draws nothing and measures text on an image.
    QJ_QtPainterDevice(QPainter *painter, QJ_QtAntialias antialias);
    ~QJ_QtPainterDevice() override;

    void SetPixel(int x, int y, unsigned long color) override;
    void Polygon(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    // Nearest neighbour over the visible destination (QJ_QtDevice: "Images").
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
    int TextHeight() override;
    int TextWidth(const char *text, std::size_t length) override;
    void Flush() override;
    void PolylineTo(const loc *points, int count) override;
    bool ObservesCalls() const override { return false; }

    void SetAntialias(QJ_QtAntialias antialias);
    // Draws what is batched, forgets the painter state the device set, and reads the visible
    // area again.
    void Resynchronize();

protected:
    // The selections in their normal form: widths and heights clamped, unknown styles solid.
    void PenChanged(const QJ_Pen &previous) override;
    void BrushChanged() override;
    void FontChanged(const QJ_Font &previous) override;

private:
    friend class QJ_LineDevice<QJ_QtPainterDevice>;

    bool Drawing() const { return painter_ != nullptr; }
    bool Aliased() const { return antialias_ == QJ_QtAntialias::None; }
    // The base's Polyline: through QPainter each line of a chain is drawn on its own.
    bool StrokeChain(loc, const loc *, int) { return false; }
    void ReadVisibleArea();
    void ApplyHints();

    // Batches of whole-pixel boxes.
    void AddBox(const QJ_PixelBox &box, unsigned long color);
    void FlushBoxes();
    void FlushAll();

    // Lines.
    // A LineTo of a one-pixel solid pen that continues the run only widens its box.
    bool ContinueRun(loc from, loc to) { return fastLines_ && run_.Extend(from, to); }
    void AddLine(loc from, loc to);
    void EndRun();
    void EndRun(unsigned long color);
    void AddSegment(loc from, loc to);
    void StrokeThin(QJ_PointD a, QJ_PointD b, double dashOffset);
    void StrokePiece(QJ_PointD a, QJ_PointD b, QJ_PointD normal);
    void StrokeWide(QJ_PointD a, QJ_PointD b, double dashOffset);
    void ApplyQtPen(double dashOffset);

    // Figures.
    bool DrawRectangle(const loc *points, int count);
    void AddPolygonContour(const loc *points, int count, double offset);
    void FillFigure();
    void OutlinePolygon(const loc *points, int count);

    // Curves, as pieces of a path cut to the area around the visible one (QJ_ClipBezierChain).
    void StrokePieces();

    // Text.
    void RebuildFont();
    bool PrepareText(const char *text, std::size_t length);

    QPainter *painter_;
    QJ_QtAntialias antialias_;
    QJ_ClipBox visible_;
    QJ_ClipBox geometry_;
    QJ_PixelBox visiblePixels_;

    double metricScale_ = 1;  // from the metrics' size to the font's
    double ascent_ = 0;
    double descent_ = 0;

    bool fastLines_ = true;  // one-pixel solid lines: they make runs
    QJ_LineRun run_;
    unsigned long boxColor_ = 0;
    std::vector<QRect> boxes_;

    QFont qtFont_;
    std::optional<QFontMetricsF> metrics_;

    // The figure being filled, its contours cut to the area around the visible one.
    std::vector<QJ_PointD> clipped_;
    std::vector<QJ_PointD> clipScratch_;
    std::vector<QJ_PointD> figure_;
    std::vector<int> figureCounts_;
    std::vector<QJ_PathPiece> pieces_;
    QImage hatchTiles_[6];
    unsigned long hatchInks_[6] = {};

    std::string utf8_;
};
