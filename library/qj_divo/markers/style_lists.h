// The per-series and per-point lists of markers and connectors: appending, bounded reads, and the
// pen and brush they select.
#pragma once

#include <cstdint>

#include "qj_divo/companion/qj_list.h"
#include "qj_divo/device/device_context.h"
#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/support/qj_lists.h"

namespace qj_markers {

// Appends value to an int list, first creating the list if it is null.
inline void Append(QJ_List *&list, int value)
{
    QJ_EnsureList(list, LIST_TYPE_INT).Add(value);
}

// The reads below run for every point drawn, so they are inline.

// Element position of an int list into value. False, with value untouched, when the list is null,
// holds no ints or has no element at that position (every negative position included).
inline bool ReadElement(const QJ_List *list, std::int64_t position, int &value)
{
    if (list == nullptr || list->intItems == nullptr || position < 0 || position >= list->itemCount) {
        return false;
    }
    value = list->intItems[position];
    return true;
}

// The type code of series index: element index of types, or 0 (no figure, no line, a plain
// series) when the list holds no such element.
inline int TypeOf(const QJ_List *types, int index)
{
    int type = 0;
    ReadElement(types, index, type);
    return type;
}

// The three ints of entry index of a list of triples (elements 3 index, 3 index + 1, 3 index + 2);
// false, with values untouched, when any of the three is missing.
inline bool ReadTriple(const QJ_List *list, int index, int (&values)[3])
{
    const std::int64_t first = 3 * static_cast<std::int64_t>(index);
    if (list == nullptr || list->intItems == nullptr || first < 0 || first + 2 >= list->itemCount) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        values[i] = list->intItems[first + i];
    }
    return true;
}

// The colours of one series, from its triple.
struct SeriesColors {
    unsigned long pen;
    unsigned long brush;
    int brushStyle;
};

// The colour value a series without a triple is drawn in: index % 16, the remainder taking the
// sign of index (0 to 15 for the indices the chart passes).
inline int FallbackSeriesColor(int index)
{
    return index % 16;
}

// The triple of series index in colors. The triple is there when its pen and brush colours are
// (elements 3 index and 3 index + 1); a missing brush style then reads as -1, solid. A series
// without them gets FallbackSeriesColor(index) as both colours and the solid brush style -1.
inline SeriesColors SeriesColorsOf(const QJ_List *colors, int index)
{
    const std::int64_t first = 3 * static_cast<std::int64_t>(index);
    if (colors == nullptr || colors->intItems == nullptr || first < 0 || first + 1 >= colors->itemCount) {
        const auto fallback = static_cast<unsigned long>(FallbackSeriesColor(index));
        return {fallback, fallback, QJ_BRUSH_SOLID};
    }
    const int *triple = colors->intItems + first;
    const int brushStyle = first + 2 < colors->itemCount ? triple[2] : QJ_BRUSH_SOLID;
    return {static_cast<unsigned long>(triple[0]), static_cast<unsigned long>(triple[1]), brushStyle};
}

// Selects the pen (of penWidth) and the solid brush of point index from its three ints in
// pointColors; false, selecting nothing, when pointColors lacks any of them.
inline bool SelectPointColors(QJ_GDI &gdi, const QJ_List *pointColors, int index, int penWidth)
{
    int rgb[3];
    if (!ReadTriple(pointColors, index, rgb)) {
        return false;
    }
    gdi.SetPen(rgb[0], rgb[1], rgb[2], QJ_PEN_SOLID, penWidth);
    gdi.SetBrush(rgb[0], rgb[1], rgb[2], QJ_BRUSH_SOLID);
    return true;
}

// How a marker or a connector draws in its colours.
struct ColorUse {
    // Width of the pen in series colours.
    int seriesPenWidth;
    // Width of the pen in per-point colours.
    int pointPenWidth;
    // True: the brush takes the style of the series triple; false: the brush is always solid.
    bool seriesBrushStyle;
};

// Sets the pen and brush of element index and returns the series whose type is drawn: the colours
// of point index in pointColors when they are given and there, else the colours of the series in
// seriesColors. With per-point colours the series is 0, and a point without its three ints is
// drawn in the colours of series 0 as well.
inline int SelectColors(QJ_GDI &gdi, const QJ_List *seriesColors, int index, const QJ_List *pointColors,
                        const ColorUse &use)
{
    // Series colours are the common case: the per-point path is kept out of the way of every point.
    int series = index;
    if (pointColors != nullptr) [[unlikely]] {
        if (SelectPointColors(gdi, pointColors, index, use.pointPenWidth)) {
            return 0;
        }
        series = 0;
    }
    const SeriesColors colors = SeriesColorsOf(seriesColors, series);
    gdi.SetPen(colors.pen, QJ_PEN_SOLID, use.seriesPenWidth);
    gdi.SetBrush(colors.brush, use.seriesBrushStyle ? colors.brushStyle : QJ_BRUSH_SOLID);
    return series;
}

}  // namespace qj_markers
