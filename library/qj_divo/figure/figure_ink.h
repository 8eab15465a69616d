// Selecting a figure colour on the drawing object, its alpha included.
#pragma once

#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/figure/qj_color.h"

namespace qj_figure {

// The pen (brush) of the colour at its alpha; the drawing object's alpha for later pens and
// brushes stays as it was.
inline void SelectPen(QJ_GDI &gdi, QJ_Color color, int style, int width)
{
    const int kept = gdi.alpha;
    gdi.SetAlpha(color.a());
    gdi.SetPen(color.Colorref(), style, width);
    gdi.SetAlpha(kept);
}

inline void SelectBrush(QJ_GDI &gdi, QJ_Color color, int style)
{
    const int kept = gdi.alpha;
    gdi.SetAlpha(color.a());
    gdi.SetBrush(color.Colorref(), style);
    gdi.SetAlpha(kept);
}

}  // namespace qj_figure
