// The histogram kind: bars over the bins of the raw values, laid out once per drawing with the
// other histogram series of the x axis (HistogramLayout). A bar spans its bin from the pixel of its
// lower edge to the pixel of its upper one, so adjacent bars meet without a gap; side by side, the
// series split each bin in equal parts; overlaid, each is translucent over the whole bin.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/figure_bars.h"
#include "qj_divo/figure/series_kinds.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

// The alpha of overlaid histograms, so that each shows through the ones drawn over it.
constexpr std::uint8_t kOverlaidAlpha = 140;

struct HistogramBar {
    std::size_t bin = 0;
    QJ_Rect face = {};
};

// The histogram layout of a series and its place in it, or null.
const HistogramLayout *LayoutOf(const SeriesOnPlan &on, int &member)
{
    const HistogramLayout &layout = on.plan.layouts->Histograms(on.Series().style.xAxis);
    member = layout.MemberOf(on.index);
    return member < 0 || layout.edges.size() < 2 ? nullptr : &layout;
}

QJ_Color ColorOf(const SeriesOnPlan &on, const HistogramLayout &layout)
{
    const QJ_Color color = on.figure.SeriesColor(on.index);
    return layout.arrangement == QJ_HistogramArrangement::Overlaid ? color.WithAlpha(kOverlaidAlpha) : color;
}

// The column of an edge's mapped value, saturating far outside the view.
int EdgeColumn(const AxisPlan &xAxis, double mapped)
{
    return QJ_TruncToInt(std::floor(xAxis.map.Exact(mapped)));
}

// Hands each bar of the series with a place in the plot area to visit, in bin order.
template <class Visit>
void ForEachHistogramBar(const SeriesOnPlan &on, Visit &&visit)
{
    int member = 0;
    const HistogramLayout *layout = LayoutOf(on, member);
    const AxisPlan &xAxis = on.XAxis();
    const AxisPlan &yAxis = on.YAxis();
    const QJ_Rect plot = on.plan.layout.plot;
    if (layout == nullptr || !xAxis.map.Usable() || !yAxis.map.Usable() || plot.Empty()) {
        return;
    }
    const QJ_Scale xScale = xAxis.Scale();
    const QJ_Scale yScale = yAxis.Scale();
    const auto m = static_cast<std::size_t>(member);
    const bool sideBySide = layout->arrangement == QJ_HistogramArrangement::SideBySide;
    const auto parts = static_cast<double>(sideBySide ? layout->series.size() : 1);
    const double part = sideBySide ? member : 0;
    const std::vector<double> &edges = layout->edges;
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        const double height = layout->heights[m][b];
        if (!(height > 0)) {
            continue;
        }
        const double low = xScale.Linear(edges[b]);
        const double high = xScale.Linear(edges[b + 1]);
        if (!std::isfinite(low) || !std::isfinite(high)) {
            continue;
        }
        HistogramBar bar{b, {}};
        bar.face.left = EdgeColumn(xAxis, low + (high - low) * part / parts);
        bar.face.right = EdgeColumn(xAxis, low + (high - low) * (part + 1) / parts);
        if (bar.face.right <= plot.left || bar.face.left >= plot.right) {
            continue;
        }
        bar.face.left = std::max(bar.face.left, plot.left);
        bar.face.right = std::min(bar.face.right, plot.right);
        const double base = layout->bases[m][b];
        if (bar.face.Empty() && bar.face.right == bar.face.left) {
            // A bin narrower than a pixel still shows in its column.
            bar.face.right = std::min(plot.right, bar.face.left + 1);
        }
        if (!BarRows(yScale, plot, base, base + height, bar.face.top, bar.face.bottom)) {
            continue;
        }
        visit(bar);
    }
}

class HistogramPart final : public SeriesPart {
public:
    // Filled bars over bins, not a bar per value: the bar kinds' layout and error bars leave it out.
    QJ_SeriesKindTraits Traits() const override { return {.fill = true}; }

