// The dash patterns of the pen styles.
#include "qj_divo/device/dash_pattern.h"

#include "qj_divo/device/device_context.h"

// Maps a pen style to one of five static tables, so the returned reference stays valid after the
// call. Solid, null and unknown styles share the empty table, whose zero period makes
// QJ_ForEachDash paint nothing.
const QJ_DashTable &QJ_PaintedDashes(int style)
{
    static const QJ_DashTable none = {0, {}};
    static const QJ_DashTable dash = {2, {6, 3}};
    static const QJ_DashTable dot = {2, {1, 2}};
    static const QJ_DashTable dashDot = {4, {6, 2, 1, 2}};
    static const QJ_DashTable dashDotDot = {6, {6, 2, 1, 2, 1, 2}};
    switch (style) {
        case QJ_PEN_DASH:
            return dash;
        case QJ_PEN_DOT:
            return dot;
        case QJ_PEN_DASHDOT:
            return dashDot;
        case QJ_PEN_DASHDOTDOT:
            return dashDotDot;
        default:
            return none;
    }
}
