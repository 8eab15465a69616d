// A device context that draws on a cairo context: PNG, SVG and PDF files, print, or a window.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/line_device.h"
#include "qj_divo/device/line_geometry.h"

// How the cairo device renders edges.
enum class QJ_Antialias {
    // Aliased: every pixel is either left alone or painted in the full colour, for lines, fills
    // and text alike. The output is pixel-exact and the same on every run.
    None,
    // cairo's default antialiasing: smooth edges for slanted lines, curves and text. Lines and
    // fill edges along pixel rows and columns stay crisp, since they fall on pixel boundaries.
    Default,
};

// How the cairo device hands the drawing to cairo (see "Speed" and "Rendering" below).
enum class QJ_CairoRendering {
    Fast,
    Reference,
};

// Draws on a cairo context given by the application. The device keeps a reference to the
// context (cairo_reference) for its life, so the application may drop its own reference
// whenever it likes; a null context gives a device that draws nothing.
//
// Pixels. A device coordinate is a cairo user coordinate; pixel (x, y) is the square
// [x, x + 1) x [y, y + 1). SetPixel fills exactly that square.
//
// Lines (LineTo, Polyline, outlines, PolyBezier). A line of odd width runs through the centres
// of its pixels, one of even width through their top-left corners, so lines along rows and
// columns cover whole pixels: a horizontal line of width w at row y covers rows y - w/2 to
// y + (w - 1)/2. A line of width 1 covers both of its end pixels (unlike GDI, LineTo paints
// its end point): a line looks the same whichever way it is drawn, outlines close without a
// gap, and a line from a point to itself is that one pixel. Wider lines have round ends, so
// consecutive segments join smoothly. Widths of 0 or less are 1, widths above maxPenWidth are
// maxPenWidth. Pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none (draws
// nothing), any other code solid. In multiples of the width, a dash is 6 long and a dot 1; a
// dash is followed by a gap of 3 in style 1 and 2 otherwise, a dot by a gap of 2. Every line
// segment starts its pattern anew at its first pixel; a Bézier chain runs its pattern along
// the whole chain.
//
// Figures (Polygon, PolyPolygon). The figure is filled with the brush by the even-odd rule
// (so the inner polygons of a PolyPolygon cut holes) and then every edge, the closing one
// included, is drawn with the pen. With a visible pen the fill runs to the centre line of the
// outline; with the null pen the vertices are pixel corners and the fill covers the pixels
// inside them, so a rectangle with corners (l, t) and (r, b) fills columns l to r - 1 and rows
// t to b - 1, as GDI does. Brush style -1 is solid, any code outside -1 to 5 too. Styles 0 to 5
// are hatches: lines one pixel wide in the brush colour, 8 pixels apart and aligned to device
// pixel (0, 0), with the rest of the figure left unpainted: 0 horizontal (rows y % 8 == 0),
// 1 vertical (columns x % 8 == 0), 2 forward diagonal "\" (x - y a multiple of 8), 3 backward
// diagonal "/" (x + y + 1 a multiple of 8), 4 cross (0 and 1), 5 diagonal cross (2 and 3). On
// raster surfaces a repeating tile paints exactly those pixels; on PDF, SVG, PostScript and
// recording surfaces they are vector lines clipped to the figure. A polygon of fewer than three
// points is only its outline. Colours are COLORREFs (0x00BBGGRR); only the low 24 bits count.
//
// Opacity. Pens and brushes below QJ_ALPHA_OPAQUE lay their colour over what is there (cairo's
// source-over, straight into SVG and PDF as an opacity); text and pixels take the pen's. A
// translucent solid chain (Polyline, PolylineTo, a figure's outline) is one stroke, its segments
// joined as the pen joins them (mitres for one pixel, round joins wider), so the colour is laid
// once where they meet; LineTo calls one by one, dashed lines and chains reaching far beyond the
// surface are stroked a segment at a time, laying it twice on shared end pixels. A translucent
// figure's fill shows through its outline. Opaque drawing is what it was without the opacity.
//
// Curves. PolyBezier draws floor((count - 1) / 3) cubic curves from points[0], each ending
// where the next starts; fewer than four points draw nothing. Curves are outlines, not filled.
//
// Text. SelectFont picks the face through fontconfig (cairo_font.h); the height is the pixel
// height of the text cell (ascent plus descent), clamped to 1 to maxFontHeight; weight 700 or
// more is bold; horizontal 0 turns the text a quarter turn to read bottom to top. TextOut draws
// in the pen colour, whatever the pen style. The justification places the text cell (advance
// width by ascent plus descent) at pixel (x, y): along the writing direction 0 puts the cell's
// first pixel on the point, 1 centres the cell on the pixel, 2 puts its last pixel on the point;
// across it 3 puts the cell's top (ascender side) on the point, 4 centres it, 5 puts its bottom
// (descender side) on it. For vertical text "along" runs upward (0: the text starts at row y and
// rises) and the top of the cell faces left. Codes outside 0 to 2 act as 0, outside 3 to 5 as 3.
// Texts are read up to length bytes, stopping at a zero byte, and at most maxTextLength bytes;
// bytes that are not valid UTF-8 stand for Latin-1 characters. TextHeight is the cell height;
// TextWidth the advance width, rounded to whole pixels. Text is one line shaped and laid out by
// Pango (cairo_font.h): characters the face lacks come from fallback faces (CJK, Arabic,
// Devanagari...), Arabic and Indic scripts are shaped, right-to-left runs read right to left
// (the paragraph's direction is that of its first letter), and a newline is shown, not broken.
// The justification places the cell whatever the script inside: code 0 is its left end (its
// bottom when vertical), also for right-to-left text. The advance that measures and places a
// text is the one of the layout that draws it.
//
// Bad input. Every int coordinate is safe: before geometry reaches cairo (whose fixed-point
// range is far smaller than an int's) it is clipped to the visible area enlarged by a margin
// wider than any pen, so what lies on the surface is drawn as the exact figure would be and
// nothing else appears. A line clipped at its start keeps its dash phase; text and pixels
// that fall outside the visible area are skipped. The one approximation: a dashed Bézier chain
// that leaves the margin and comes back restarts its pattern there.
//
// Speed. Pen, brush, font and line settings are given to cairo only when they change
// (QJ_CairoContextState), and pens and brushes selected again unchanged cost nothing. Line runs,
// direct writes into an image and batches (QJ_CairoFastPath, where they are described) paint the
// same pixels as drawing each call on its own; among them one-pixel dashed and dotted lines along
// rows and columns, painted over their visible pixels only. Other dashed lines are stroked by
// cairo cut at the pen's reach beyond the visible area (keeping their phase), so that no dash is
// stroked out of sight. Chains handed over at once (PolylineTo) in a solid pen wider than one
// pixel are stroked a pixel column at a time, in at most four pieces (QJ_CairoJoinedLines):
// aliased, exactly the pixels of their segments; antialiased, the same pixels touched, only the
// soft edges the inner segments of a column add to each other left out. Other lines are stroked
// a segment at a time: where slanted lines of one cairo path cross, cairo's aliased rasteriser
// paints pixels that neither line covers on its own. Nothing is allocated per call once the
// internal buffers have grown to the largest figure and text, and nothing is kept per point of a
// series.
//
// Images (DrawImage). Drawn over the visible part of the destination only, nearest neighbour,
// each pixel opaque. On image surfaces whose user pixels are whole device pixels (no scale, a
// whole-pixel translation) the visible destination pixels are filled from the source by
// QJ_NearestSource into an image of their own, painted once: the pixels the device context's
// default paints, at a cost that follows the visible pixels. SVG has no way to tell its viewers to
// take the nearest pixel (they smooth an enlarged image), so on SVG surfaces the image is made
// the same way, at the visible destination's user pixels (when neither side has more than
// maxSvgImageSide), and embedded as one image. Elsewhere (PDF, PostScript and recording surfaces,
// scaled or turned contexts, and the reference rendering) the source pixels the visible
// destination shows become one cairo image, placed over the destination with cairo's nearest
// filter (CAIRO_FILTER_NEAREST), so PDF embeds one image (marked not to be smoothed). On image
// surfaces cairo's filter gives the rule's pixels but for centres exactly on an edge between
// source pixels at scales its 16.16 fixed point does not hold exactly (2/3, say), which it may
// give to either pixel. Along a side where the image has more pixels across the visible
// destination than it has user pixels, or (on image surfaces, where the fixed point would place
// the edges of a far enlarged image pixels off) a source pixel spans more than
// QJ_IMAGE_MAX_ENLARGEMENT user pixels, the image is first scaled to the user pixels by the rule
// (QJ_ImageAxisOf): no output holds more pixels than its destination shows. At most maxImageSide
// pixels a side are handed to cairo (cairo's own limit), scaled to it by the same rule.
//
// Rendering. QJ_CairoRendering::Reference draws every call on its own the moment it comes,
// every line segment and pixel with its own cairo stroke or fill, through cairo only: the plain
// way of drawing, which the tests compare the fast one (QJ_CairoRendering::Fast, the default) with.
//
// The cairo context. The device sets the context's source, line settings, fill rule,
// antialiasing, font and path, and takes the visible area from its clip extents and
// transformation when it is made. An application that draws on the context or its surface
// itself, changes the context's transformation, clip, operator or group, or finishes the
// surface, between calls of the device calls Flush before and Resynchronize after. Where a
// user pixel is not a whole number of device pixels (a fractional translation or scale), the
// lines of a run overlap at their ends, and there the run paints an antialiased edge once where
// its lines painted it once each; aliased pixels stay the same.
struct QJ_CairoDeviceParts;
struct QJ_PointD;