    // The edges on x; on y from 0 (where the axis shows it) to the highest bar end.
    void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                    std::array<Extent, 4> &extents) const override
    {
        const QJ_Series &series = figure.Series()[index];
        const HistogramLayout &layout = layouts.Histograms(series.style.xAxis);
        const int member = layout.MemberOf(index);
        if (member < 0 || layout.edges.size() < 2) {
            return;
        }
        const QJ_Scale xScale(figure.Scale(series.style.xAxis));
        Extent &x = extents[SideIndex(series.style.xAxis)];
        for (const double edge : {layout.edges.front(), layout.edges.back()}) {
            if (xScale.Shows(edge)) {
                x.Add(edge);
            }
        }
        const QJ_Scale yScale(figure.Scale(series.style.yAxis));
        Extent &y = extents[SideIndex(series.style.yAxis)];
        if (yScale.Shows(0)) {
            y.Add(0);
        }
        const auto m = static_cast<std::size_t>(member);
        for (std::size_t b = 0; b < layout.heights[m].size(); ++b) {
            const double end = layout.bases[m][b] + layout.heights[m][b];
            if (layout.heights[m][b] > 0 && yScale.Shows(end)) {
                y.Add(end);
            }
        }
    }

    void DrawUnder(const SeriesOnPlan &on, QJ_GDI &gdi) const override
    {
        int member = 0;
        const HistogramLayout *layout = LayoutOf(on, member);
        if (layout == nullptr) {
            return;
        }
        const QJ_Color color = ColorOf(on, *layout);
        ForEachHistogramBar(on, [&](const HistogramBar &bar) { DrawBar(gdi, bar.face, 0, color); });
    }

    void Draw(const SeriesOnPlan &, QJ_GDI &) const override {}

    void DrawSwatch(const SeriesOnPlan &on, const QJ_Rect &box, QJ_GDI &gdi) const override
    {
        int member = 0;
        const HistogramLayout *layout = LayoutOf(on, member);
        const QJ_Color color = layout != nullptr ? ColorOf(on, *layout) : on.figure.SeriesColor(on.index);
        // Two adjacent bars of different heights: a histogram in small.
        const int width = std::max(2, box.Width() / 3);
        const int left = box.left + (box.Width() - 2 * width) / 2;
        const int tall = std::max(3, box.Height() * 3 / 4);
        const int bottom = box.bottom - (box.Height() - tall) / 2;
        DrawBar(gdi, {left, bottom - tall / 2, left + width, bottom}, 0, color);
        DrawBar(gdi, {left + width, bottom - tall, left + 2 * width, bottom}, 0, color);
    }

    void AddCoverage(const SeriesOnPlan &on, const std::vector<QJ_Rect> &boxes,
                     std::vector<long long> &covered) const override
    {
        ForEachHistogramBar(on, [&](const HistogramBar &bar) {
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                covered[b] += bar.face.Overlaps(boxes[b]) ? 1 : 0;
            }
        });
    }

    // The bar under the pixel, or the nearest within radius: its bin, the bin's centre and the
    // bar's height.
    std::optional<NearestPoint> Nearest(const SeriesOnPlan &on, double px, double py, double radius) const override
    {
        int member = 0;
        const HistogramLayout *layout = LayoutOf(on, member);
        if (layout == nullptr) {
            return std::nullopt;
        }
        std::optional<NearestPoint> nearest;
        ForEachHistogramBar(on, [&](const HistogramBar &bar) {
            const QJ_Rect &f = bar.face;
            const double dx = std::max({f.left - px, px - (f.right - 1), 0.0});
            const double dy = std::max({f.top - py, py - (f.bottom - 1), 0.0});
            const double distance = std::hypot(dx, dy);
            if (distance <= radius && (!nearest || distance < nearest->distance)) {
                const double centre = (layout->edges[bar.bin] + layout->edges[bar.bin + 1]) / 2;
                nearest =
                    NearestPoint{bar.bin, centre, layout->heights[static_cast<std::size_t>(member)][bar.bin], distance};
            }
        });
        return nearest;
    }
};

}  // namespace

const SeriesPart &HistogramSeries()
{
    static const HistogramPart part;
    return part;
}

}  // namespace qj_figure
