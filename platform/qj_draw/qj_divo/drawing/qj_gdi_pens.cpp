// The pen and brush of the drawing object as last set. Setting them is inline in qj_gdi.h, as
// every point of a chart sets them.
#include "qj_divo/drawing/qj_gdi.h"

void QJ_GDI::GetPen(unsigned long &color, int &style, int &width)
{
    color = pen.color;
    style = pen.style;
    width = pen.width;
}

void QJ_GDI::GetBrush(unsigned long &color, unsigned long &hatch, int &style)
{
    color = brush.color;
    hatch = hatchColor;
    style = brush.style;
}
