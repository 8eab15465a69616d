// The fast ways of the cairo device: line runs, direct pixel writes and batches.
#include "qj_divo/device/cairo_fast_path.h"

#include <algorithm>
#include <cmath>

#include "qj_divo/device/cairo_geometry.h"
#include "qj_divo/device/dash_pattern.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/pixel_box.h"

QJ_CairoFastPath::QJ_CairoFastPath(bool enabled, cairo_t *context, QJ_CairoContextState &told,
                                   const QJ_ClipBox &geometry)
    : enabled_(enabled), context_(context), told_(told), geometry_(geometry), opaquePen_(enabled), runLines_(enabled)
{
}

void QJ_CairoFastPath::Bind(bool vectorTarget)
{
    vectorTarget_ = vectorTarget;
    svgTarget_ = cairo_surface_get_type(cairo_get_target(context_)) == CAIRO_SURFACE_TYPE_SVG;
    if (enabled_) {
        raster_.Bind(context_);
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(context_, &matrix);
    wholePixelDashes_ = enabled_ && !vectorTarget && matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 &&
                        matrix.yx == 0 && matrix.x0 == std::floor(matrix.x0) && matrix.y0 == std::floor(matrix.y0);
}

void QJ_CairoFastPath::Flush()
{
    EndRun();
    DrawCairoBatch();
    raster_.Release();
}

void QJ_CairoFastPath::SelectPen(const QJ_Pen &pen)
{
    EndRun();
    if (batch_ == Batch::Lines || batch_ == Batch::Framed || batch_ == Batch::Toned || batch_ == Batch::Joined) {
        Flush();
    }
    pen_ = pen;
    // Runs, joined chains, batches and direct writes cover each pixel once in an opaque colour;
    // translucent lines are left to the device.
    opaquePen_ = enabled_ && pen_.alpha == QJ_ALPHA_OPAQUE;
    runLines_ = opaquePen_ && pen_.width == 1 && pen_.style == QJ_PEN_SOLID;
    wideChains_ = opaquePen_ && pen_.width > 1 && pen_.style == QJ_PEN_SOLID;
}

bool QJ_CairoFastPath::AddWideChain(loc position, const loc *points, int count)
{
    if (!wideChains_) {
        return false;
    }
    // Within geometry every line is stroked as it is, uncut, by the plain drawing too.
    const double offset = QJ_LineOffset(pen_);
    const auto reachable = [&](loc point) { return geometry_.Contains({point.x + offset, point.y + offset}); };
    if (!reachable(position) || !std::all_of(points, points + count, reachable)) {
        return false;
    }
    if (batch_ != Batch::Joined) {
        Flush();
        told_.ApplySource(context_, pen_.color);
        told_.ApplyLineSettings(context_, pen_, 0);
        joined_.Start(context_, position, offset, vectorTarget_ ? QJ_CairoJoinedLines::vectorPiecesPerStroke : 1);
        batch_ = Batch::Joined;
    } else if (joined_.Last() != position) {
        joined_.Restart(position);
    }
    joined_.Add(points, count);
    return true;
}

bool QJ_CairoFastPath::AddLine(loc from, loc to)
{
    if (!runLines_) {
        return false;
    }
    if (run_.Extend(from, to)) {
        return true;
    }
    EndRun();
    return run_.Start(from, to);
}

int QJ_CairoFastPath::ContinueChain(loc position, const loc *points, int count)
{
    if (!runLines_ || !run_.Active() || run_.Last() != position) {
        return 0;
    }
    return run_.ExtendChain(points, count);
}

void QJ_CairoFastPath::EndRun()
{
    if (!run_.Active()) {
        return;
    }
    run_.End();
    const QJ_PixelBox box = run_.Box();
    if (PrepareDirect()) {
        raster_.Fill(box, pen_.color);
        return;
    }
    // The box is one row or one column of ints, so it is a line along it.
    const loc from(static_cast<int>(box.left), static_cast<int>(box.top));
    const loc to(static_cast<int>(box.right), static_cast<int>(box.bottom));
    QJ_PointD start;
    QJ_PointD end;
    double dashOffset = 0;
    if (QJ_SegmentEnds(geometry_, pen_, from, to, start, end, dashOffset)) {
        AddWholePixelLine(from, to, start, end);
    }
}

bool QJ_CairoFastPath::AddWholePixelLine(loc from, loc to, QJ_PointD start, QJ_PointD end)
{
    // Only one-pixel lines along a row or column share a path: they cover whole pixels, so
    // drawing them together paints what drawing them one by one does. cairo's aliased
    // rasteriser paints stray pixels where slanted lines of one path cross.
    if (!opaquePen_ || pen_.width != 1 || (from.x != to.x && from.y != to.y)) {
        return false;
    }
    // The same line again in one batch paints nothing new: a grid of more lines than pixels
    // draws each pixel row or column once.
    if (batch_ == Batch::Lines && start.x == lastStart_.x && start.y == lastStart_.y && end.x == lastEnd_.x &&
        end.y == lastEnd_.y) {
        return true;
    }
    StartLines();
    cairo_move_to(context_, start.x, start.y);
    cairo_line_to(context_, end.x, end.y);
    lastStart_ = start;
    lastEnd_ = end;
    CountLine();
    return true;
}

bool QJ_CairoFastPath::AddDashedLine(loc from, loc to, const QJ_ClipBox &visible)
{
    if (!wholePixelDashes_ || !opaquePen_ || pen_.width != 1 || pen_.style == QJ_PEN_SOLID ||
        pen_.style == QJ_PEN_NULL || (from.x != to.x && from.y != to.y)) {
        return false;
    }
    // A line of one point lies along a row, as cairo strokes it.
    const bool vertical = from.x == to.x && from.y != to.y;
    const long long across = vertical ? from.x : from.y;
    const double acrossLow = vertical ? visible.left : visible.top;
    const double acrossHigh = vertical ? visible.right : visible.bottom;
    if (across + 1 <= acrossLow || across >= acrossHigh) {
        return true;
    }
    const long long start = vertical ? from.y : from.x;
    const long long end = vertical ? to.y : to.x;
    const long long step = end >= start ? 1 : -1;
    // The pixels along the line that can be seen; the bounds are held within the int range first.
    constexpr double intReach = 4294967296.0;
    const double alongLow = std::clamp(vertical ? visible.top : visible.left, -intReach, intReach);
    const double alongHigh = std::clamp(vertical ? visible.bottom : visible.right, -intReach, intReach);
    const long long lowest = std::max(std::min(start, end), static_cast<long long>(std::floor(alongLow)));
    const long long highest = std::min(std::max(start, end), static_cast<long long>(std::ceil(alongHigh)) - 1);
    if (lowest > highest) {
        return true;
    }
    const long long first = step > 0 ? lowest - start : start - highest;
    const long long last = step > 0 ? highest - start : start - lowest;
    EndRun();
    const bool direct = PrepareDirect();
    // The line just painted again, with nothing painted since, paints nothing new: a grid of
    // more lines than pixels paints each pixel row or column once.
    if (direct && lastDirectDash_ == DirectDash{from, to, pen_, raster_.Changes()}) {
        return true;
    }
    const unsigned long color = pen_.color;
    QJ_ForEachDash(QJ_PaintedDashes(pen_.style), first, last, [&](long long dashFrom, long long dashTo) {
        const long long a = start + step * dashFrom;
        const long long b = start + step * dashTo;
        const QJ_PixelBox dash = vertical ? QJ_PixelBox{across, std::min(a, b), across, std::max(a, b)}
                                          : QJ_PixelBox{std::min(a, b), across, std::max(a, b), across};
        if (direct) {
            raster_.Fill(dash, color);
        } else {
            AddBox(dash, color);
        }
    });
    if (direct) {
        lastDirectDash_ = {from, to, pen_, raster_.Changes()};
    }
    return true;
}

bool QJ_CairoFastPath::AddPixel(int x, int y, unsigned long color)
{
    if (!enabled_ || !QJ_InkOpaque(color)) {
        return false;
    }
    EndRun();
    const QJ_PixelBox pixel = {x, y, x, y};
    if (PrepareDirect()) {
        raster_.Fill(pixel, color);
        return true;
    }
    AddBox(pixel, color);
    return true;
}

// The fill runs to the centre line of the outline, which then covers the border pixels whole, so
// the border is in the pen colour and the pixels inside it in the brush colour. With the null pen
// the fill covers the pixels inside the corners.
bool QJ_CairoFastPath::AddRectangle(const loc *points, int count, const QJ_Brush &brush)
{
    if (!enabled_) {
        return false;
    }
    QJ_SolidRectangle rectangle;
    if (!QJ_SolidRectangleOf(points, count, pen_, brush, rectangle)) {
        return false;
    }
    if (rectangle.empty) {
        return true;
    }
    const QJ_PixelBox &box = rectangle.box;
    const unsigned long inside = rectangle.inside;
    const unsigned long border = rectangle.border;
    const bool outlined = pen_.style != QJ_PEN_NULL;
    EndRun();
    if (PrepareDirect()) {
        if (inside != border) {
            raster_.Fill({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, inside);
            raster_.Fill({box.left, box.top, box.right, box.top}, border);
            raster_.Fill({box.left, box.bottom, box.right, box.bottom}, border);
            raster_.Fill({box.left, box.top, box.left, box.bottom}, border);
            raster_.Fill({box.right, box.top, box.right, box.bottom}, border);
        } else {
            raster_.Fill(box, border);
        }
        return true;
    }
    if (inside != border) {
        return vectorTarget_ && AddTonedBox(box, inside, border);
    }
    // In one colour the rectangle is the box of its pixels. SVG renderers paint that box as they
    // paint the fill and its outline, so there a series of squares or bars becomes one path per
    // colour instead of a fill and an outline each. PDF viewers align outlines to their pixels but
    // not fills, so there a rectangle stays a fill and an outline, gathered with others of its
    // colour into one fill and one outline.
    if (vectorTarget_ && !svgTarget_) {
        return outlined && AddFramedBox(box, border);
    }
    AddBox(box, border);
    return true;
}

void QJ_CairoFastPath::DrawCairoBatch()
{
    if (batch_ == Batch::Nothing) {
        return;
    }
    raster_.Release();
    if (batch_ == Batch::Joined) {
        joined_.Finish();
    } else if (batch_ == Batch::Lines) {
        told_.ApplySource(context_, pen_.color);
        told_.ApplyLineSettings(context_, pen_, 0);
        cairo_stroke(context_);
    } else if (batch_ == Batch::Framed) {
        // The fills, then the outlines of the same rectangles, in their one colour.
        told_.ApplySource(context_, boxColor_);
        told_.ApplyFillRule(context_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(context_);
        for (const QJ_PixelBox &box : framed_) {
            AppendFramePath(box);
        }
        told_.ApplyLineSettings(context_, pen_, 0);
        cairo_stroke(context_);
        framed_.clear();
    } else if (batch_ == Batch::Toned) {
        // One path filled and then stroked: SVG makes it one element with both colours. The path
        // runs through the centres of the border pixels; stroked a half pixel across, the document
        // keeps its corners in whole numbers.
        told_.ApplySource(context_, toneColor_);
        told_.ApplyFillRule(context_, CAIRO_FILL_RULE_WINDING);
        cairo_fill_preserve(context_);
        told_.ApplySource(context_, boxColor_);
        told_.ApplyLineSettings(context_, pen_, 0);
        cairo_matrix_t matrix;
        cairo_get_matrix(context_, &matrix);
        cairo_translate(context_, 0.5, 0.5);
        cairo_stroke(context_);
        cairo_set_matrix(context_, &matrix);
        framed_.clear();
    } else {
        // Winding, so that a pixel painted twice in one batch stays painted.
        told_.ApplySource(context_, boxColor_);
        told_.ApplyFillRule(context_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(context_);
    }
    batch_ = Batch::Nothing;
    batchCount_ = 0;
}

bool QJ_CairoFastPath::PrepareDirect()
{
    if (!raster_.Usable()) {
        return false;
    }
    DrawCairoBatch();
    return raster_.Acquire();
}

void QJ_CairoFastPath::StartLines()
{
    if (batch_ != Batch::Lines) {
        Flush();
        batch_ = Batch::Lines;
    }
}

void QJ_CairoFastPath::CountLine()
{
    if (++batchCount_ >= lineBatchSize) {
        Flush();
    }
}

void QJ_CairoFastPath::AddBox(const QJ_PixelBox &box, unsigned long color)
{
    QJ_ClipBox cut;
    if (!QJ_BoxWithin(geometry_, box, cut)) {
        return;
    }
    if (batch_ != Batch::Boxes || boxColor_ != color) {
        Flush();
        batch_ = Batch::Boxes;
        boxColor_ = color;
    }
    cairo_rectangle(context_, cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top);
    if (++batchCount_ >= (vectorTarget_ ? vectorBoxBatchSize : pixelBatchSize)) {
        Flush();
    }
}

void QJ_CairoFastPath::AppendFramePath(const QJ_PixelBox &box)
{
    cairo_rectangle(context_, static_cast<double>(box.left) + 0.5, static_cast<double>(box.top) + 0.5,
                    static_cast<double>(box.right - box.left), static_cast<double>(box.bottom - box.top));
}

namespace {

// Whether the inside of later (its box but the border) covers a border pixel of earlier: then
// painting every fill before every outline would show earlier's border where later's inside is.
bool InsideCoversBorder(const QJ_PixelBox &later, const QJ_PixelBox &earlier)
{
    const QJ_PixelBox common = {std::max(later.left + 1, earlier.left), std::max(later.top + 1, earlier.top),
                                std::min(later.right - 1, earlier.right), std::min(later.bottom - 1, earlier.bottom)};
    if (common.left > common.right || common.top > common.bottom) {
        return false;
    }
    return common.left == earlier.left || common.right == earlier.right || common.top == earlier.top ||
           common.bottom == earlier.bottom;
}

}  // namespace

bool QJ_CairoFastPath::AddTonedBox(const QJ_PixelBox &box, unsigned long inside, unsigned long border)
{
    const QJ_PointD first = {static_cast<double>(box.left) + 0.5, static_cast<double>(box.top) + 0.5};
    const QJ_PointD last = {static_cast<double>(box.right) + 0.5, static_cast<double>(box.bottom) + 0.5};
    if (box.left == box.right || box.top == box.bottom || !geometry_.Contains(first) || !geometry_.Contains(last)) {
        return false;
    }
    const bool joins = batch_ == Batch::Toned && boxColor_ == border && toneColor_ == inside &&
                       std::none_of(framed_.begin(), framed_.end(),
                                    [&](const QJ_PixelBox &earlier) { return InsideCoversBorder(box, earlier); });
    if (!joins) {
        Flush();
        batch_ = Batch::Toned;
        boxColor_ = border;
        toneColor_ = inside;
        framed_.reserve(tonedBatchSize);
    }
    AppendFramePath(box);
    framed_.push_back(box);
    if (framed_.size() >= tonedBatchSize) {
        Flush();
    }
    return true;
}

bool QJ_CairoFastPath::AddFramedBox(const QJ_PixelBox &box, unsigned long color)
{
    // Sides of no length are lines the outline draws with its own ends; such rectangles, and those
    // reaching beyond the margin, are drawn plainly.
    const QJ_PointD first = {static_cast<double>(box.left) + 0.5, static_cast<double>(box.top) + 0.5};
    const QJ_PointD last = {static_cast<double>(box.right) + 0.5, static_cast<double>(box.bottom) + 0.5};
    if (box.left == box.right || box.top == box.bottom || !geometry_.Contains(first) || !geometry_.Contains(last)) {
        return false;
    }
    if (batch_ != Batch::Framed || boxColor_ != color) {
        Flush();
        batch_ = Batch::Framed;
        boxColor_ = color;
        framed_.reserve(framedBatchSize);
    }
    // The fill runs to the centre line of the outline, as the plain drawing fills it.
    AppendFramePath(box);
    framed_.push_back(box);
    if (framed_.size() >= framedBatchSize) {
        Flush();
    }
    return true;
}
