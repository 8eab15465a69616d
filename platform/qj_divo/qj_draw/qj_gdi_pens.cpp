// Pens and brushes of the drawing object: colour and style codes brought into range, then
// selected on the device.
#include <algorithm>

#include "qj_divo/drawing/qj_gdi.h"

namespace {

constexpr unsigned long kColorrefMask = 0xFFFFFF;

unsigned long ColorrefFromRgb(int red, int green, int blue)
{
    const auto channel = [](int value) { return static_cast<unsigned long>(std::clamp(value, 0, 255)); };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

int PenStyle(int style)
{
    return style >= QJ_PEN_SOLID && style <= QJ_PEN_NULL ? style : QJ_PEN_SOLID;
}

int PenWidth(int width)
{
    return std::max(width, 1);
}

int BrushStyle(int style)
{
    return style >= QJ_BRUSH_SOLID && style <= QJ_HATCH_DIAGCROSS ? style : QJ_BRUSH_SOLID;
}

}  // namespace

void QJ_GDI::SetPen16(int paletteIndex, int style, int width)
{
    SetPen(ColorrefFrom16(paletteIndex), style, width);
}

void QJ_GDI::SetPen(unsigned long color, int style, int width)
{
    pen = QJ_Pen{color & kColorrefMask, PenStyle(style), PenWidth(width)};
    currentColor = pen.color;
    deviceContext->SelectPen(pen);
}

void QJ_GDI::SetPen(int red, int green, int blue, int style, int width)
{
    SetPen(ColorrefFromRgb(red, green, blue), style, width);
}

void QJ_GDI::SetBrush16(int paletteIndex, int style)
{
    SetBrush(ColorrefFrom16(paletteIndex), style);
}

void QJ_GDI::SetBrush(unsigned long color, int style)
{
    SetBrush(color, color, style);
}

void QJ_GDI::SetBrush(int red, int green, int blue, int style)
{
    SetBrush(ColorrefFromRgb(red, green, blue), style);
}

void QJ_GDI::SetBrush(unsigned long color, unsigned long hatch, int style)
{
    brush = QJ_Brush{color & kColorrefMask, BrushStyle(style)};
    hatchColor = hatch & kColorrefMask;
    currentBrushColor = brush.color;
    deviceContext->SelectBrush(brush);
}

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
