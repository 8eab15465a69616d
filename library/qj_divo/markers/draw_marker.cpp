// Drawing one data point: the pen and brush from the point's colours, then the figure of its
// series' marker type, a flat bar or a 3-D bar (marker_figures.h).
#include "qj_divo/markers/marker_figures.h"
#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/markers/style_lists.h"

namespace {

// The marker pen is 1 wide in series and in per-point colours; the brush is always solid.
constexpr qj_markers::ColorUse kMarkerColorUse{1, 1, false};

}  // namespace

void QJ_StandardMarker::DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors)
{
    if (gdi == nullptr) {
        return;
    }
    const int series = qj_markers::SelectColors(*gdi, markerColors, index, pointColors, kMarkerColorUse);
    const int type = qj_markers::TypeOf(markerTypes, series);
    // Codes outside the figures draw nothing; the sizes are worked out only for a figure.
    if (!qj_markers::HasFigure(type)) {
        return;
    }
    qj_markers::GdiCanvas canvas(*gdi);
    qj_markers::DrawFigure(canvas, type, qj_markers::MarkerFrame(where, markerSize), bar);
}

void QJ_StandardMarker::DrawMarker(loc where, int index, QJ_List *pointColors)
{
    rect noBar;
    DrawMarker(where, index, noBar, pointColors);
}
