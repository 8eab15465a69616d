// The built-in marker: a colour triple per series, and the series type that each marker type implies.
#include <memory>
#include <utility>

#include "qj_divo/markers/qj_marker.h"
#include "qj_divo/markers/style_lists.h"
#include "qj_divo/support/qj_lists.h"
#include "qj_divo/support/qj_owned.h"

QJ_StandardMarker::QJ_StandardMarker(QJ_GDI *drawing)
    : QJ_Marker(drawing), markerColors(QJ_NewList(LIST_TYPE_INT).release())
{
}

QJ_StandardMarker::QJ_StandardMarker(const QJ_StandardMarker &other)
    : QJ_Marker(other), markerColors(QJ_CopyOwned(other.markerColors).release())
{
}

QJ_StandardMarker &QJ_StandardMarker::operator=(const QJ_StandardMarker &other)
{
    // Without this test, self-assignment would needlessly duplicate the list and replace it with
    // its own copy.
    if (this != &other) {
        std::unique_ptr<QJ_List> colors = QJ_CopyOwned(other.markerColors);
        QJ_Marker::operator=(other);
        QJ_ReplaceOwned(markerColors, std::move(colors));
    }
    return *this;
}

QJ_StandardMarker::~QJ_StandardMarker()
{
    // Only the colour list is released here; the drawing object is not owned and must outlive its
    // use by the marker.
    delete markerColors;
}

void QJ_StandardMarker::SetColor(int penColor, int brushColor, int brushStyle)
{
    // If markerColors is null, the first Append creates the list and stores it through the
    // reference, so the next two add to the same list. All three values are needed, since one left
    // out would shift the triples of every later series.
    qj_markers::Append(markerColors, penColor);
    qj_markers::Append(markerColors, brushColor);
    qj_markers::Append(markerColors, brushStyle);
}

void QJ_StandardMarker::SetColor16(int penIndex, int brushIndex, int brushStyle)
{
    SetColor(static_cast<int>(QJ_PaletteColor(penIndex)), static_cast<int>(QJ_PaletteColor(brushIndex)), brushStyle);
}

int QJ_StandardMarker::GetSeriesType(int index)
{
    // An index without a type reads as 0 and falls to the default, as do the shape codes: type 16
    // gives SERIES_STACKED, type 18 SERIES_PLAIN.
    switch (qj_markers::TypeOf(markerTypes, index)) {
        case MARKER_BAR:
        case MARKER_BAR3D:
            return SERIES_CLUSTERED;
        case MARKER_STACKED_BAR:
        case MARKER_STACKED_BAR3D:
            return SERIES_STACKED;
        default:
            return SERIES_PLAIN;
    }
}
