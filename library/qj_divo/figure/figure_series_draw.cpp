// Drawing the series: the bars of every bar series first, in their drawing order, then each other
// series by its part, in series order.
#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

void DrawSeries(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    // Bars covered whole by later ones change no pixel; a device that observes its calls gets them all.
    for (const BarRect &bar : FigureBars(figure, plan, !gdi.deviceContext->ObservesCalls())) {
        DrawBar(gdi, bar.face, bar.depth, figure.SeriesColor(bar.series));
    }
    for (int i = 0; i < static_cast<int>(figure.Series().size()); ++i) {
        PartOf(figure.Series()[i].kind).Draw(SeriesOnPlan{figure, plan, i}, gdi);
    }
}

}  // namespace qj_figure
