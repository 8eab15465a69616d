// COLORREFs (0x00BBGGRR) as Qt colours.
#pragma once

#include <QColor>

inline QColor QJ_QtColor(unsigned long color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
