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

// Draws with a QPainter the application owns and has begun on its paint device; the painter must
// outlive the device, and a null painter, or one that is not active, gives a device that draws
// nothing (it still measures text). A QGuiApplication must exist (Qt's fonts need it).
//
// The meaning of every call is the cairo device's (qj_divo/device/cairo_device.h): pixel (x, y) is
// the square [x, x + 1) x [y, y + 1) of the painter's user coordinates; a line of width 1 covers
// both end pixels; widths are clamped to 1 to maxPenWidth, and wider lines have round ends and
// joins; pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, others solid, with
// a dash 6 widths long, a dot 1, followed by gaps of 3 (style 1) or 2, each segment starting its
// pattern anew; figures filled by the even-odd rule (to the centre line of a visible outline, to
// the vertices' pixel corners with the null pen), then outlined; hatch styles 0 to 5 as one-pixel
// lines 8 pixels apart aligned to user pixel (0, 0), leaving the rest unpainted; Bézier chains of
// floor((count - 1) / 3) curves; text in the pen colour, sized so that ascent plus descent is the
// requested height, bold from weight 700, vertical text turned to read bottom to top, placed by the
// nine justifications of the text cell; bytes that are not valid UTF-8 read as Latin-1; pens and
// brushes below QJ_ALPHA_OPAQUE laid over what is there (text and pixels in the pen's opacity;
// through QPainter a translucent chain is laid a segment at a time, twice where segments meet).
//
// Two ways of drawing. The device picks one when it is made and on Resynchronize (ThroughCairo
// tells which), from the painter's state:
//
// Through the cairo device, when the painter paints with Qt's raster engine into a QImage (the
// image itself, or a widget's backing store) of format RGB32, ARGB32_Premultiplied or RGB16, in the
// SourceOver composition mode at full opacity, translated by whole pixels only, and clipped (if at
// all) to whole pixels: a rectangle or region, or a path whose edges run along pixel rows and
// columns. A QJ_CairoDevice then draws on a cairo image surface made over the image's own pixels,
// clipped to the image, the system clip (for a widget, the part of its backing store it paints) and
// the painter's clip: every pixel, aliased or antialiased, text included, is the one the cairo
// device paints on a cairo image of that format, and text is laid out, measured and drawn by Pango
// with the faces fontconfig picks ("Courier New" gives Liberation Mono). Antialiased drawing takes
// this way too: it is then the cairo device's picture, its text measured as the aliased one is, and
// on the benchmark's charts it is faster than QPainter's antialiasing of the same geometry on that
// image but for the two smallest line charts (0.1 to 0.2 ms slower).
//
// Through QPainter everywhere else: widgets whose backing store is no such image, QPrinter,
// QPdfWriter, QPicture, images of other formats (RGB888, ARGB32 not premultiplied, ...), and
// painters that are scaled, turned, translated between pixels, clipped between pixels, half
// transparent or composing otherwise. The device hands QPainter the same geometry as the cairo
// device gives cairo (lines of width 1 as the filled rectangle of the line, wider lines to QPen
// with round caps and joins, figures as even-odd paths, hatches as an 8 x 8 brush tile, boxes of
// whole pixels to drawRects) and QPainter renders it. Aliased, QPainter samples pixel centres as
// cairo does but breaks ties on the edges of slanted lines and figures otherwise, so a few pixels
// along those edges differ from the cairo device's (lines and fills along pixel rows and columns
// are the same whole pixels); one-pixel curves follow the steps of Qt's own stroker, and dashed
// curves take their dashes from Qt's measure of the curve's length, so their dashes drift from the
// cairo device's along the curve. Antialiased, QPainter's coverage differs a little from cairo's.
// Text is drawn by Qt's fonts (the face picked by Qt's font matching) and measured with
// QFontMetricsF, aliased with the NoAntialias strategy; its ink lies within about 2 pixels of the
// cairo device's.
//
// Images (DrawImage), nearest neighbour over the visible part of the destination only. Through
// cairo, the cairo device's. Through QPainter, on raster paint devices (images, widgets' backing
// stores), the visible destination's user pixels are filled from the source by QJ_NearestSource
// into a QImage that the painter draws one image pixel a user pixel: the pixels of the cairo
// device, each a block of device pixels under a scale by a whole number. On the other paint
// devices (printers, PDF writers, pictures) the source pixels the visible destination shows (no
// more than it has user pixels, scaled to them by the same rule otherwise) become one QImage that
// QPainter scales into place without smoothing, so a PDF embeds one image.
//
// Bad input. Every int coordinate is accepted, on either way: geometry is clipped to the visible
// area enlarged by a margin wider than any pen before cairo or Qt sees it, so what lies on the
// device is drawn as the exact figure would be and nothing else appears; a line clipped at its
// start keeps its dash phase. Null arrays, counts of 0 or less, null texts and lengths of 0 draw
// nothing; texts are read to length bytes, a zero byte, or maxTextLength bytes.
//
// Speed. Pens and brushes selected again unchanged cost a compare. Through cairo, the cairo
// device's line runs, direct writes and batches apply. Through QPainter, one-pixel solid lines
// continuing each other along one pixel row or column become one rectangle (QJ_LineRun), and boxes
// of one colour are gathered and handed to QPainter together, up to boxBatchSize, when anything
// else is drawn, when the colour changes, and on Flush (and when the device is destroyed).
//
// The painter. Through QPainter the device sets the painter's pen, brush, font and render hints;
// through cairo it leaves the painter alone and draws into the image's memory itself. An
// application that draws with the painter itself between calls of the device, or changes its
// transformation, clip, opacity or composition mode, calls Flush before (the device's drawing is
// then all in the pixels) and Resynchronize after (the device reads the painter again and tells
// cairo that the pixels have changed). A device whose way of drawing changes on Resynchronize keeps
// its pen, brush, font, justification and position; text measured before may measure otherwise
// after.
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
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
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

protected:
    // The selections are kept here and handed on to the device that draws.
    void PenChanged(const QJ_Pen &previous) override;
    void BrushChanged() override;
    void FontChanged(const QJ_Font &previous) override;
    void TextJustifyChanged() override;

private:
    // Picks the way of drawing for the painter's state; a device newly picked is given the
    // selections and the position.
    void Bind();

    QPainter *painter_;
    QJ_QtAntialias antialias_;

    // The devices that draw, kept out of this header; drawing_ is the one in use.
    std::unique_ptr<QJ_QtDeviceParts> parts_;
    QJ_DeviceContext *drawing_ = nullptr;
};
