// COLORREFs (0x00BBGGRR) and inks (a COLORREF with its transparency, QJ_Ink) as Qt colours.
#pragma once

#include <QColor>

#include "qj_divo/device/device_context.h"

// An opaque ink is its COLORREF, so a COLORREF gives the opaque colour.
inline QColor QJ_QtColor(unsigned long ink)
{
    return QColor(static_cast<int>(ink & 0xFF), static_cast<int>((ink >> 8) & 0xFF),
                  static_cast<int>((ink >> 16) & 0xFF), QJ_InkAlpha(ink));
}
