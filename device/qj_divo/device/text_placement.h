// Where the devices put a text: the baseline origin of its cell by the nine justifications.
#pragma once

#include "qj_divo/device/clip.h"
#include "qj_divo/device/device_context.h"

// Justifications outside their ranges read as the start and the top.
inline int QJ_NormalAlong(int along)
{
    return along >= QJ_TEXT_START && along <= QJ_TEXT_END ? along : QJ_TEXT_START;
}
inline int QJ_NormalAcross(int across)
{
    return across >= QJ_TEXT_TOP && across <= QJ_TEXT_BOTTOM ? across : QJ_TEXT_TOP;
}

struct QJ_TextPlacement {
    double originX = 0;  // the baseline origin, on whole pixels
    double originY = 0;
    bool seen = false;  // whether the text's cell, with room for ink beyond it, meets the visible area
};

// A text of advance, ascent and descent (in pixels) placed at pixel (x, y) by the justifications
// as selected, codes outside their ranges read as the start and the top (see cairo_device.h): horizontal, or turned to
// read bottom to top.
QJ_TextPlacement QJ_PlaceText(int x, int y, int along, int across, bool horizontal, double advance, double ascent,
                              double descent, const QJ_ClipBox &visible);
