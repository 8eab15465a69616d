// Bars in pixels: groups side by side and stacks, centred on their category, the ones that can be
// seen, and their drawing.
#include "qj_divo/figure/figure_bars.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// The rows of a bar from value from to value to on the y axis, within the plot area.
bool BarRows(const QJ_Scale &scale, const QJ_Rect &plot, double from, double to, int &top, int &bottom)
{
    // On an axis without zero (Log10) a bar from a value it cannot show rises from the plot's bottom.
    const bool fromTheBottom = !scale.Shows(0) && !scale.Shows(from);
    if (!scale.Shows(to) || (!scale.Shows(from) && !fromTheBottom)) {
        return false;
    }
    const int a = fromTheBottom ? plot.bottom : scale.Pixel(from);
    const int b = scale.Pixel(to);
    // A bar covers the rows between its ends, the zero line's own row excluded. The ends saturate
    // at the int range for values far outside the view.
    const int shift = b > a ? 1 : 0;
    top = QJ_SaturatingAdd(std::min(a, b), shift);
    bottom = QJ_SaturatingAdd(std::max(a, b), shift);
    top = std::clamp(top, plot.top, plot.bottom);
    bottom = std::clamp(bottom, plot.top, plot.bottom);
    return bottom > top;
}

// Places every bar of the figure, in the order of the data, and hands each to visit with its place
// in the drawing order; nothing is kept.
template <class Visit>
void PlaceBars(const QJ_Figure &figure, const Plan &plan, Visit &&visit)
{
    const QJ_Rect plot = plan.layout.plot;
    const auto &all = figure.Series();
    std::array<QJ_Scale, 4> scales;
    for (const QJ_AxisSide side : kSides) {
        scales[SideIndex(side)] = plan.Axis(side).Scale();
    }
    for (const QJ_AxisSide xSide : {QJ_AxisSide::Bottom, QJ_AxisSide::Top}) {
        const BarGroups &groups = plan.Bars(xSide);
        const int members = groups.Members();
        if (members == 0) {
            continue;
        }
        const AxisPlan &xAxis = plan.Axis(xSide);
        if (!xAxis.map.Usable()) {
            continue;
        }
        const double slot = groups.slot * std::fabs(xAxis.map.PixelsPerUnit());
        const bool stackOnly = groups.grouped.empty();
        const double share = stackOnly ? kStackShare : kGroupShare;
        // Under a narrow view a bar may be far wider than the plot, beyond the int range: its
        // width and edges are whole pixels reckoned in doubles (exact up to kWidestBar), which
        // saturate into ints and are held to the plot area.
        const double barWidth = std::clamp(std::floor(slot * share / members), 1.0, kWidestBar);
        const int fontSize = figure.Font().size;

        auto place = [&](int series, int member, double x, double from, double to, long long order) {
            const double mx = scales[SideIndex(xSide)].Linear(x);
            if (!std::isfinite(mx)) {
                return;
            }
            BarRect bar;
            bar.series = series;
            if (!BarRows(scales[SideIndex(all[series].style.yAxis)], plot, from, to, bar.face.top, bar.face.bottom)) {
                return;
            }
            const double centre = xAxis.map.Exact(mx);
            const double left = std::round(centre - members * barWidth / 2.0 + member * barWidth);
            double front = barWidth;
            if (Is3D(all[series].kind) && barWidth >= 4) {
                front = std::max(2.0, std::round(barWidth * kFrontShare));
                // The depth follows the font, and never exceeds the largest output.
                bar.depth = static_cast<int>(std::min({barWidth - front, static_cast<double>(std::max(2, fontSize)),
                                                       static_cast<double>(QJ_Figure::maxSize)}));
                front = barWidth - bar.depth;
            }
            bar.face.left = std::clamp(QJ_TruncToInt(left), plot.left, plot.right);
            bar.face.right = std::clamp(QJ_TruncToInt(left + front), plot.left, plot.right);
            if (bar.face.right > bar.face.left) {
                visit(bar, BarOrder{mx, member, order});
            }
        };

        for (int m = 0; m < static_cast<int>(groups.grouped.size()); ++m) {
            const QJ_Series &series = all[groups.grouped[m]];
            for (std::size_t i = 0; i < series.x.size(); ++i) {
                place(groups.grouped[m], m, series.x[i], 0, series.y[i], 0);
            }
        }
        if (!groups.stacked.empty()) {
            // Running totals per x value, positive and negative.
            std::vector<double> xs;
            for (const int index : groups.stacked) {
                xs.insert(xs.end(), all[index].x.begin(), all[index].x.end());
            }
            std::erase_if(xs, [](double x) { return !std::isfinite(x); });
            std::sort(xs.begin(), xs.end());
            xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
            std::vector<double> positive(xs.size(), 0.0);
            std::vector<double> negative(xs.size(), 0.0);
            const int member = static_cast<int>(groups.grouped.size());
            for (int s = 0; s < static_cast<int>(groups.stacked.size()); ++s) {
                const QJ_Series &series = all[groups.stacked[s]];
                for (std::size_t i = 0; i < series.x.size(); ++i) {
                    const double y = series.y[i];
                    if (!std::isfinite(series.x[i]) || !std::isfinite(y)) {
                        continue;
                    }
                    const auto at =
                        static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), series.x[i]) - xs.begin());
                    double &total = y < 0 ? negative[at] : positive[at];
                    // Negative parts are drawn deepest first, positive ones from zero up.
                    place(groups.stacked[s], member, series.x[i], total, total + y, y < 0 ? -s : 1000000LL + s);
                    total += y;
                }
            }
        }
    }
}

}  // namespace

