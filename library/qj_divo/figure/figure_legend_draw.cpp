// Drawing the legend: its frame, then one swatch per entry drawn as its series is.
#include <memory>

#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_series_style.h"
#include "qj_divo/markers/qj_marker.h"

namespace qj_figure {

namespace {

void DrawSwatch(const QJ_Figure &figure, const Plan &plan, const LegendEntry &entry, QJ_GDI &gdi,
                QJ_StandardMarker &marker)
{
    const QJ_Series &series = figure.Series()[entry.series];
    const QJ_Rect &box = entry.swatch;
    const int middleX = (box.left + box.right) / 2;
    const int middleY = (box.top + box.bottom) / 2;
    if (IsBar(series.kind)) {
        const int height = std::max(3, box.Height() * 3 / 4);
        const int width = std::max(3, box.Width() * 2 / 3);
        const int depth = Is3D(series.kind) ? std::max(2, width / 4) : 0;
        const int left = box.left + (box.Width() - width) / 2;
        const int bottom = box.bottom - (box.Height() - height) / 2;
        const QJ_Rect face{left, bottom - height + depth, left + width - depth, bottom};
        DrawBar(gdi, face, depth, figure.SeriesColor(entry.series));
        return;
    }
    const SeriesLook look = LookOf(figure, entry.series, plan.markerSize);
    if (look.line) {
        gdi.SetPen(look.color.Colorref(), QJ_PEN_SOLID, look.lineWidth);
        gdi.Line(box.left + 1, middleY, box.right - 2, middleY);
    }
    if (look.markers) {
        // The series' own marker object draws the swatch's figure, in the series' colours.
        marker.markerSize = look.markerCode == MARKER_PIXEL ? 1 : look.markerSize;
        qj_figure::ResetMarker(marker, look);
        if (look.markerCode == MARKER_PIXEL) {
            // A single pixel does not show in a legend: a small block of pixels does.
            gdi.SetPen(look.color.Colorref(), QJ_PEN_SOLID, 1);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    gdi.SetPixel(middleX + dx, middleY + dy);
                }
            }
            return;
        }
        marker.DrawMarker(loc(middleX, middleY), 0, nullptr);
    }
}

}  // namespace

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
    loc corners[4] = {
        {box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
    gdi.FillPoly(4, corners);
    QJ_StandardMarker marker(&gdi);
    for (const LegendEntry &entry : plan.legend) {
        DrawSwatch(figure, plan, entry, gdi, marker);
    }
}

}  // namespace qj_figure
