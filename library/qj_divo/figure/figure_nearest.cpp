// The point nearest a pixel: the plan of a drawing rebuilt from its layout, each series' part asked.
#include <memory>

#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/qj_figure.h"

// Searches the series for a point near a pixel, given only a layout. The sides' kinds, ticks and
// maps come from that layout, while the series are laid out again from the figure as it stands at
// the call. The answer is empty when the size fails the check, the plot is empty or no part finds
// a point.
std::optional<QJ_NearestPoint> QJ_Figure::Nearest(const QJ_FigureLayout &layout, double px, double py,
                                                  double radius) const
{
    if (Check(layout.width, layout.height) || layout.plot.Empty()) {
        return std::nullopt;
    }
    // Only the layout, the axes and the series layouts are filled in; the rest of the plan keeps
    // its defaults.
    qj_figure::Plan plan;
    plan.layout = layout;
    for (const QJ_AxisSide side : qj_figure::kSides) {
        const QJ_AxisLayout &drawn = layout.Axis(side);
        qj_figure::AxisPlan &axis = plan.axes[qj_figure::SideIndex(side)];
        axis.shown = drawn.shown;
        axis.kind = drawn.kind;
        axis.ticks = drawn.ticks;
        axis.map = qj_figure::AxisMap(!qj_figure::IsHorizontal(side), qj_figure::Mapped(axis.kind, axis.ticks.viewMin),
                                      qj_figure::Mapped(axis.kind, axis.ticks.viewMax), layout.plot);
    }
    plan.layouts = std::make_shared<const qj_figure::SeriesLayouts>(qj_figure::LaySeries(*this));
    std::optional<QJ_NearestPoint> nearest;
    for (int i = 0; i < static_cast<int>(series_.size()); ++i) {
        const qj_figure::SeriesOnPlan on{*this, plan, i};
        const auto found = qj_figure::PartOf(series_[i].kind).Nearest(on, px, py, radius);
        // On equal distances the earlier series stays: 3.0 in series 0 is not replaced by 3.0 in
        // series 2.
        if (found && (!nearest || found->distance < nearest->distance)) {
            nearest = QJ_NearestPoint{i, found->index, found->x, found->y, found->distance};
        }
    }
    return nearest;
}
