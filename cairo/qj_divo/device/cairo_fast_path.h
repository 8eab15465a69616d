// The fast ways of the cairo device: line runs, direct pixel writes and batches. The device asks
// it first; what it does not take the device draws plainly through cairo.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <vector>

#include "qj_divo/device/cairo_context_state.h"
#include "qj_divo/device/cairo_joined_lines.h"
#include "qj_divo/device/cairo_raster.h"
#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/line_run.h"

// One-pixel solid lines that continue each other along one pixel row or column are drawn as one
// line from their lowest to their highest pixel (QJ_LineRun): a series denser than the pixels
// becomes one such span per pixel column plus the slanted lines between columns, which keep the
// points where the series enters and leaves each column. When the context draws on an ARGB32
// image in whole pixels (QJ_CairoRaster), figures of whole pixels in one opaque colour are
// written into the image directly, in the order they come: those spans and the other one-pixel
// lines along rows and columns, pixels, and rectangles. A rectangle is a Polygon of its four
// corners in order (a fifth point repeating the first is allowed) with a solid brush and a
// one-pixel solid pen, which paints its border pixels in the pen colour and the pixels inside in
// the brush colour, or the null pen, which paints the pixels inside its corners. On other
// surfaces pixels, and on raster and SVG ones also rectangles, of one colour (pen and brush alike)
// are gathered into one cairo path per colour, up to pixelBatchSize (vectorBoxBatchSize on vector
// surfaces, where a series of squares or bars so becomes one SVG path element per colour rather
// than a fill and an outline per figure; PDF, PostScript and recording surfaces keep rectangles
// as fills and outlines, which their viewers align, gathered into one fill and one outline per
// colour, up to framedBatchSize rectangles), and other one-pixel lines along
// rows and columns into one per pen, up to lineBatchSize. On vector surfaces rectangles whose
// border and inside differ in colour (a marker with a darker outline) are gathered into one path
// per run of the same two colours, up to tonedBatchSize, filled and then stroked, which SVG writes
// as one element with both colours; a run ends before a rectangle whose inside would cover a
// border pixel of one before it in the run, since there the later inside must stay on top. A
// batch is drawn when anything else is drawn, when the pen changes, and on Flush (a line
// repeating the one before it in the batch is left out). All of this paints the same pixels as
// drawing each call on its own: each piece covers whole pixels in an opaque colour.
//
// One-pixel dashed and dotted lines along rows and columns are painted dash by dash as boxes of
// whole pixels (QJ_ForEachDash), in the pattern phase cairo's dash stroker gives them, over the
// pixels that can be seen only, into the image or the batch of boxes: a dotted grid of tens of
// thousands of lines costs what its visible pixels cost, and a line that repeats the one just
// painted into the image, with nothing painted since, is left out. This holds on raster surfaces
// whose user pixels are whole device pixels (no scale, whole-pixel translation).
//
// Chains of lines handed over at once in a solid pen wider than one pixel, lying within the area
// geometry may reach, are gathered a pixel column at a time and stroked in at most four pieces per
// column (QJ_CairoJoinedLines): aliased, exactly the pixels of their lines drawn one by one;
// antialiased, the same pixels touched, only the soft edges the inner lines of a column add to
// each other left out. Pieces are stroked as they are complete, and the last column's when
// anything else is drawn, when the pen changes, and on Flush.
//
// A disabled fast path (the reference rendering) takes nothing. Whatever is gathered is drawn by
// Flush, which the device calls before it draws anything itself.
class QJ_CairoFastPath {
public:
    static constexpr int lineBatchSize = 2048;
    static constexpr int pixelBatchSize = 4096;
    static constexpr int vectorBoxBatchSize = 65536;

    // The context, what it has been told and the area geometry may reach belong to the device.
    QJ_CairoFastPath(bool enabled, cairo_t *context, QJ_CairoContextState &told, const QJ_ClipBox &geometry);
    QJ_CairoFastPath(const QJ_CairoFastPath &) = delete;
    QJ_CairoFastPath &operator=(const QJ_CairoFastPath &) = delete;

    // Reads the context's target again: whether its pixels may be written, and whether it is a
    // vector surface (where rectangles stay fills and outlines but on SVG). Releases the pixels first.
    void Bind(bool vectorTarget);
    // Draws the run and the batch, and hands the pixels back to cairo.
    void Flush();