class QJ_CairoDevice : public QJ_LineDevice<QJ_CairoDevice> {
public:
    static constexpr int maxPenWidth = 4096;
    static constexpr int maxFontHeight = 2048;
    static constexpr std::size_t maxTextLength = 4096;
    // The largest side of an image handed to cairo (the largest cairo image surface).
    static constexpr int maxImageSide = 32767;
    // The largest side of an image an SVG holds at its destination's pixels.
    static constexpr int maxSvgImageSide = 2048;
    // Lines of one pen, and boxes of one colour, gathered into one cairo path at most.
    static constexpr int lineBatchSize = 2048;
    static constexpr int pixelBatchSize = 4096;

    explicit QJ_CairoDevice(cairo_t *context, QJ_Antialias antialias = QJ_Antialias::None,
                            QJ_CairoRendering rendering = QJ_CairoRendering::Fast);
    // Draws what is batched, then releases the context.
    ~QJ_CairoDevice() override;

    void SetPixel(int x, int y, unsigned long color) override;
    void Polygon(const loc *points, int count) override;
    void PolyPolygon(const loc *points, const int *pointCounts, int polygonCount) override;
    void PolyBezier(const loc *points, int count) override;
    void TextOut(int x, int y, const char *text, std::size_t length) override;
    void DrawImage(int left, int top, int width, int height, const QJ_ImageView &image) override;
    int TextHeight() override;
    int TextWidth(const char *text, std::size_t length) override;
    void Flush() override;
    // The same lines as the LineTo calls; one-pixel solid chains are reduced to one span per pixel
    // row or column in a tight loop (QJ_LineRun::ExtendChain), wider solid ones to a few pieces per
    // pixel column (QJ_CairoJoinedLines).
    void PolylineTo(const loc *points, int count) override;
    // False: the device only draws.
    bool ObservesCalls() const override { return false; }

