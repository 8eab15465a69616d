// The Qt device through QPainter: filled and outlined polygons, solid and hatched.
#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "qj_divo/device/hatch.h"
#include "qj_divo/device/qt_color.h"
#include "qj_divo/device/qt_painter_device.h"

namespace {

// An 8 x 8 tile of the hatch style in the ink (colour and opacity), transparent elsewhere.
QImage HatchTile(int style, unsigned long brushInk)
{
    QImage tile(QJ_HATCH_SPACING, QJ_HATCH_SPACING, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, and the loop writes only those the hatch covers.
    tile.fill(Qt::transparent);
    // setPixel stores the value as it is, so it must already be premultiplied: red 255 at alpha
    // 128 is stored as red 128.
    const QRgb ink = qPremultiply(QJ_QtColor(brushInk).rgba());
    for (int y = 0; y < QJ_HATCH_SPACING; ++y) {
        for (int x = 0; x < QJ_HATCH_SPACING; ++x) {
            if (QJ_HatchCovers(style, x, y)) {
                tile.setPixel(x, y, ink);
            }
        }
    }
    return tile;
}

}  // namespace

void QJ_QtPainterDevice::Polygon(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    // True also for an empty rectangle, which then needs neither fill nor outline.
    if (DrawRectangle(points, count)) {
        return;
    }
    // One or two points enclose no area, but still get their outline below.
    if (count >= 3) {
        figure_.clear();
        figureCounts_.clear();
        // With a visible pen the fill is shifted by the same offset as the lines, so that both
        // share their edges.
        AddPolygonContour(points, count, PenVisible() ? LineOffset() : 0.0);
        FillFigure();
    }
    OutlinePolygon(points, count);
}

void QJ_QtPainterDevice::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    if (QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount) <= 0) {
        return;
    }
    const double offset = PenVisible() ? LineOffset() : 0.0;
    figure_.clear();
    figureCounts_.clear();
    const loc *polygon = points;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] >= 3) {
            AddPolygonContour(polygon, pointCounts[i], offset);
        }
        // The polygons' points lie one after another, so those of a skipped polygon must be
        // stepped over too.
        polygon += pointCounts[i];
    }
    // All contours are filled as one figure, so the even-odd rule works across polygons: a square
    // inside another leaves a hole.
    FillFigure();
    // Outlines wait for a second pass, since the common fill would otherwise paint over them.
    polygon = points;
    for (int i = 0; i < polygonCount; ++i) {
        if (pointCounts[i] > 0) {
            OutlinePolygon(polygon, pointCounts[i]);
        }
        polygon += pointCounts[i];
    }
}

// A rectangle of whole pixels in a solid brush and a one-pixel solid pen (border in the pen
// colour, inside in the brush colour) or the null pen (the pixels inside the corners): boxes.
bool QJ_QtPainterDevice::DrawRectangle(const loc *points, int count)
{
    QJ_SolidRectangle rectangle;
    if (!QJ_SolidRectangleOf(points, count, SelectedPen(), SelectedBrush(), rectangle)) {
        return false;
    }
    if (rectangle.empty) {
        return true;
    }
    EndRun();
    const QJ_PixelBox &box = rectangle.box;
    const unsigned long inside = rectangle.inside;
    const unsigned long border = rectangle.border;
    if (inside == border) {
        AddBox(box, border);
        return true;
    }
    // Box sides are inclusive: for columns 10 to 14 and rows 20 to 23 the inside is columns 11 to
    // 13 and rows 21 to 22.
    AddBox({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, inside);
    AddBox({box.left, box.top, box.right, box.top}, border);
    AddBox({box.left, box.bottom, box.right, box.bottom}, border);
    AddBox({box.left, box.top, box.left, box.bottom}, border);
    AddBox({box.right, box.top, box.right, box.bottom}, border);
    return true;
}

// Appends the contour unchanged when every shifted point lies in geometry_, and otherwise its
// clipped form. figure_ and figureCounts_ must grow together, because FillFigure finds each
// contour by adding up the counts.
void QJ_QtPainterDevice::AddPolygonContour(const loc *points, int count, double offset)
{
    bool inside = true;
    for (int i = 0; i < count && inside; ++i) {
        inside = geometry_.Contains({points[i].x + offset, points[i].y + offset});
    }
    if (inside) {
        for (int i = 0; i < count; ++i) {
            figure_.push_back({points[i].x + offset, points[i].y + offset});
        }
        figureCounts_.push_back(count);
        return;
    }
    QJ_ClipPolygon(geometry_, points, count, offset, clipped_, clipScratch_);
    // Nothing with an area is left; without a count, FillFigure does not see this contour.
    if (clipped_.size() < 3) {
        return;
    }
    figure_.insert(figure_.end(), clipped_.begin(), clipped_.end());
    figureCounts_.push_back(static_cast<int>(clipped_.size()));
}

void QJ_QtPainterDevice::FillFigure()
{
    if (figureCounts_.empty() || !Drawing()) {
        return;
    }
    FlushAll();
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const QJ_PointD *contour = figure_.data();
    for (const int count : figureCounts_) {
        path.moveTo(contour[0].x, contour[0].y);
        for (int i = 1; i < count; ++i) {
            path.lineTo(contour[i].x, contour[i].y);
        }
        path.closeSubpath();
        contour += count;
    }
    // The path is only filled here; OutlinePolygon draws the sides as the device's own lines.
    painter_->setPen(Qt::NoPen);
    if (SelectedBrush().style == QJ_BRUSH_SOLID) {
        painter_->setBrush(QJ_QtColor(BrushInk()));
    } else {
        // A style other than solid is used as an index, so it must lie in 0 to 5.
        QImage &tile = hatchTiles_[SelectedBrush().style];
        // The null test is needed besides the ink test: hatchInks_ starts at 0, which would match
        // an ink of 0 before any tile exists.
        if (tile.isNull() || hatchInks_[SelectedBrush().style] != BrushInk()) {
            tile = HatchTile(SelectedBrush().style, BrushInk());
            hatchInks_[SelectedBrush().style] = BrushInk();
        }
        painter_->setBrush(QBrush(tile));
    }
    painter_->drawPath(path);
}

void QJ_QtPainterDevice::OutlinePolygon(const loc *points, int count)
{
    if (!PenVisible()) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // The modulo closes the figure: with 4 points, the last line runs from point 3 to point 0.
        // A single point gives a line to itself.
        AddLine(points[i], points[(i + 1) % count]);
    }
}
