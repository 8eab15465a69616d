// Pixels and data values along the axes of a layout.
#include <cmath>
#include <limits>

#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/qj_figure_layout.h"

namespace {

// Converts pixels to data values and back along one axis of a layout. Both directions pass through
// the axis' mapped scale, where positions are linear between its two end pixels, and give NaN when
// the axis or the input yields no finite mapping.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The mapped ends of an axis' view, when they make a usable mapping.
bool MappedEnds(const QJ_AxisLayout &axis, double &t0, double &t1)
{
    t0 = qj_figure::Mapped(axis.kind, axis.ticks.viewMin);
    t1 = qj_figure::Mapped(axis.kind, axis.ticks.viewMax);
    return std::isfinite(t0) && std::isfinite(t1) && t1 != t0 && axis.endPixel != axis.startPixel;
}

}  // namespace

double QJ_FigureLayout::ValueAt(QJ_AxisSide side, double pixel) const
{
    const QJ_AxisLayout &axis = Axis(side);
    double t0 = 0;
    double t1 = 0;
    if (!MappedEnds(axis, t0, t1) || !std::isfinite(pixel)) {
        return kNaN;
    }
    const double fraction = (pixel - axis.startPixel) / static_cast<double>(axis.endPixel - axis.startPixel);
    if (!std::isfinite(t1 - t0)) {
        // A view wider than the largest double, measured in halves.
        return qj_figure::Unmapped(axis.kind, 2 * (t0 / 2 + fraction * (t1 / 2 - t0 / 2)));
    }
    return qj_figure::Unmapped(axis.kind, t0 + fraction * (t1 - t0));
}

double QJ_FigureLayout::PixelOf(QJ_AxisSide side, double value) const
{
    const QJ_AxisLayout &axis = Axis(side);
    double t0 = 0;
    double t1 = 0;
    if (!MappedEnds(axis, t0, t1)) {
        return kNaN;
    }
    return axis.startPixel + QJ_ScaleFraction(axis.kind, axis.ticks.viewMin, axis.ticks.viewMax, value) *
                                 (axis.endPixel - axis.startPixel);
}
