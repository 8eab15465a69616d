// The bar kinds: grouped or stacked, flat or boxes, upright or lying along the x axis. Their bars are laid out together
// with the other bar series of their x axis (BarLayout) and drawn together in the drawing order of the bars
// (DrawAllBars), so each box hides the faces of the one behind it.
#include <algorithm>
#include <cmath>
#include <utility>

#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/series_kinds.h"

namespace qj_figure {

namespace {

class BarPart final : public SeriesPart {
public:
    BarPart(BarRole role, bool boxes, bool horizontal = false) : role_(role), boxes_(boxes), horizontal_(horizontal) {}

    QJ_SeriesKindTraits Traits() const override { return {.bars = true}; }
    BarRole Bars() const override { return role_; }
    bool Boxes() const override { return boxes_; }
    bool Horizontal() const override { return horizontal_; }

    // Error bars stand on upright bars only.
    std::optional<std::string> Check(const QJ_Figure &figure, int index) const override
    {
        if (horizontal_ && !figure.Series()[index].errors.Empty()) {
            return std::string("has error bars, which horizontal bars do not draw");
        }
        return std::nullopt;
    }

    // Bars include zero where their value axis shows it; a stack reaches the ends of its parts.
    // Horizontal bars are reckoned as upright ones on their axes turned: categories on the y
    // axis, values on the x axis.
    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override
    {
        QJ_Series turned = figure.Series()[index];
        if (horizontal_) {
            std::swap(turned.style.xAxis, turned.style.yAxis);
        }
        const QJ_Series &series = turned;
        AddPointExtents(figure, series, role_ == BarRole::Grouped, extents);
        const QJ_Scale yScale(figure.Scale(series.style.yAxis));
        Extent &y = extents[SideIndex(series.style.yAxis)];
        if (yScale.Shows(0) && !series.y.empty()) {
            y.Add(0);
        }
        if (role_ != BarRole::Stacked) {
            return;
        }
        const BarLayout &layout = layouts.Bars(series.style.xAxis);
        const auto at = std::find(layout.stacked.begin(), layout.stacked.end(), index);
        if (at == layout.stacked.end()) {
            return;
        }
        const std::vector<double> &bases = layout.bases[static_cast<std::size_t>(at - layout.stacked.begin())];
        const QJ_Scale xScale(figure.Scale(series.style.xAxis));
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            if (std::isnan(bases[i]) || !xScale.Shows(series.x[i])) {
                continue;
            }
            // Every part's end counts, so that on a Log10 axis the lowest part shows too; a stack
            // without negative parts does not reach below zero, which a Log10 axis could not show.
            const double end = bases[i] + series.y[i];
            if (end > 0 || (end < 0 && yScale.Shows(end))) {
                y.Add(end);
            }
        }
    }

    // Drawn with every bar of its axis by DrawAllBars.
    void Draw(const SeriesOnPlan &, QJ_GDI &) const override {}

    void DrawSwatch(const SeriesOnPlan &series, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        if (horizontal_) {
            // A bar lying from the left of the box, half its height.
            const int height = std::max(3, box.Height() / 2);
            const int top = box.top + (box.Height() - height) / 2;
            const QJ_Rect face{box.left, top, box.left + std::max(3, box.Width() * 5 / 6), top + height};
            DrawBar(gdi, face, 0, series.figure.SeriesColor(series.index));
            return;
        }
        const int height = std::max(3, box.Height() * 3 / 4);
        const int width = std::max(3, box.Width() * 2 / 3);
        const int depth = boxes_ ? std::max(2, width / 4) : 0;
        const int left = box.left + (box.Width() - width) / 2;
        const int bottom = box.bottom - (box.Height() - height) / 2;
        const QJ_Rect face{left, bottom - height + depth, left + width - depth, bottom};
        DrawBar(gdi, face, depth, series.figure.SeriesColor(series.index));
    }

    void AddCoverage(const SeriesOnPlan &series, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        AddBarsOverlapping(series.figure, series.plan, series.index, boxes, covered);
    }

    std::optional<NearestPoint> Nearest(const SeriesOnPlan &series, double px, double py, double radius) const override
    {
        const std::optional<NearestBar> bar =
            NearestSeriesBar(series.figure, series.plan, series.index, px, py, radius);
        if (!bar) {
            return std::nullopt;
        }
        const QJ_Series &one = series.Series();
        return NearestPoint{bar->point, one.x[bar->point], one.y[bar->point], bar->distance};
    }

private:
    BarRole role_;
    bool boxes_;
    bool horizontal_;
};

}  // namespace

const SeriesPart &BarSeries()
{
    static const BarPart part(SeriesPart::BarRole::Grouped, false);
    return part;
}

const SeriesPart &StackedBarSeries()
{
    static const BarPart part(SeriesPart::BarRole::Stacked, false);
    return part;
}

const SeriesPart &BoxBarSeries()
{
    static const BarPart part(SeriesPart::BarRole::Grouped, true);
    return part;
}

const SeriesPart &StackedBoxBarSeries()
{
    static const BarPart part(SeriesPart::BarRole::Stacked, true);
    return part;
}

const SeriesPart &HorizontalBarSeries()
{
    static const BarPart part(SeriesPart::BarRole::Grouped, false, true);
    return part;
}

const SeriesPart &HorizontalStackedBarSeries()
{
    static const BarPart part(SeriesPart::BarRole::Stacked, false, true);
    return part;
}

}  // namespace qj_figure
