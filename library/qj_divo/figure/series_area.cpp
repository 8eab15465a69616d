// The area kind: the line, and the region between it and the baseline filled in a tint of its
// colour underneath.
#include "qj_divo/figure/figure_fill.h"
#include "qj_divo/figure/figure_series_style.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/figure/series_trace.h"

namespace qj_figure {

namespace {

// The fill's two edges, used by both DrawUnder and AddCoverage so that the region painted is the
// region counted.
FillEdges Edges(const QJ_Series &series)
{
    // The empty third column leaves the constant baseline as the other edge; the band kind passes
    // a second column there instead.
    return {series.x, series.y, {}, series.style.baseline};
}

class AreaPart final : public TracePart {
public:
    QJ_SeriesKindTraits Traits() const override { return {.fill = true}; }

    // The view reaches the baseline where the axis can show it.
    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override
    {
        TracePart::AddExtents(figure, index, layouts, extents);
        const QJ_Series &series = figure.Series()[index];
        // A baseline the axis cannot show, such as 0 on a logarithmic one, must not enter the
        // extent, and a series without values must not stretch the view to its baseline.
        if (QJ_Scale(figure.Scale(series.style.yAxis)).Shows(series.style.baseline) && !series.y.empty()) {
            extents[SideIndex(series.style.yAxis)].Add(series.style.baseline);
        }
    }
    void DrawUnder(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        FillRegion(gdi, on.plan, on.XAxis(), on.YAxis(), Edges(on.Series()),
                   FillColor(on.figure.SeriesColor(on.index)));
    }
    void Draw(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        DrawTraceLine(on, on.Series().x, on.Series().y, true, gdi);
    }
    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        const SeriesLook look = LookOf(on.figure, on.index, on.plan.markerSize);
        // True asks for the line as well as the tint, at the series' own width; a band passes
        // false.
        DrawRegionSwatch(gdi, box, look.color, true, look.lineWidth);
    }
    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        // Line and region add to the same counts, so a box that both touch gathers from each.
        AddTraceCoverage(on, boxes, true, covered);
        AddRegionCoverage(on.plan, on.XAxis(), on.YAxis(), Edges(on.Series()), boxes, covered);
    }
};

}  // namespace

const SeriesPart &AreaSeries()
{
    // Built once, on the first call, and shared by every area series: the part has no fields of
    // its own and gets the series through its arguments.
    static const AreaPart part;
    return part;
}

}  // namespace qj_figure
