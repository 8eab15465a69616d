// Passing a panel's calls on to the grid's device, moved by the panel's corner.
#include "qj_divo/figure/figure_panel_device.h"

#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

// The target is held by reference and must outlive the panel device.
PanelDevice::PanelDevice(QJ_DeviceContext &target, int left, int top) : target_(target), left_(left), top_(top) {}

int PanelDevice::X(int x) const
{
    // With the panel's left at 200, x 10 becomes 210; a sum beyond the int range stops at its end
    // instead of overflowing.
    return QJ_SaturatingAdd(x, left_);
}

int PanelDevice::Y(int y) const
{
    return QJ_SaturatingAdd(y, top_);
}

const loc *PanelDevice::Moved(const loc *points, int count)
{
    // One buffer serves every call, so the pointer returned holds only until the next Moved. Null
    // points or a count of zero or less give null.
    moved_.clear();
    if (points == nullptr || count <= 0) {
        return nullptr;
    }
    moved_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        moved_.emplace_back(X(points[i].x), Y(points[i].y));
    }
    return moved_.data();
}

void PanelDevice::Polyline(const loc *points, int count)
{
    target_.Polyline(Moved(points, count), count);
}

void PanelDevice::Polygon(const loc *points, int count)
{
    target_.Polygon(Moved(points, count), count);
}

void PanelDevice::TextOut(int x, int y, const char *text, std::size_t length)
{
    target_.TextOut(X(x), Y(y), text, length);
}

void PanelDevice::SetPixel(int x, int y, unsigned long color)
{
    target_.SetPixel(X(x), Y(y), color);
}

void PanelDevice::MoveTo(int x, int y)
{
    // The base class takes the panel's own coordinates, the target the moved ones; swapping them
    // would shift what CurrentPosition reports.
    QJ_DeviceContext::MoveTo(x, y);
    target_.MoveTo(X(x), Y(y));
}

void PanelDevice::LineTo(int x, int y)
{
    KeepPosition(loc(x, y));
    target_.LineTo(X(x), Y(y));
}

void PanelDevice::PolylineTo(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    // The last point, unmoved, becomes the current position; the check above keeps this index
    // valid.
    KeepPosition(points[count - 1]);
    target_.PolylineTo(Moved(points, count), count);
}

void PanelDevice::PolyPolygon(const loc *points, const int *pointCounts, int polygonCount)
{
    // The polygons' points lie end to end, so they are moved as one run; the counts per polygon
    // pass on unchanged.
    const int total = QJ_PolyPolygonPointTotal(points, pointCounts, polygonCount);
    if (total <= 0) {
        return;
    }
    target_.PolyPolygon(Moved(points, total), pointCounts, polygonCount);
}

void PanelDevice::PolyBezier(const loc *points, int count)
{
    target_.PolyBezier(Moved(points, count), count);
}

void PanelDevice::DrawImage(int left, int top, int width, int height, const QJ_ImageView &image)
{
    // Only the corner moves; the size is the same on both devices.
    target_.DrawImage(X(left), Y(top), width, height, image);
}

loc PanelDevice::CurrentPosition() const
{
    // Answered from the position kept here, in panel coordinates, since the target's own includes
    // the offset.
    return KeptPosition();
}

void PanelDevice::SelectPen(const QJ_Pen &pen)
{
    // Selections go to both, so the base class's state stays in step with the target that draws.
    QJ_DeviceContext::SelectPen(pen);
    target_.SelectPen(pen);
}

void PanelDevice::SelectBrush(const QJ_Brush &brush)
{
    QJ_DeviceContext::SelectBrush(brush);
    target_.SelectBrush(brush);
}

void PanelDevice::SelectFont(const QJ_Font &font)
{
    QJ_DeviceContext::SelectFont(font);
    target_.SelectFont(font);
}

void PanelDevice::SetTextJustify(int along, int across)
{
    QJ_DeviceContext::SetTextJustify(along, across);
    target_.SetTextJustify(along, across);
}

}  // namespace qj_figure
