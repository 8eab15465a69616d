// Drawing one data point: the pen and brush from the point's colours, then the figure of its
// series' marker type, a flat bar or a 3-D bar (marker_figures.h).
#include "qj_divo/markers/marker_figures.h"
#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/markers/style_lists.h"

namespace {

// Width of the marker pen.
constexpr int kMarkerPenWidth = 1;

void SelectSeriesColors(QJ_GDI &gdi, const QJ_List *markerColors, int series)
{
    const qj_markers::SeriesColors colors = qj_markers::SeriesColorsOf(markerColors, series);
    gdi.SetPen(colors.pen, QJ_PEN_SOLID, kMarkerPenWidth);
    gdi.SetBrush(colors.brush, QJ_BRUSH_SOLID);
}

// Sets the pen and brush of one point and returns the series whose marker type is drawn. With
// per-point colours that is series 0, and a point without its three ints is drawn in the colours
// of series 0 as well.
int SelectColors(QJ_GDI &gdi, const QJ_List *markerColors, int index, const QJ_List *pointColors)
{
    // Series colours are the common case: the per-point path is kept out of the way of every marker.
    int series = index;
    if (pointColors != nullptr) [[unlikely]] {
        if (qj_markers::SelectPointColors(gdi, pointColors, index, kMarkerPenWidth)) {
            return 0;
        }
        series = 0;
    }
    SelectSeriesColors(gdi, markerColors, series);
    return series;
}

}  // namespace

void QJ_StandardMarker::DrawMarker(loc where, int index, rect &bar, QJ_List *pointColors)
{
    if (gdi == nullptr) {
        return;
    }
    const int series = SelectColors(*gdi, markerColors, index, pointColors);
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
