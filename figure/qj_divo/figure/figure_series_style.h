// How one series looks once the figure's defaults are applied: shared by the series drawing and
// the legend swatches, so that a swatch is drawn exactly as its series.
#pragma once

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/markers/qj_marker.h"

namespace qj_figure {

struct SeriesLook {
    QJ_Color color;
    QJ_Color markerPen;  // the outline of filled markers, a darker shade; the colour for open figures
    int markerCode = 0;  // MARKER_ code
    int markerSize = 0;
    int lineWidth = 1;
    bool line = false;
    bool markers = false;
};

SeriesLook LookOf(const QJ_Figure &figure, int series, int defaultMarkerSize);

// Makes the marker draw index 0 in the look's figure and colours.
void ResetMarker(QJ_StandardMarker &marker, const SeriesLook &look);

}  // namespace qj_figure
