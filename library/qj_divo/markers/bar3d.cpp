// The 3-D bar: a filled front face, and on request a top face and a right side face that recede
// up and to the right by the depth, all in the current pen and brush.
#include "qj_divo/markers/marker_frame.h"
#include "qj_divo/markers/qj_marker.h"

using qj_markers::DevicePoints;

void QJ_StandardMarker::Bar3d(int left, int top, int right, int bottom, int depth, int drawTop, int drawSide)
{
    if (gdi == nullptr) {
        return;
    }
    const std::int64_t l = left;
    const std::int64_t t = top;
    const std::int64_t r = right;
    const std::int64_t b = bottom;
    const std::int64_t d = depth;

    auto front = DevicePoints({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
    gdi->FillPoly(static_cast<int>(front.size()), front.data());

    if (drawTop != 0) {
        // The top face sits on the upper of the two horizontal edges (top on a tie).
        const std::int64_t upper = b < t ? b : t;
        auto topFace = DevicePoints({{r, upper}, {r + d, upper - d}, {l + d, upper - d}, {l, upper}, {r, upper}});
        gdi->DrawPoly(static_cast<int>(topFace.size()), topFace.data(), 0);
    }
    if (drawSide != 0) {
        auto sideFace = DevicePoints({{r, t}, {r, b}, {r + d, b - d}, {r + d, t - d}, {r, t}});
        gdi->DrawPoly(static_cast<int>(sideFace.size()), sideFace.data(), 0);
    }
}
