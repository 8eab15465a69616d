// Creating a drawing object for a device context, and its text scale divisor.
#include "qj_divo/device/null_device.h"
#include "qj_divo/drawing/qj_gdi.h"

QJ_GDI::QJ_GDI(QJ_DeviceContext *context)
    : deviceContext(context != nullptr ? context : &QJ_SharedNullDevice()),
      currentColor(QJ_Pen().color),
      currentBrushColor(QJ_Brush().color),
      textScaleDivisor(1),
      hatchColor(QJ_Brush().color)
{
    fill = 0;
}

bool QJ_GDI::SetTextScaleDivisor(int divisor)
{
    if (divisor < 1) {
        return false;
    }
    textScaleDivisor = divisor;
    return true;
}
