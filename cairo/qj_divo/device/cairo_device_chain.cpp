// Chains of lines handed over at once: a dense series reduced to one span per pixel column, or in a
// wide solid pen to a few pieces per pixel column.
#include "qj_divo/device/cairo_device.h"
#include "qj_divo/device/cairo_device_parts.h"

void QJ_CairoDevice::PolylineTo(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    if (parts_->fast.AddWideChain(KeptPosition(), points, count) ||
        (PenVisible() && StrokeTranslucentChain(KeptPosition(), points, count, false))) {
        KeepPosition(points[count - 1]);
        return;
    }
    int i = 0;
    while (i < count) {
        // The points that continue the run along its column or row only widen its box.
        const int taken = parts_->fast.ContinueChain(KeptPosition(), points + i, count - i);
        if (taken > 0) {
            i += taken;
            KeepPosition(points[i - 1]);
            continue;
        }
        LineTo(points[i].x, points[i].y);
        ++i;
    }
}
