// The look of a series: its colour, marker figure and outline, line width.
#include "qj_divo/figure/figure_series_style.h"

#include <algorithm>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

namespace {

// Figures drawn as outlines only: their pen is the series colour itself.
bool Outlined(QJ_MarkerShape shape)
{
    switch (shape) {
        case QJ_MarkerShape::OpenTriangle:
        case QJ_MarkerShape::OpenSquare:
        case QJ_MarkerShape::OpenHexagon:
        case QJ_MarkerShape::ArrowUp:
        case QJ_MarkerShape::ArrowDown:
        case QJ_MarkerShape::Pixel:
            return true;
        default:
            return false;
    }
}

}  // namespace

SeriesLook LookOf(const QJ_Figure &figure, int series, int defaultMarkerSize)
{
    const QJ_Series &one = figure.Series()[series];
    SeriesLook look;
    look.color = figure.SeriesColor(series);
    look.markerCode = MarkerCode(one.style.marker);
    look.markerPen = Outlined(one.style.marker) ? look.color : look.color.Darker(0.35);
    look.markerSize = one.style.markerSize > 0 ? std::min(one.style.markerSize, 512) : defaultMarkerSize;
    look.lineWidth = std::clamp(one.style.lineWidth, 1, 64);
    const QJ_SeriesKindTraits traits = QJ_TraitsOf(one.kind);
    look.line = traits.line;
    look.markers = traits.markers;
    return look;
}

}  // namespace qj_figure
