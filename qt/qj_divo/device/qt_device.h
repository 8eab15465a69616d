// A device context that draws with a QPainter: charts on a QWidget, a QImage, a QPdfWriter or a
// QPrinter.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/line_run.h"
#include "qj_divo/device/pixel_box.h"

class QPainter;
struct QJ_PixelSpan;
struct QJ_QtDeviceParts;

// How the Qt device renders edges.
enum class QJ_QtAntialias {
    // Aliased: every pixel is either left alone or painted in the full colour, for lines, fills
    // and text alike; lines and fills paint exactly the pixels the cairo device paints aliased.
    None,
    // Antialiased: smooth slanted lines, fills and text. Lines and fill edges along pixel rows
    // and columns stay crisp.
    Default,
};

// Draws with a QPainter the application owns and has begun on its paint device; the painter
// must outlive the device, and a null painter, or one that is not active, gives a device that
// draws nothing (it still measures text). A QGuiApplication must exist (Qt's fonts need it).
//
// The meaning of every call is the cairo device's (qj_divo/device/cairo_device.h), pixel by
// pixel: pixel (x, y) is the square [x, x + 1) x [y, y + 1) of the painter's user coordinates;
// a line of width 1 covers both end pixels; widths are clamped to 1 to maxPenWidth, and wider
// lines have round ends and joins; pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4
// dash-dot-dot, 5 none, others solid, with a dash 6 widths long, a dot 1, followed by gaps of 3
// (style 1) or 2, each segment starting its pattern anew; figures filled by the even-odd rule
// (to the centre line of a visible outline, to the vertices' pixel corners with the null pen),
// then outlined; hatch styles 0 to 5 as one-pixel lines 8 pixels apart aligned to device pixel
// (0, 0), leaving the rest unpainted; Bézier chains of floor((count - 1) / 3) curves; text in
// the pen colour, the font picked by Qt's font matching (through fontconfig "Courier New" gives
// Liberation Mono), sized so that ascent plus descent is the requested height, bold from weight
// 700, vertical text turned to read bottom to top, placed by the nine justifications of the
// text cell, measured with QFontMetricsF; bytes that are not valid UTF-8 read as Latin-1.
//
// Aliased rendering. Solid lines of width 1, fills and hatches are turned into runs of whole
// pixels by the sampling rule of cairo's aliased rasteriser (QJ_SpanRasterizer) and painted as
// rectangles, so they agree with the cairo device pixel for pixel. Dashed lines, wider lines and
// curves of every pen are outlined as the cairo device's strokes are (QJ_StrokeOutline: the same
// pen polygon for round ends and joins, the same flattening of curves, dashes stroked one by one)
// and the outline filled by the same rule, so they agree pixel for pixel too (dashed curves with
// rare exceptions of a single pixel); figures reaching beyond the visible area are cut at its
// border as cairo cuts them. Antialiased rendering hands
// lines, figures and curves to QPainter as geometry, except lines of width 1 along rows and
// columns, which are whole pixels either way.
//
// Bad input. Every int coordinate is accepted: geometry is clipped to the visible area (the
// paint device's rectangle, and the painter's clip, in user coordinates) enlarged by a margin
// wider than any pen before Qt sees it, so what lies on the device is drawn as the exact figure
// would be and nothing else appears; a line clipped at its start keeps its dash phase. Null
// arrays, counts of 0 or less, null texts and lengths of 0 draw nothing; texts are read to
// length bytes, a zero byte, or maxTextLength bytes.
//
// Speed. Pens and brushes selected again unchanged cost a compare. One-pixel solid lines
// continuing each other along one pixel row or column become one rectangle (QJ_LineRun): a
// series denser than the pixels costs one rectangle per pixel column plus the slanted lines
// between. Rectangles, pixels and pixel runs are boxes of whole pixels in one opaque colour:
// where the painter paints into a QImage in whole pixels (QJ_QtRaster: an image, or a widget's
// backing store) they are written into the image directly, in the order they come; elsewhere
// boxes of one colour are gathered and handed to QPainter together, up to boxBatchSize, when
// anything else is drawn, when the colour changes, and on Flush (and when the device is
// destroyed).
//
// The painter. The device sets the painter's pen, brush, font and render hints. An application
// that draws with the painter itself between calls of the device calls Flush before and
// Resynchronize after; the transformation must keep user pixels whole pixels (a translation by
// whole pixels) for the aliased promise to hold.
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
    // Draws what is batched, forgets the painter state the device set, and reads the visible
    // area again.
    void Resynchronize();
    QPainter *Painter() const { return painter_; }

private:
    bool Drawing() const { return painter_ != nullptr; }
    bool Aliased() const { return antialias_ == QJ_QtAntialias::None; }
    bool PenVisible() const { return pen_.style != QJ_PEN_NULL; }
    double LineOffset() const { return QJ_LineOffset(pen_); }
    void ReadVisibleArea();
    void ApplyHints();

    // Batches of whole-pixel boxes.
    void AddBox(const QJ_PixelBox &box, unsigned long color);
    void AddSpans(const std::vector<QJ_PixelSpan> &spans, unsigned long color);
    void FlushBoxes();
    void FlushAll();

    // Lines.
    void ChangePen(const QJ_Pen &pen);
    void AddLine(loc from, loc to);
    void EndRun();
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

    // Curves, as pieces of a path cut to the area around the visible one.
    void AddCubic(const QJ_PointD (&p)[4], int depth, bool &open);
    void AddClippedChord(QJ_PointD a, QJ_PointD b, bool &open);
    void StrokePieces();
    QJ_ClipBox DashGeometry() const;

    // Text.
    void RebuildFont();
    bool PrepareText(const char *text, std::size_t length);

    QPainter *painter_;
    QJ_QtAntialias antialias_;
    QJ_ClipBox visible_;
    QJ_ClipBox geometry_;
    QJ_PixelBox visiblePixels_;

    loc position_;
    QJ_Pen pen_;
    QJ_Brush brush_;
    QJ_Font font_;
    int along_ = QJ_TEXT_START;
    int across_ = QJ_TEXT_TOP;
    double metricScale_ = 1;  // from the metrics' size to the font's
    double ascent_ = 0;
    double descent_ = 0;

    bool fastLines_ = true;  // one-pixel solid lines: they make runs
    QJ_LineRun run_;
    unsigned long boxColor_ = 0;

    // The Qt objects, the rasteriser and the buffers, kept out of this header.
    std::unique_ptr<QJ_QtDeviceParts> parts_;
};
