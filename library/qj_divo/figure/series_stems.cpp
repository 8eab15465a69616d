// The stems kind: a line from the baseline to each point, its marker at the point.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_fill.h"
#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_series_style.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

// Draws each point of a series as a vertical stroke from the baseline with a marker at its end,
// building on TracePart for whatever it does not override, such as the nearest point. The extents
// come from the figure's data and take in the baseline too, while drawing, swatch and coverage
// work on a planned series whose axes map values to pixels. The class holds no fields, so one
// constant object serves the callers of StemSeries.
class StemsPart final : public TracePart {
public:
    // The line trait is not set because nothing joins one point to the next; Draw makes the stems
    // itself.
    QJ_SeriesKindTraits Traits() const override { return {.markers = true, .pointwise = true}; }

    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override
    {
        TracePart::AddExtents(figure, index, layouts, extents);
        const QJ_Series &series = figure.Series()[index];
        // The baseline widens the y range only if the scale can show it and the series has values,
        // so an empty series does not pull the axis towards it.
        if (QJ_Scale(figure.Scale(series.style.yAxis)).Shows(series.style.baseline) && !series.y.empty()) {
            extents[SideIndex(series.style.yAxis)].Add(series.style.baseline);
        }
    }
    // The stems first, each from the baseline's row to its point's, cut to the plot area; stems
    // in one pixel column draw as one, from the lowest to the highest row they reach.
    void Draw(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        const QJ_Series &series = on.Series();
        const AxisPlan &xAxis = on.XAxis();
        const AxisPlan &yAxis = on.YAxis();
        const QJ_Rect plot = on.plan.layout.plot;
        // An empty plot must stop here: its width sizes the column list, and the clamps below need
        // top to be no greater than bottom - 1.
        if (!xAxis.map.Usable() || !yAxis.map.Usable() || plot.Empty()) {
            return;
        }
        const QJ_Scale xScale = xAxis.Scale();
        const QJ_Scale yScale = yAxis.Scale();
        const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
        // A baseline the scale cannot show is replaced by the lowest plot row. One it can show may
        // still map outside the plot and is clamped only when drawn.
        const int baseline = yScale.Shows(series.style.baseline) ? yAxis.map.Pixel(yScale.Linear(series.style.baseline))
                                                                 : plot.bottom - 1;
        // One row span per pixel column; first above second marks a column no stem has reached.
        std::vector<std::pair<int, int>> columns(static_cast<std::size_t>(plot.Width()), {0, -1});
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            const double mx = xScale.Linear(series.x[i]);
            const double my = yScale.Linear(series.y[i]);
            if (!std::isfinite(mx) || !std::isfinite(my)) {
                continue;
            }
            const int column = xAxis.map.Pixel(mx);
            if (column < plot.left || column >= plot.right) {
                continue;
            }
            const int row = std::clamp(yAxis.map.Pixel(my), plot.top, plot.bottom - 1);
            auto &span = columns[static_cast<std::size_t>(column - plot.left)];
            const int low = std::min(row, baseline);
            const int high = std::max(row, baseline);
            // Each span contains the baseline row, so merging leaves no gap: with the baseline at
            // row 90, points at rows 40 and 120 give 40 to 90, then 40 to 120.
            span = span.second < span.first ? std::pair{low, high}
                                            : std::pair{std::min(span.first, low), std::max(span.second, high)};
        }
        SelectPen(gdi, look.color, QJ_PEN_SOLID, 1);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].second >= columns[c].first) {
                const int column = plot.left + static_cast<int>(c);
                const int top = std::clamp(columns[c].first, plot.top, plot.bottom - 1);
                const int bottom = std::clamp(columns[c].second, plot.top, plot.bottom - 1);
                gdi.Line(column, top, column, bottom);
            }
        }
        // Markers come last so that they lie over the stems.
        DrawTraceMarkers(on, series.x, series.y, gdi);
    }
    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
        const int middle = (box.left + box.right) / 2;
        SelectPen(gdi, look.color, QJ_PEN_SOLID, 1);
        gdi.Line(middle, box.bottom - 1, middle, (box.top + box.bottom) / 2);
        DrawTraceSwatch(on, box, gdi);
    }
    // Measures the region between the points and the baseline instead of TracePart's points and
    // segments.
    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        const QJ_Series &series = on.Series();
        AddRegionCoverage(on.plan, on.XAxis(), on.YAxis(), {series.x, series.y, {}, series.style.baseline}, boxes,
                          covered);
    }
};

}  // namespace

const SeriesPart &StemSeries()
{
    static const StemsPart part;
    return part;
}

}  // namespace qj_figure
