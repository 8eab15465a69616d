// The cairo device: filled and outlined polygons.
#include <algorithm>

#include "qj_divo/device/cairo_device.h"

namespace {

// The box of a rectangle given as its four corners in order, going round either way from any
// corner, with a fifth point repeating the first allowed. Sides may have no length.
bool RectangleBox(const loc *p, int count, QJ_PixelBox &box)
{
    if (count != 4 && !(count == 5 && p[4] == p[0])) {
        return false;
    }
    const bool upright = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    const bool level = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    if (!upright && !level) {
        return false;
    }
    // p[0] and p[2] are opposite corners.
    box = {std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::max(p[0].x, p[2].x), std::max(p[0].y, p[2].y)};
    return true;
}

}  // namespace

void QJ_CairoDevice::Polygon(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    if (rendering_ == QJ_CairoRendering::Fast && DrawRectangle(points, count)) {
        return;
    }
    if (count >= 3) {
        FlushBatch();
        if (AppendPolygonPath(points, count, PenVisible() ? LineOffset() : 0.0)) {
            FillPath();
        }
    }
    OutlinePolygon(points, count);
}

void QJ_CairoDevice::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    if (QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount) <= 0) {
        return;
    }
    FlushBatch();
    const double offset = PenVisible() ? LineOffset() : 0.0;
    bool appended = false;
    const loc *polygon = points;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] >= 3 && AppendPolygonPath(polygon, pointCounts[i], offset)) {
            appended = true;
        }
        polygon += pointCounts[i];
    }
    if (appended) {
        FillPath();
    }
    polygon = points;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] > 0) {
            OutlinePolygon(polygon, pointCounts[i]);
        }
        polygon += pointCounts[i];
    }
}

// A rectangle of whole pixels in a solid brush and a one-pixel solid pen: the fill runs to the
// centre line of the outline, which then covers the border pixels whole, so the border is in
// the pen colour and the pixels inside it in the brush colour. With the null pen the fill
// covers the pixels inside the corners. Painted directly in the image, or on other raster
// surfaces as one box when it has one colour.
bool QJ_CairoDevice::DrawRectangle(const loc *points, int count)
{
    const bool outlined = PenVisible();
    QJ_PixelBox box;
    if (brush_.style != QJ_BRUSH_SOLID || (outlined && (pen_.width != 1 || pen_.style != QJ_PEN_SOLID)) ||
        !RectangleBox(points, count, box)) {
        return false;
    }
    if (!outlined) {
        box.right -= 1;
        box.bottom -= 1;
        if (box.left > box.right || box.top > box.bottom) {
            return true;
        }
    }
    const unsigned long inside = brush_.color;
    const unsigned long border = outlined ? pen_.color : brush_.color;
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
    // Viewers of vector documents may align outlines to their pixels but not fills, so there a
    // rectangle stays a fill and an outline.
    if (inside != border || vectorTarget_) {
        return false;
    }
    AddBox(box, border);
    return true;
}

bool QJ_CairoDevice::AppendPolygonPath(const loc *points, int count, double offset)
{
    bool inside = true;
    for (int i = 0; i < count && inside; ++i) {
        inside = geometry_.Contains({points[i].x + offset, points[i].y + offset});
    }
    if (inside) {
        cairo_move_to(context_, points[0].x + offset, points[0].y + offset);
        for (int i = 1; i < count; ++i) {
            cairo_line_to(context_, points[i].x + offset, points[i].y + offset);
        }
        cairo_close_path(context_);
        return true;
    }
    QJ_ClipPolygon(geometry_, points, count, offset, clipped_, clipScratch_);
    if (clipped_.size() < 3) {
        return false;
    }
    cairo_move_to(context_, clipped_[0].x, clipped_[0].y);
    for (std::size_t i = 1; i < clipped_.size(); ++i) {
        cairo_line_to(context_, clipped_[i].x, clipped_[i].y);
    }
    cairo_close_path(context_);
    return true;
}

void QJ_CairoDevice::FillPath()
{
    told_.ApplyFillRule(context_, CAIRO_FILL_RULE_EVEN_ODD);
    if (brush_.style == QJ_BRUSH_SOLID) {
        told_.ApplySource(context_, brush_.color);
        cairo_fill(context_);
        return;
    }
    FillHatched();
}

void QJ_CairoDevice::OutlinePolygon(const loc *points, int count)
{
    if (!PenVisible()) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        AddLine(points[i], points[(i + 1) % count]);
    }
}
