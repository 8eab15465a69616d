// The cairo device: filled and outlined polygons.
#include "qj_divo/device/cairo_device.h"

void QJ_CairoDevice::Polygon(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    if (fast_.AddRectangle(points, count, SelectedBrush())) {
        return;
    }
    if (count >= 3) {
        fast_.Flush();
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
    fast_.Flush();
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
    if (SelectedBrush().style == QJ_BRUSH_SOLID) {
        told_.ApplySource(context_, SelectedBrush().color);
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
