// Drawing the series in three layers: the filled regions of every series, the bars of every bar
// series in their drawing order, then the error bars, lines and markers of each series, in series order.
#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/figure_error_bars.h"
#include "qj_divo/figure/figure_plan.h"
#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

void DrawSeries(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi)
{
    const int count = static_cast<int>(figure.Series().size());
    for (int i = 0; i < count; ++i) {
        PartOf(figure.Series()[i].kind).DrawUnder(SeriesOnPlan{figure, plan, i}, gdi);
    }
    // Bars covered whole by later ones change no pixel; a device that observes its calls gets them all.
    for (const BarRect &bar : FigureBars(figure, plan, !gdi.deviceContext->ObservesCalls())) {
        DrawBar(gdi, bar.face, bar.depth, figure.SeriesColor(bar.series));
    }
    for (int i = 0; i < count; ++i) {
        const SeriesOnPlan series{figure, plan, i};
        // Error bars beneath the series' own line and markers.
        DrawErrorBars(series, gdi);
        PartOf(figure.Series()[i].kind).Draw(series, gdi);
    }
}

}  // namespace qj_figure
