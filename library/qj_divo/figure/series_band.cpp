// The band kind: the region between a lower and an upper column filled in a tint of the series
// colour, without a line (FillBetween).
#include "qj_divo/figure/figure_fill.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

FillEdges Edges(const QJ_Series &series)
{
    return {series.x, series.y2, series.y, 0};
}

class BandPart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.fill = true}; }

    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &,
                    std::array<Extent, 4> &extents) const override
    {
        const QJ_Series &series = figure.Series()[index];
        AddPointExtents(figure, series, true, extents);
        AddPointExtents(figure, QJ_Series{{}, series.x, series.y2, {}, series.kind, series.style}, true, extents);
    }
    void DrawUnder(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        FillRegion(gdi, on.plan, on.XAxis(), on.YAxis(), Edges(on.Series()),
                   FillColor(on.figure.SeriesColor(on.index)));
    }
    // A band has no line.
    void Draw(const SeriesOnPlan &, QJ_GDI &) const override {}
    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        DrawRegionSwatch(gdi, box, on.figure.SeriesColor(on.index), false, 1);
    }
    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        AddRegionCoverage(on.plan, on.XAxis(), on.YAxis(), Edges(on.Series()), boxes, covered);
    }
};

}  // namespace

const SeriesPart &BandSeries()
{
    static const BandPart part;
    return part;
}

}  // namespace qj_figure
