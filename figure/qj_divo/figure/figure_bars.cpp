// Bars in pixels: groups side by side and stacks, centred on their category, the ones that can be
// seen, and their drawing.
#include "qj_divo/figure/figure_bars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "qj_divo/figure/figure_ink.h"
#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/figure/figure_visible_bars.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

// Share of a slot a group of bars takes, and of a single stack.
constexpr double kGroupShare = 0.8;
constexpr double kStackShare = 0.6;
// Share of a 3-D bar's footprint its front face takes; the rest is its depth.
constexpr double kFrontShare = 0.72;
// The widest bar reckoned, in pixels: whole numbers of pixels stay exact in doubles up to it.
constexpr double kWidestBar = 9007199254740992.0;  // 2^53

// The pixels of a bar from value from to value to along its value axis (rows of an upright bar,
// columns of a horizontal one), within the plot's pixels first to last: [low, high).
bool BarSpan(const QJ_Scale &scale, int first, int last, int base, double from, double to, int &low, int &high)
{
    // On an axis without zero (Log10) a bar from a value it cannot show rises from the plot's edge
    // (its bottom, or its left side).
    const bool fromTheEdge = !scale.Shows(0) && !scale.Shows(from);
    if (!scale.Shows(to) || (!scale.Shows(from) && !fromTheEdge)) {
        return false;
    }
    const int a = fromTheEdge ? base : scale.Pixel(from);
    const int b = scale.Pixel(to);
    // A bar covers the pixels between its ends, the zero line's own excluded. The ends saturate
    // at the int range for values far outside the view.
    const int shift = b > a ? 1 : 0;
    low = std::clamp(QJ_SaturatingAdd(std::min(a, b), shift), first, last);
    high = std::clamp(QJ_SaturatingAdd(std::max(a, b), shift), first, last);
    return high > low;
}

// Places the bars of one series of a bar layout and hands each to visit with its place in the
// drawing order; nothing is kept.
// An upright bar's categories run along the columns and its values along the rows; a horizontal
// bar's the other way round, its group's members from the top down.
template <class Visit>
void PlaceSeriesBars(const QJ_Figure &figure, const Plan &plan, int series, Visit &&visit)
{
    const QJ_Rect plot = plan.layout.plot;
    const QJ_Series &one = figure.Series()[series];
    const bool horizontal = PartOf(one.kind).Horizontal();
    const BarLayout &layout = plan.Bars(CategorySide(one));
    const int members = layout.Members();
    const AxisPlan &xAxis = plan.Axis(CategorySide(one));
    if (members == 0 || !xAxis.map.Usable()) {
        return;
    }
    const QJ_Scale xScale = xAxis.Scale();
    const QJ_Scale yScale = plan.Axis(ValueSide(one)).Scale();
    const double slot = layout.slot * std::fabs(xAxis.map.PixelsPerUnit());
    const double share = layout.grouped.empty() ? kStackShare : kGroupShare;
    // Under a narrow view a bar may be far wider than the plot, beyond the int range: its width and
    // edges are whole pixels reckoned in doubles (exact up to kWidestBar), which saturate into ints
    // and are held to the plot area.
    const double barWidth = std::clamp(std::floor(slot * share / members), 1.0, kWidestBar);
    const bool boxes = PartOf(one.kind).Boxes() && !horizontal;
    const int fontSize = figure.Font().size;

    auto place = [&](std::size_t point, int member, double from, double to, long long order) {
        const double mx = xScale.Linear(one.x[point]);
        if (!std::isfinite(mx)) {
            return;
        }
        BarRect bar;
        bar.series = series;
        bar.point = point;
        int &low = horizontal ? bar.face.left : bar.face.top;
        int &high = horizontal ? bar.face.right : bar.face.bottom;
        const bool placed = horizontal ? BarSpan(yScale, plot.left, plot.right, plot.left, from, to, low, high)
                                       : BarSpan(yScale, plot.top, plot.bottom, plot.bottom, from, to, low, high);
        if (!placed) {
            return;
        }
        const double centre = xAxis.map.Exact(mx);
        const double left = std::round(centre - members * barWidth / 2.0 + member * barWidth);
        double front = barWidth;
        if (boxes && barWidth >= 4) {
            front = std::max(2.0, std::round(barWidth * kFrontShare));
            // The depth follows the font, and never exceeds the largest output.
            bar.depth = static_cast<int>(std::min({barWidth - front, static_cast<double>(std::max(2, fontSize)),
                                                   static_cast<double>(QJ_Figure::maxSize)}));
            front = barWidth - bar.depth;
        }
        int &start = horizontal ? bar.face.top : bar.face.left;
        int &end = horizontal ? bar.face.bottom : bar.face.right;
        const int first = horizontal ? plot.top : plot.left;
        const int last = horizontal ? plot.bottom : plot.right;
        start = std::clamp(QJ_TruncToInt(left), first, last);
        end = std::clamp(QJ_TruncToInt(left + front), first, last);
        if (end > start) {
            visit(bar, BarOrder{mx, member, order});
        }
    };

    const auto grouped = std::find(layout.grouped.begin(), layout.grouped.end(), series);
    if (grouped != layout.grouped.end()) {
        const int member = static_cast<int>(grouped - layout.grouped.begin());
        for (std::size_t i = 0; i < one.x.size(); ++i) {
            place(i, member, 0, one.y[i], 0);
        }
        return;
    }
    const auto stacked = std::find(layout.stacked.begin(), layout.stacked.end(), series);
    if (stacked == layout.stacked.end()) {
        return;
    }
    const auto s = static_cast<std::size_t>(stacked - layout.stacked.begin());
    const std::vector<double> &bases = layout.bases[s];
    const int member = static_cast<int>(layout.grouped.size());
    const auto depthOrder = static_cast<long long>(s);
    for (std::size_t i = 0; i < one.x.size(); ++i) {
        const double y = one.y[i];
        if (std::isnan(bases[i])) {
            continue;
        }
        // Negative parts are drawn deepest first, positive ones from zero up.
        place(i, member, bases[i], bases[i] + y, y < 0 ? -depthOrder : 1000000LL + depthOrder);
    }
}

