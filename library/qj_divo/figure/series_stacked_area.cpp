// The stacked area kind: each series filled between the stack below it and its own values added
// on top, value by value (positive values upwards from zero, negative ones downwards, in series
// order, as stacked bars are), its line along its top.
#include <cmath>

#include "qj_divo/figure/figure_fill.h"
#include "qj_divo/figure/figure_series_style.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

// The top of each value in the stack: where it starts plus the value; NaN without a place.
std::vector<double> Tops(const QJ_Series &series, const std::vector<double> &bases)
{
    std::vector<double> tops(bases.size());
    for (std::size_t i = 0; i < bases.size(); ++i) {
        tops[i] = bases[i] + series.y[i];
    }
    return tops;
}

class StackedAreaPart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.fill = true}; }
    bool StacksArea() const override { return true; }

    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override
    {
        const QJ_Series &series = figure.Series()[index];
        AddPointExtents(figure, series, false, extents);
        const std::vector<double> *bases = layouts.AreaStack(series.style.xAxis).BasesOf(index);
        if (bases == nullptr) {
            return;
        }
        const QJ_Scale xScale(figure.Scale(series.style.xAxis));
        const QJ_Scale yScale(figure.Scale(series.style.yAxis));
        Extent &y = extents[SideIndex(series.style.yAxis)];
        for (std::size_t i = 0; i < bases->size(); ++i) {
            const double top = (*bases)[i] + series.y[i];
            if (!std::isnan(top) && xScale.Shows(series.x[i])) {
                if (yScale.Shows(top)) {
                    y.Add(top);
                }
                if (yScale.Shows((*bases)[i])) {
                    y.Add((*bases)[i]);
                }
            }
        }
    }
    void DrawUnder(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        const QJ_Series &series = on.Series();
        const std::vector<double> *bases = on.plan.AreaStack(series.style.xAxis).BasesOf(on.index);
        if (bases != nullptr) {
            FillRegion(gdi, on.plan, on.XAxis(), on.YAxis(), {series.x, Tops(series, *bases), *bases, 0},
                       FillColor(on.figure.SeriesColor(on.index)));
        }
    }
    // The line along the top of the series' part of the stack.
    void Draw(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        const QJ_Series &series = on.Series();
        const std::vector<double> *bases = on.plan.AreaStack(series.style.xAxis).BasesOf(on.index);
        if (bases != nullptr) {
            DrawTraceLine(on, series.x, Tops(series, *bases), false, gdi);
        }
    }
    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
        DrawRegionSwatch(gdi, box, look.color, true, look.lineWidth);
    }
    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        const QJ_Series &series = on.Series();
        const std::vector<double> *bases = on.plan.AreaStack(series.style.xAxis).BasesOf(on.index);
        if (bases != nullptr) {
            const std::vector<double> tops = Tops(series, *bases);
            AddRegionCoverage(on.plan, on.XAxis(), on.YAxis(), {series.x, tops, *bases, 0}, boxes, covered);
        }
    }
};

}  // namespace

const SeriesPart &StackedAreaSeries()
{
    static const StackedAreaPart part;
    return part;
}

}  // namespace qj_figure
