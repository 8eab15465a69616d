// The followed view: shifted in the x axis' own space, the logarithm on Log10 axes.
#include "follow_view.h"

#include <cmath>

QJ_ViewBox QJ_FollowedView(const QJ_ViewBox &view, QJ_ScaleKind xKind, double before, double after)
{
    if (!std::isfinite(before) || !std::isfinite(after) || !(after > before) || view.x.max < before) {
        return view;
    }
    QJ_ViewBox next = view;
    if (xKind == QJ_ScaleKind::Log10) {
        if (!(before > 0)) {
            return view;
        }
        const double factor = after / before;
        next.x = {view.x.min * factor, view.x.max * factor};
    } else {
        const double shift = after - before;
        next.x = {view.x.min + shift, view.x.max + shift};
    }
    return std::isfinite(next.x.min) && std::isfinite(next.x.max) ? next : view;
}
