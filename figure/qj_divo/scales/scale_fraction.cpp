// Where a value lies along an axis.
#include "qj_divo/scales/qj_scale.h"
#include "qj_divo/scales/qj_scale_map.h"

double QJ_ScaleFraction(QJ_ScaleKind kind, double viewMin, double viewMax, double value)
{
    return QJ_Scale(kind, viewMin, viewMax).Fraction(value);
}
