// Pens and brushes as the devices draw them: one normalisation for the drawing object and every
// device, so that all agree on what an unknown style code or a width below 1 means.
#pragma once

#include <climits>

#include "qj_divo/device/device_context.h"

// The bits of a COLORREF (0x00BBGGRR) a device reads: the low 24.
inline constexpr unsigned long QJ_COLORREF_MASK = 0xFFFFFF;

// An opacity held within 0 to QJ_ALPHA_OPAQUE.
constexpr int QJ_NormalAlpha(int alpha)
{
    return alpha < 0 ? 0 : alpha > QJ_ALPHA_OPAQUE ? QJ_ALPHA_OPAQUE : alpha;
}

// pen with its colour cut to 24 bits, a style outside QJ_PEN_SOLID to QJ_PEN_NULL as solid, a
// width below 1 as 1 and above maxWidth as maxWidth, and its opacity within 0 to 255.
constexpr QJ_Pen QJ_NormalPen(const QJ_Pen &pen, int maxWidth = INT_MAX)
{
    const int style = pen.style >= QJ_PEN_SOLID && pen.style <= QJ_PEN_NULL ? pen.style : QJ_PEN_SOLID;
    const int width = pen.width < 1 ? 1 : pen.width > maxWidth ? maxWidth : pen.width;
    return QJ_Pen{pen.color & QJ_COLORREF_MASK, style, width, QJ_NormalAlpha(pen.alpha)};
}

// brush with its colour cut to 24 bits, a style outside QJ_BRUSH_SOLID to QJ_HATCH_DIAGCROSS
// as solid, and its opacity within 0 to 255.
constexpr QJ_Brush QJ_NormalBrush(const QJ_Brush &brush)
{
    const int style = brush.style >= QJ_BRUSH_SOLID && brush.style <= QJ_HATCH_DIAGCROSS ? brush.style : QJ_BRUSH_SOLID;
    return QJ_Brush{brush.color & QJ_COLORREF_MASK, style, QJ_NormalAlpha(brush.alpha)};
}