std::vector<BarRect> FigureBars(const QJ_Figure &figure, const Plan &plan, bool leaveOutHidden)
{
    VisibleBars visible(leaveOutHidden);
    PlaceBars(figure, plan, [&](const BarRect &bar, const BarOrder &order) { visible.Add(bar, order); });
    return visible.InDrawingOrder();
}

std::vector<long long> BarsOverlapping(const QJ_Figure &figure, const Plan &plan, const std::vector<QJ_Rect> &boxes)
{
    std::vector<long long> counts(boxes.size(), 0);
    PlaceBars(figure, plan, [&](const BarRect &bar, const BarOrder &) {
        const QJ_Rect footprint{bar.face.left, bar.face.top - bar.depth, bar.face.right + bar.depth, bar.face.bottom};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            counts[i] += footprint.Overlaps(boxes[i]) ? 1 : 0;
        }
    });
    return counts;
}

void DrawBar(QJ_GDI &gdi, const QJ_Rect &face, int depth, QJ_Color color)
{
    if (face.Empty()) {
        return;
    }
    const int l = face.left;
    const int t = face.top;
    // The face excludes its right column and bottom row, while the polygon corners name the last
    // pixels themselves.
    const int r = face.right - 1;
    const int b = face.bottom - 1;
    const QJ_Color outline = color.Darker(0.35);
    gdi.SetPen(outline.Colorref(), QJ_PEN_SOLID, 1);
    // The receding faces come before the front, whose outline then covers the shared edges. Rows
    // grow downwards, so subtracting depth moves a corner up.
    if (depth > 0) {
        loc top[4] = {{l, t}, {l + depth, t - depth}, {r + depth, t - depth}, {r, t}};
        gdi.SetBrush(color.Lighter(0.3).Colorref(), QJ_BRUSH_SOLID);
        gdi.FillPoly(4, top);
        loc side[4] = {{r, t}, {r + depth, t - depth}, {r + depth, b - depth}, {r, b}};
        gdi.SetBrush(color.Darker(0.25).Colorref(), QJ_BRUSH_SOLID);
        gdi.FillPoly(4, side);
    }
    loc front[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    gdi.SetBrush(color.Colorref(), QJ_BRUSH_SOLID);
    gdi.FillPoly(4, front);
}

}  // namespace qj_figure
