// The base of the devices that draw their own lines a segment at a time (the cairo device, the Qt
// painter device): LineTo and Polyline are shaped here once, and each device says only how it
// continues a run of lines and how it draws one line.
#pragma once

#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/device/line_geometry.h"
#include "qj_divo/device/loc.h"

// Device derives from QJ_LineDevice<Device> and gives this base (a friend) two members:
// - bool ContinueRun(loc from, loc to): takes the line into the run of lines being gathered when
//   it continues that run (the common case of a dense series), true when it did;
// - void AddLine(loc from, loc to): draws one line in the selected pen, which is visible;
// - bool StrokeChain(loc first, const loc *points, int count): draws the chain from first through
//   the points as one stroke where the device does so (a translucent pen, whose joints must take
//   the colour once), true when it did.
// The calls are bound at compile time: a LineTo costs no call through a table beyond its own.
template <class Device>
class QJ_LineDevice : public QJ_DeviceContext {
public:
    // The current position becomes (x, y) whatever the pen; a null pen draws nothing.
    void LineTo(int x, int y) override
    {
        const loc from = KeptPosition();
        const loc to(x, y);
        KeepPosition(to);
        if (Self().ContinueRun(from, to)) {
            return;
        }
        if (PenVisible()) {
            Self().AddLine(from, to);
        }
    }

    // The lines between consecutive points, each on its own unless the device strokes the chain
    // whole; nothing for a null pen, a null array or a count of 0 or less.
    void Polyline(const loc *points, int count) override
    {
        if (points == nullptr || count <= 0 || !PenVisible()) {
            return;
        }
        if (count > 1 && Self().StrokeChain(points[0], points + 1, count - 1)) {
            return;
        }
        for (int i = 1; i < count; ++i) {
            Self().AddLine(points[i - 1], points[i]);
        }
    }

protected:
    bool PenVisible() const { return SelectedPen().style != QJ_PEN_NULL; }
    // The colours with their opacity, as the devices take them (QJ_Ink).
    unsigned long PenInk() const { return QJ_Ink(SelectedPen().color, SelectedPen().alpha); }
    unsigned long BrushInk() const { return QJ_Ink(SelectedBrush().color, SelectedBrush().alpha); }
    // Where lines of the selected pen run within their pixels: centres for odd widths, corners for
    // even ones.
    double LineOffset() const { return QJ_LineOffset(SelectedPen()); }
    // The line from-to as the selected pen strokes it (QJ_SegmentEnds), of the part that can be
    // seen: a solid line is one piece and may reach as far as geometry; dashes are cut at the pen's
    // reach beyond visible, so that none is stroked where it cannot be seen and every device starts
    // them at the same points. False when nothing of the line is seen.
    bool VisibleSegment(const QJ_ClipBox &visible, const QJ_ClipBox &geometry, loc from, loc to, QJ_PointD &start,
                        QJ_PointD &end, double &dashOffset) const
    {
        const QJ_Pen &pen = SelectedPen();
        const QJ_ClipBox reach = pen.style == QJ_PEN_SOLID ? geometry : QJ_DashReach(visible, geometry, pen.width);
        return QJ_SegmentEnds(reach, pen, from, to, start, end, dashOffset);
    }

private:
    Device &Self() { return static_cast<Device &>(*this); }
};
