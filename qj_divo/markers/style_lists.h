// The per-series and per-point lists of markers and connectors: creation, copies and bounded reads.
#pragma once

#include <cstdint>

#include "qj_divo/companion/qj_list.h"

namespace qj_markers {

// A new, empty int list, made the way markers and connectors make their type and colour lists.
QJ_List *NewStyleList();

// Appends value to an int list, first creating the list with NewStyleList if it is null.
void Append(QJ_List *&list, int value);

// A list of its own with the same elements as list, or null for a null list.
QJ_List *CopyOf(const QJ_List *list);

// Element position of an int list into value. False, with value untouched, when the list is null,
// holds no ints or has no element at that position (every negative position included).
bool ReadElement(const QJ_List *list, std::int64_t position, int &value);

// The type code of series index: element index of types, or 0 (no figure, no line, a plain
// series) when the list holds no such element.
int TypeOf(const QJ_List *types, int index);

// The three ints of entry index of a list of triples (elements 3 index, 3 index + 1, 3 index + 2);
// false, with values untouched, when any of the three is missing.
bool ReadTriple(const QJ_List *list, int index, int (&values)[3]);

// The colours of one series, from its triple.
struct SeriesColors {
    unsigned long pen;
    unsigned long brush;
    int brushStyle;
};

// The colour value a series without a triple is drawn in: index % 16, the remainder taking the
// sign of index (0 to 15 for the indices the chart passes).
int FallbackSeriesColor(int index);

// The triple of series index in colors. The triple is there when its pen and brush colours are
// (elements 3 index and 3 index + 1); a missing brush style then reads as -1, solid. A series
// without them gets FallbackSeriesColor(index) as both colours and the solid brush style -1.
SeriesColors SeriesColorsOf(const QJ_List *colors, int index);

}  // namespace qj_markers