// Places every bar of the figure, series by series in the order of each layout: grouped, then
// stacked.
template <class Visit>
void PlaceBars(const QJ_Figure &figure, const Plan &plan, const std::array<QJ_AxisSide, 2> &sides, Visit &&visit)
{
    for (const QJ_AxisSide side : sides) {
        const BarLayout &layout = plan.Bars(side);
        for (const std::vector<int> *members : {&layout.grouped, &layout.stacked}) {
            for (const int series : *members) {
                PlaceSeriesBars(figure, plan, series, visit);
            }
        }
    }
}

// A bar with its columns and rows exchanged: horizontal bars are hidden by later ones of their
// rows as upright bars are by those of their columns.
QJ_Rect Transposed(const QJ_Rect &face)
{
    return {face.top, face.left, face.bottom, face.right};
}

}  // namespace

bool BarRows(const QJ_Scale &scale, const QJ_Rect &plot, double from, double to, int &top, int &bottom)
{
    return BarSpan(scale, plot.top, plot.bottom, plot.bottom, from, to, top, bottom);
}

std::vector<BarRect> FigureBars(const QJ_Figure &figure, const Plan &plan, bool leaveOutHidden)
{
    VisibleBars visible(leaveOutHidden);
    PlaceBars(figure, plan, {QJ_AxisSide::Bottom, QJ_AxisSide::Top},
              [&](const BarRect &bar, const BarOrder &order) { visible.Add(bar, order); });
    std::vector<BarRect> bars = visible.InDrawingOrder();
    // Horizontal bars after the upright ones, hidden by their own kind only.
    VisibleBars lying(leaveOutHidden);
    PlaceBars(figure, plan, {QJ_AxisSide::Left, QJ_AxisSide::Right}, [&](BarRect bar, const BarOrder &order) {
        bar.face = Transposed(bar.face);
        lying.Add(bar, order);
    });
    for (BarRect &bar : lying.InDrawingOrder()) {
        bar.face = Transposed(bar.face);
        bars.push_back(bar);
    }
    return bars;
}

void AddBarsOverlapping(const QJ_Figure &figure, const Plan &plan, int series, const std::vector<QJ_Rect> &boxes,
                        std::vector<long long> &counts)
{
    PlaceSeriesBars(figure, plan, series, [&](const BarRect &bar, const BarOrder &) {
        const QJ_Rect footprint{bar.face.left, bar.face.top - bar.depth, bar.face.right + bar.depth, bar.face.bottom};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            counts[i] += footprint.Overlaps(boxes[i]) ? 1 : 0;
        }
    });
}

std::optional<NearestBar> NearestSeriesBar(const QJ_Figure &figure, const Plan &plan, int series, double px, double py,
                                           double radius)
{
    std::optional<NearestBar> nearest;
    PlaceSeriesBars(figure, plan, series, [&](const BarRect &bar, const BarOrder &) {
        const double dx = std::max({bar.face.left - px, 0.0, px - (bar.face.right - 1)});
        const double dy = std::max({bar.face.top - py, 0.0, py - (bar.face.bottom - 1)});
        const double distance = std::hypot(dx, dy);
        if (distance <= radius && (!nearest || distance < nearest->distance)) {
            nearest = NearestBar{bar.point, distance};
        }
    });
    return nearest;
}

void ForEachBarOf(const QJ_Figure &figure, const Plan &plan, int series,
                  const std::function<void(const BarRect &)> &visit)
{
    PlaceSeriesBars(figure, plan, series, [&](const BarRect &bar, const BarOrder &) { visit(bar); });
}

void DrawBar(QJ_GDI &gdi, const QJ_Rect &face, int depth, QJ_Color color)
{
    if (face.Empty()) {
        return;
    }
    const int l = face.left;
    const int t = face.top;
    const int r = face.right - 1;
    const int b = face.bottom - 1;
    const QJ_Color outline = color.Darker(0.35);
    SelectPen(gdi, outline, QJ_PEN_SOLID, 1);
    if (depth > 0) {
        loc top[4] = {{l, t}, {l + depth, t - depth}, {r + depth, t - depth}, {r, t}};
        SelectBrush(gdi, color.Lighter(0.3), QJ_BRUSH_SOLID);
        gdi.FillPoly(4, top);
        loc side[4] = {{r, t}, {r + depth, t - depth}, {r + depth, b - depth}, {r, b}};
        SelectBrush(gdi, color.Darker(0.25), QJ_BRUSH_SOLID);
        gdi.FillPoly(4, side);
    }
    loc front[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    SelectBrush(gdi, color, QJ_BRUSH_SOLID);
    gdi.FillPoly(4, front);
}

}  // namespace qj_figure