    // The device's pen, normalised: what is gathered in the pen before is drawn first.
    void SelectPen(const QJ_Pen &pen);
    // The line from-to continues the run; taken if so.
    bool ContinueRun(loc from, loc to) { return runLines_ && run_.Extend(from, to); }
    // A line of the pen: continues or starts a run; false when it can do neither.
    bool AddLine(loc from, loc to);
    // Takes the points of a chain from position on for as long as they continue the run; returns
    // how many it took.
    int ContinueChain(loc position, const loc *points, int count);
    // The chain of the pen from position through the points, when the pen is solid and wider than
    // one pixel and every point lies within geometry; false, taking nothing, otherwise.
    bool AddWideChain(loc position, const loc *points, int count);
    // A one-pixel line from-to along a row or column, with start and end as cairo strokes it,
    // into the batch of lines; false for any other line.
    bool AddWholePixelLine(loc from, loc to, QJ_PointD start, QJ_PointD end);
    // A one-pixel dashed line from-to along a row or column, painted where it meets visible (the
    // area the surface shows); false for any other line or where dashes are not painted so.
    bool AddDashedLine(loc from, loc to, const QJ_ClipBox &visible);
    // The pixel (x, y) in an opaque ink (a COLORREF): into the image or the batch of boxes; false
    // for a translucent one.
    bool AddPixel(int x, int y, unsigned long color);
    // A rectangle of whole pixels in a solid brush and a one-pixel solid or the null pen (see
    // QJ_CairoDevice::Polygon): into the image, or as one box where it has one colour.
    bool AddRectangle(const loc *points, int count, const QJ_Brush &brush);

private:
    // Framed: rectangles of one colour with a one-pixel outline, on vector surfaces other than SVG:
    // their fills in the cairo path, the boxes in framed_ for their outlines.
    // Toned: rectangles of one inside and another border colour on vector surfaces, their paths
    // in the cairo path and their boxes in framed_, none with its inside over the border of one
    // before it; filled and then stroked.
    // Joined: a wide solid chain in joined_, stroked but for its last column.
    enum class Batch { Nothing, Lines, Boxes, Framed, Toned, Joined };
    static constexpr std::size_t framedBatchSize = 4096;
    // Each toned rectangle is checked against those of its batch before it.
    static constexpr std::size_t tonedBatchSize = 256;

    void EndRun();
    // Strokes or fills the batch gathered in the cairo path.
    void DrawCairoBatch();
    // Draws the cairo batch and readies the image for direct writing; false when that is not possible.
    bool PrepareDirect();
    void StartLines();
    void CountLine();
    void AddBox(const QJ_PixelBox &box, unsigned long color);
    bool AddFramedBox(const QJ_PixelBox &box, unsigned long color);
    bool AddTonedBox(const QJ_PixelBox &box, unsigned long inside, unsigned long border);
    void AppendFramePath(const QJ_PixelBox &box);

    const bool enabled_;
    cairo_t *const context_;
    QJ_CairoContextState &told_;
    const QJ_ClipBox &geometry_;
    QJ_Pen pen_;
    bool vectorTarget_ = false;
    bool svgTarget_ = false;
    // The pen is opaque (and the fast path enabled): its lines may be batched and written directly.
    bool opaquePen_ = false;
    // The pen is one pixel wide, solid and opaque: its lines make runs.
    bool runLines_;
    QJ_LineRun run_;
    // The pen is solid, opaque and wider than one pixel: its chains are joined.
    bool wideChains_ = false;
    QJ_CairoJoinedLines joined_;
    QJ_CairoRaster raster_;
    Batch batch_ = Batch::Nothing;
    int batchCount_ = 0;
    unsigned long boxColor_ = 0;
    // The inside colour of toned rectangles.
    unsigned long toneColor_ = 0;
    std::vector<QJ_PixelBox> framed_;
    // The last line put in the batch of lines.
    QJ_PointD lastStart_;
    QJ_PointD lastEnd_;
    // Dashed lines are painted as boxes: a raster target whose user pixels are whole device pixels.
    bool wholePixelDashes_ = false;
    // The last dashed line painted into the image, and the raster's Changes after it.
    struct DirectDash {
        loc from;
        loc to;
        QJ_Pen pen;
        unsigned long long changes = 0;
        friend bool operator==(const DirectDash &, const DirectDash &) = default;
    };
    DirectDash lastDirectDash_;
};
