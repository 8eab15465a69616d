// The cairo device: filled and outlined polygons.
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"

// Paints polygons in two steps, the fill first and the outline over its edge. AppendPolygonPath
// only adds to the context's current path, which FillPath then paints and clears, so the fast path
// must be flushed before the first append. PolyPolygon gathers its figures in one path, so they
// are filled together.
void QJ_CairoDevice::Polygon(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    if (parts_->fast.AddRectangle(points, count, SelectedBrush())) {
        return;
    }
    // One or two points enclose no area but still get an outline.
    if (count >= 3) {
        parts_->fast.Flush();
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
    parts_->fast.Flush();
    const double offset = PenVisible() ? LineOffset() : 0.0;
    bool appended = false;
    const loc *polygon = points;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] >= 3 && AppendPolygonPath(polygon, pointCounts[i], offset)) {
            appended = true;
        }
        // Moves on even past a skipped polygon: with counts 2 and 4, the second one starts at
        // points[2].
        polygon += pointCounts[i];
    }
    if (appended) {
        FillPath();
    }
    polygon = points;
    // Outlines wait until the whole fill is painted, so no fill covers them.
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] > 0) {
            OutlinePolygon(polygon, pointCounts[i]);
        }
        polygon += pointCounts[i];
    }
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
    QJ_ClipPolygon(geometry_, points, count, offset, parts_->clipped, parts_->clipScratch);
    // False means nothing was added to the path, so the caller must not fill on its account.
    if (parts_->clipped.size() < 3) {
        return false;
    }
    cairo_move_to(context_, parts_->clipped[0].x, parts_->clipped[0].y);
    for (std::size_t i = 1; i < parts_->clipped.size(); ++i) {
        cairo_line_to(context_, parts_->clipped[i].x, parts_->clipped[i].y);
    }
    cairo_close_path(context_);
    return true;
}

void QJ_CairoDevice::FillPath()
{
    // Where two figures of one path overlap, even-odd leaves a hole.
    parts_->told.ApplyFillRule(context_, CAIRO_FILL_RULE_EVEN_ODD);
    if (SelectedBrush().style == QJ_BRUSH_SOLID) {
        parts_->told.ApplySource(context_, BrushInk());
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
    if (count > 2 && StrokeTranslucentChain(points[0], points + 1, count - 1, true)) {
        return;
    }
    // The remainder closes the figure: three points give 0-1, 1-2 and 2-0, and a single point
    // gives a line to itself.
    for (int i = 0; i < count; ++i) {
        AddLine(points[i], points[(i + 1) % count]);
    }
}
