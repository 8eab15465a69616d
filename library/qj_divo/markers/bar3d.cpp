// The 3-D bar: a filled front face, and on request a top face and a right side face that recede
// up and to the right by the depth, all in the current pen and brush (marker_figures.h).
#include "qj_divo/markers/marker_figures.h"
#include "qj_divo/markers/qj_marker.h"

void QJ_StandardMarker::Bar3d(int left, int top, int right, int bottom, int depth, int drawTop, int drawSide)
{
    if (gdi == nullptr) {
        return;
    }
    qj_markers::GdiCanvas canvas(*gdi);
    qj_markers::DrawBar3d(canvas, left, top, right, bottom, depth, drawTop, drawSide);
}
