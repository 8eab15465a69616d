// Where the view goes when followed data grow: a view that showed the newest x at its right edge
// scrolls with the data; any other keeps the ranges the user chose.
#pragma once

#include "qj_divo/view/qj_view_state.h"

// The view after the largest x grew from before to after. A view whose x range reached before
// (its right end at or beyond it) moves right by the growth, keeping its width (on a Log10 axis,
// the ratio of its ends); its y range stays. Any other view, and any view when before or after
// is not a finite number or after is not larger, is answered unchanged.
QJ_ViewBox QJ_FollowedView(const QJ_ViewBox &view, QJ_ScaleKind xKind, double before, double after);
