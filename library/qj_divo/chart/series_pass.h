// What one PlotData call hands to its connector and marker passes, shared by the per-point passes
// (plot_data.cpp) and the passes of the standard marker and connector where nobody observes their
// calls (plot_unobserved.cpp).
#pragma once

#include <cstdint>

#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/chart/qj_chart.h"

namespace qj_chart {

struct SeriesPass {
    const QJ_ChartMapping &mapping;
    int clipLeft;
    int clipBottom;
    int series;
    const double *xValues;
    const double *yValues;
    int count;
    QJ_List *pointColors;

    // With per-point colours every call gets the point's index, else the series index.
    int StyleIndex(int point) const { return pointColors != nullptr ? point : series; }
    bool Present(int point) const { return QJ_ChartMapping::Present(xValues[point], yValues[point]); }
    loc Pixel(int point) const { return loc(mapping.Column(xValues[point]), mapping.Row(yValues[point])); }
};

// The bar of point i of a clustered or stacked series: writes the bar record and the bar's share of
// barOffsets, and returns the pixel the marker is drawn at (plot_data.cpp).
loc PlaceBar(const SeriesPass &pass, int i, int seriesType, std::int64_t size, std::int64_t zeroRow, int *barOffsets,
             rect &bar);

// The connector pass of a standard connector whose drawing object nobody observes: the same
// pixels and the same state as its per-point calls. False, drawing nothing, when the calls could be
// observed (another connector class, a subclass of QJ_GDI, a device that observes its calls).
bool DrawUnobservedConnectors(const SeriesPass &pass, QJ_Connector &connector);
// The same for the marker pass of a standard marker.
bool DrawUnobservedMarkers(const SeriesPass &pass, QJ_Marker &marker, int *barOffsets);

}  // namespace qj_chart
