// Pens and brushes of the drawing object: colour and style codes brought into range, then
// selected on the device. The overloads that only convert their arguments are inline in qj_gdi.h.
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
