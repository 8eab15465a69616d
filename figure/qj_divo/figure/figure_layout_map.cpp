// Pixels and data values along the axes of a layout, through the axis' scale.
#include <cmath>
#include <limits>

#include "qj_divo/figure/qj_figure_layout.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The scale of an axis' view; false when its ends do not map onto distinct pixels.
bool AxisScale(const QJ_AxisLayout &axis, QJ_Scale &scale)
{
    scale = QJ_Scale(axis.kind, axis.ticks.viewMin, axis.ticks.viewMax);
    const double t0 = scale.LinearMin();
    const double t1 = scale.LinearMax();
    return std::isfinite(t0) && std::isfinite(t1) && t1 != t0 && axis.endPixel != axis.startPixel;
}

}  // namespace

double QJ_FigureLayout::ValueAt(QJ_AxisSide side, double pixel) const
{
    const QJ_AxisLayout &axis = Axis(side);
    QJ_Scale scale;
    if (!AxisScale(axis, scale) || !std::isfinite(pixel)) {
        return kNaN;
    }
    return scale.ValueAtFraction((pixel - axis.startPixel) / static_cast<double>(axis.endPixel - axis.startPixel));
}

double QJ_FigureLayout::PixelOf(QJ_AxisSide side, double value) const
{
    const QJ_AxisLayout &axis = Axis(side);
    QJ_Scale scale;
    if (!AxisScale(axis, scale)) {
        return kNaN;
    }
    return axis.startPixel + scale.Fraction(value) * (axis.endPixel - axis.startPixel);
}