    void SetAntialias(QJ_Antialias antialias);
    QJ_Antialias Antialias() const { return antialias_; }
    QJ_CairoRendering Rendering() const { return rendering_; }
    // Draws what is batched, forgets what the device has set on the context, and reads the
    // visible area again.
    void Resynchronize();
    cairo_t *Context() const { return context_; }

protected:
    // The selections in their normal form: widths and heights clamped, unknown styles solid.
    void PenChanged(const QJ_Pen &previous) override;
    void BrushChanged() override;
    void FontChanged(const QJ_Font &previous) override;

private:
    friend class QJ_LineDevice<QJ_CairoDevice>;

    void ReadVisibleArea();

    // Lines.
    // A LineTo that continues the fast path's run of one-pixel lines only widens it.
    bool ContinueRun(loc from, loc to);
    // A line of the current pen: taken by the fast path, or a segment of its own.
    void AddLine(loc from, loc to);
    void AddSegment(loc from, loc to);
    void StrokeAlone(QJ_PointD start, QJ_PointD end, double dashOffset);
    // The base's Polyline: a chain in a translucent solid pen as one stroke (StrokeTranslucentChain).
    bool StrokeChain(loc first, const loc *points, int count)
    {
        return StrokeTranslucentChain(first, points, count, false);
    }
    // A chain from first through the points in a translucent solid pen, closed back to first when
    // closed, as one stroke; false, drawing nothing, for an opaque or dashed pen, a chain of one
    // point, or one that reaches beyond geometry.
    bool StrokeTranslucentChain(loc first, const loc *points, int count, bool closed);

    // Figures.
    bool AppendPolygonPath(const loc *points, int count, double offset);
    void FillPath();
    void FillHatched();
    void OutlinePolygon(const loc *points, int count);

    // Text.
    // Loads the selected font if it has changed since it was last loaded: a device that draws
    // no text starts no font machinery.
    bool FontReady();
    bool PrepareText(const char *text, std::size_t length);

    cairo_t *context_;
    QJ_Antialias antialias_;
    QJ_CairoRendering rendering_;
    QJ_ClipBox visible_;   // what the surface shows, in user coordinates
    QJ_ClipBox geometry_;  // visible_ enlarged by the margin, within cairo's range

    bool fontPending_ = true;  // the selected font is not yet what the parts' font holds

    bool vectorTarget_ = false;  // the context draws on a PDF, SVG, PostScript or recording surface
    cairo_pattern_t *hatchTiles_[6] = {};
    unsigned long hatchInks_[6] = {};
    // The font, the fast path, what cairo has been told and the reused lists.
    std::unique_ptr<QJ_CairoDeviceParts> parts_;
};
