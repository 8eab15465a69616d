// The pixels each hatch style covers.
#include "qj_divo/device/hatch.h"

#include "qj_divo/device/device_context.h"

namespace {

// Decides hatch coverage by testing row, column and diagonal indices for multiples of the spacing;
// negative multiples also leave remainder 0, so lines continue across the origin.
bool OnGrid(long long value)
{
    return value % QJ_HATCH_SPACING == 0;
}

}  // namespace

bool QJ_HatchCovers(int style, int x, int y)
{
    const bool row = OnGrid(y);
    const bool column = OnGrid(x);
    // Widened first, because x - y can leave the int range.
    const bool forward = OnGrid(static_cast<long long>(x) - y);
    // (7, 0) and (0, 7) both give 8, so they share a line.
    const bool backward = OnGrid(static_cast<long long>(x) + y + 1);
    switch (style) {
        case QJ_HATCH_HORIZONTAL:
            return row;
        case QJ_HATCH_VERTICAL:
            return column;
        case QJ_HATCH_FDIAGONAL:
            return forward;
        case QJ_HATCH_BDIAGONAL:
            return backward;
        case QJ_HATCH_CROSS:
            return row || column;
        case QJ_HATCH_DIAGCROSS:
            return forward || backward;
        default:
            return false;
    }
}
