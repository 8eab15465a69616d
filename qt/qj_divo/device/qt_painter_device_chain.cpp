// The Qt device through QPainter: chains of lines handed over at once, a dense series reduced to
// one span per pixel column.
#include "qj_divo/device/qt_painter_device.h"

void QJ_QtPainterDevice::PolylineTo(const loc *points, int count)
{
    if (points == nullptr || count <= 0) {
        return;
    }
    if (!fastLines_) {
        for (int i = 0; i < count; ++i) {
            LineTo(points[i].x, points[i].y);
        }
        return;
    }
    int i = 0;
    while (i < count) {
        // The points that continue the run along its column or row only widen its box.
        if (run_.Active() && run_.Last() == KeptPosition()) {
            const int taken = run_.ExtendChain(points + i, count - i);
            if (taken > 0) {
                i += taken;
                KeepPosition(points[i - 1]);
                continue;
            }
        }
        LineTo(points[i].x, points[i].y);
        ++i;
    }
}
