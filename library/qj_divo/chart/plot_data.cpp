// Series plotting: connectors between consecutive points, markers with clustered and stacked bars,
// and the zero cross. The standard marker and connector take passes of their own where nobody
// observes their calls (plot_unobserved.cpp); these are the per-point passes every other case gets.
#include <cstddef>
#include <cstdint>

#include "qj_divo/chart/series_pass.h"

namespace qj_chart {

// Bars of clustered series move sideways by what is already placed at the point on their side;
// bars of stacked series are lifted by what is already stacked there. barOffsets holds two ints
// per point (negative side, side at or above zero); without it every bar is placed as the first
// one at its point.
loc PlaceBar(const SeriesPass &pass, int i, int seriesType, std::int64_t size, std::int64_t zeroRow, int *barOffsets,
             rect &bar)
{
    const std::int64_t half = size / 2;
    std::int64_t dx = pass.mapping.ColumnOffset(pass.xValues[i]);
    std::int64_t dy = pass.mapping.RowOffset(pass.yValues[i]);
    const bool below = pass.yValues[i] < 0;
    int *side = barOffsets != nullptr ? barOffsets + 2 * static_cast<std::ptrdiff_t>(i) + (below ? 0 : 1) : nullptr;
    const std::int64_t placed = side != nullptr ? *side : 0;
    if (seriesType == SERIES_CLUSTERED) {
        const std::int64_t shift = half + placed * size;
        bar = {below ? -1 : 1, below && placed != 0 ? 0 : 1, 1, static_cast<int>(zeroRow)};
        dx += below ? -shift : shift;
        if (side != nullptr) {
            *side = QJ_ClampToInt(placed + 1);
        }
    } else {
        const std::int64_t length = zeroRow - (pass.clipBottom - dy);
        bar = {below ? -1 : 1, 1, below && placed != 0 ? 0 : 1, QJ_ClampToInt(zeroRow - placed)};
        dx += below ? -half : half;
        dy += placed;
        if (side != nullptr) {
            *side = QJ_ClampToInt(placed + length);
        }
    }
    return loc(QJ_ClampToInt(pass.clipLeft + dx), QJ_ClampToInt(pass.clipBottom - dy));
}

}  // namespace qj_chart

namespace {

using qj_chart::SeriesPass;

// One connector call per present point, from the previous point; a point whose predecessor is
// missing (or the first point) is joined to itself.
void DrawConnectors(const SeriesPass &pass, QJ_Connector &connector)
{
    bool joined = false;
    loc previous;
    for (int i = 0; i < pass.count; ++i) {
        if (!pass.Present(i)) {
            joined = false;
            continue;
        }
        const loc current(pass.mapping.Column(pass.xValues[i]), pass.mapping.Row(pass.yValues[i]));
        if (!joined) {
            previous = current;
        }
        connector.DrawConnector(previous, current, pass.StyleIndex(i), pass.pointColors);
        previous = current;
        joined = true;
    }
}

// One marker call per present point, at the point's pixel or, for bar series, where PlaceBar puts
// the bar. The bar record starts as four zeros and is passed on unchanged by points of other series
// types; barOffsets is read and written for bar series only.
void DrawMarkers(const SeriesPass &pass, QJ_Marker &marker, int *barOffsets)
{
    const std::int64_t size = marker.markerSize;
    const std::int64_t zeroRow = pass.mapping.ZeroRow();
    rect bar;
    for (int i = 0; i < pass.count; ++i) {
        if (!pass.Present(i)) {
            continue;
        }
        const int seriesType = marker.GetSeriesType(pass.series);
        const loc where = seriesType == SERIES_CLUSTERED || seriesType == SERIES_STACKED
                              ? qj_chart::PlaceBar(pass, i, seriesType, size, zeroRow, barOffsets, bar)
                              : loc(pass.mapping.Column(pass.xValues[i]), pass.mapping.Row(pass.yValues[i]));
        marker.DrawMarker(where, pass.StyleIndex(i), bar, pass.pointColors);
    }
}

}  // namespace

void QJ_Chart::PlotData(int series, const double *xValues, const double *yValues, int count, int *barOffsets)
{
    if (count > 0 && xValues != nullptr && yValues != nullptr && marker != nullptr && connector != nullptr) {
        const QJ_ChartMapping mapping(clipLeft, clipTop, clipRight, clipBottom, xMin, yMin, xMax, yMax);
        if (mapping.Usable()) {
            const SeriesPass pass{mapping, clipLeft, clipBottom, series, xValues, yValues, count, pointColors};
            if (!qj_chart::DrawUnobservedConnectors(pass, *connector)) {
                DrawConnectors(pass, *connector);
            }
            if (!qj_chart::DrawUnobservedMarkers(pass, *marker, barOffsets)) {
                DrawMarkers(pass, *marker, barOffsets);
            }
        }
    }
    pointColors = nullptr;
}

void QJ_Chart::DrawCross(int color, int width)
{
    const QJ_ChartMapping mapping(clipLeft, clipTop, clipRight, clipBottom, xMin, yMin, xMax, yMax);
    if (gdi == nullptr || !mapping.Usable()) {
        return;
    }
    gdi->SetPen16(color, QJ_PEN_SOLID, width);
    const int zeroColumn = mapping.ZeroColumn();
    const int zeroRow = mapping.ZeroRow();
    gdi->MoveTo(clipLeft, zeroRow);
    gdi->LineTo(clipRight, zeroRow);
    gdi->MoveTo(zeroColumn, clipTop);
    gdi->LineTo(zeroColumn, clipBottom);
}
