// Drawing the legend: its frame, then one swatch per entry, drawn by its series' part.
#include <memory>

#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/figure_series_style.h"
#include "qj_divo/markers/qj_marker.h"

namespace qj_figure {

// Paints the legend's box in the figure's background colour with a one-pixel frame, then lets the
// part of each entry's series draw its swatch on top, so the fill has to come first. ResetMarker
// readies a marker for such a look: it empties the type and colour lists before setting new ones,
// so that no earlier look stays in them.
void ResetMarker(QJ_StandardMarker &marker, const SeriesLook &look)
{
    marker.markerTypes->CleanList();
    marker.markerColors->CleanList();
    marker.SetMarkerType(look.markerCode);
    marker.SetColor(static_cast<int>(look.markerPen.Colorref()), static_cast<int>(look.color.Colorref()), 1);
}

void DrawLegend(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    if (plan.legend.empty()) {
        return;
    }
    const QJ_Rect box = plan.layout.legend;
    SelectPen(gdi, figure.Theme().colors.legendFrame, QJ_PEN_SOLID, 1);
    SelectBrush(gdi, figure.Background(), QJ_BRUSH_SOLID);
    // Right and bottom lie one past the box, so a box from 10 to 60 has its corners at 10 and 59.
    loc corners[4] = {
        {box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
    gdi.FillPoly(4, corners);
    for (const LegendEntry &entry : plan.legend) {
        const SeriesOnPlan series{figure, plan, entry.series};
        PartOf(series.Series().kind).DrawSwatch(series, entry.swatch, gdi);
    }
}

}  // namespace qj_figure
