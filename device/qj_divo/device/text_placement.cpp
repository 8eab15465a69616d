// The baseline origin of a text cell by its justification, and whether it can be seen.
#include "qj_divo/device/text_placement.h"

#include <cmath>

QJ_TextPlacement QJ_PlaceText(int x, int y, int along, int across, bool horizontal, double advance, double ascent,
                              double descent, const QJ_ClipBox &visible)
{
    along = QJ_NormalAlong(along);
    across = QJ_NormalAcross(across);
    // Offsets of the baseline origin from the pixel's top-left corner.
    double acrossShift = ascent;
    if (across == QJ_TEXT_MIDDLE) {
        acrossShift = 0.5 + (ascent - descent) / 2;
    } else if (across == QJ_TEXT_BOTTOM) {
        acrossShift = 1 - descent;
    }
    double alongShift = 0;
    if (horizontal) {
        alongShift = along == QJ_TEXT_CENTER ? 0.5 - advance / 2 : along == QJ_TEXT_END ? 1 - advance : 0;
    } else {
        alongShift = along == QJ_TEXT_CENTER ? 0.5 + advance / 2 : along == QJ_TEXT_END ? advance : 1;
    }
    QJ_TextPlacement placement;
    placement.originX = std::floor(x + (horizontal ? alongShift : acrossShift) + 0.5);
    placement.originY = std::floor(y + (horizontal ? acrossShift : alongShift) + 0.5);
    // The slack covers ink outside the cell.
    const double slack = ascent + descent;
    const double ox = placement.originX;
    const double oy = placement.originY;
    placement.seen = horizontal
                         ? visible.Meets(ox - slack, oy - ascent - slack, ox + advance + slack, oy + descent + slack)
                         : visible.Meets(ox - ascent - slack, oy - advance - slack, ox + descent + slack, oy + slack);
    return placement;
}
