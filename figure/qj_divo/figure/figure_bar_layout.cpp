// The layouts of a drawing: which bar series stand side by side and which stack, the slot of a
// category or x value, and where each stacked bar and each value of a stacked area starts.
#include <algorithm>
#include <cmath>
#include <optional>

#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/figure_series_part.h"

namespace qj_figure {

namespace {

// The smallest distance between distinct finite values of xs, mapped, when they rise (the finite
// ones, in order); nothing when they do not.
std::optional<double> SmallestRisingStep(std::span<const double> xs, QJ_ScaleKind kind)
{
    // Zero stands for no gap found yet. It is also the result when fewer than two distinct finite
    // values exist, which the caller turns into a slot of 1.
    double step = 0;
    bool any = false;
    double previous = 0;
    for (const double x : xs) {
        const double mapped = Mapped(kind, x);
        // A value without a finite mapped position is passed over and leaves previous alone, so
        // the next gap spans it: mapped values 1, NaN, 3, 4 give gaps of 2 and 1, and a step of 1.
        if (!std::isfinite(mapped)) {
            continue;
        }
        if (any) {
            const double gap = mapped - previous;
            // One fall is enough to give up, since neighbours in the column are then no longer
            // neighbours in value. The caller falls back to sorting.
            if (gap < 0) {
                return std::nullopt;
            }
            if (gap > 0 && (step == 0 || gap < step)) {
                step = gap;
            }
        }
        previous = mapped;
        any = true;
    }
    return step;
}

// The smallest distance between distinct finite x values of the series, or 1 when there is none.
double SmallestStep(const QJ_Figure &figure, const std::vector<int> &series, QJ_ScaleKind kind)
{
    // Series that share one rising x column (a table's columns as bars) are read in place: a
    // million bars are not copied and sorted to find their slot.
    if (!series.empty()) {
        const QJ_Values &first = figure.Series()[series.front()].x;
        // A single series counts as shared, because all_of holds for an empty range.
        const bool shared =
            std::all_of(series.begin() + 1, series.end(), [&](int index) { return figure.Series()[index].x == first; });
        if (shared) {
            if (const std::optional<double> rising = SmallestRisingStep(first, kind)) {
                return *rising > 0 ? *rising : 1;
            }
        }
    }
    // Values of all the series go into one list, so gaps between different series count too:
    // mapped values 0 and 10 in one and 3 and 13 in another give a step of 3, not 10.
    std::vector<double> xs;
    for (const int index : series) {
        for (const double x : figure.Series()[index].x) {
            const double mapped = Mapped(kind, x);
            if (std::isfinite(mapped)) {
                xs.push_back(mapped);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    double step = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const double gap = xs[i] - xs[i - 1];
        if (gap > 0 && (step == 0 || gap < step)) {
            step = gap;
        }
    }
    return step > 0 ? step : 1;
}

}  // namespace

// Returns one list per entry of stacked, in the same order, each as long as that series' x. A base
// is the sum of earlier values of the same sign at that x: 3, -2 and 4 start at 0, 0 and 3. Points
// with a non-finite x or y keep NaN, which PlaceSeriesBars skips. Each series needs a y for every
// x.
std::vector<std::vector<double>> StackBases(const QJ_Figure &figure, const std::vector<int> &stacked)
{
    const auto &all = figure.Series();
    std::vector<double> xs;
    for (const int index : stacked) {
        xs.insert(xs.end(), all[index].x.begin(), all[index].x.end());
    }
    // NaN has no place in an ordering, so it must be gone before the sort and the binary search
    // below.
    std::erase_if(xs, [](double x) { return !std::isfinite(x); });
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<double> positive(xs.size(), 0.0);
    std::vector<double> negative(xs.size(), 0.0);
    std::vector<std::vector<double>> bases;
    bases.reserve(stacked.size());
    for (const int index : stacked) {
        const QJ_Series &series = all[index];
        std::vector<double> &from = bases.emplace_back(series.x.size(), std::nan(""));
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            const double y = series.y[i];
            if (!std::isfinite(series.x[i]) || !std::isfinite(y)) {
                continue;
            }
            // Every finite x was collected above, so the search lands on an equal value. Only
            // exactly equal x values share a stack.
            const auto at = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), series.x[i]) - xs.begin());
            double &total = y < 0 ? negative[at] : positive[at];
            // The base is read before the value is added. An x repeated within one series
            // therefore stacks on its own earlier value.
            from[i] = total;
            total += y;
        }
    }
    return bases;
}

// Relies on bases running parallel to series. The pointer refers into this layout and is valid
// only while bases is left unchanged; null means the series is not stacked here.
const std::vector<double> *StackLayout::BasesOf(int index) const
{
    const auto at = std::find(series.begin(), series.end(), index);
    return at == series.end() ? nullptr : &bases[static_cast<std::size_t>(at - series.begin())];
}

const std::vector<double> *BarLayout::BasesOf(int index) const
{
    const auto at = std::find(stacked.begin(), stacked.end(), index);
    return at == stacked.end() ? nullptr : &bases[static_cast<std::size_t>(at - stacked.begin())];
}

// Series are taken in figure order, which fixes both the place of a bar within its group and the
// order in which stacks build up.
BarLayout LayBars(const QJ_Figure &figure, QJ_AxisSide categorySide)
{
    BarLayout layout;
    const auto &series = figure.Series();
    for (int i = 0; i < static_cast<int>(series.size()); ++i) {
        const SeriesPart::BarRole role = PartOf(series[i].kind).Bars();
        if (role == SeriesPart::BarRole::None || CategorySide(series[i]) != categorySide) {
            continue;
        }
        (role == SeriesPart::BarRole::Stacked ? layout.stacked : layout.grouped).push_back(i);
    }
    const QJ_ScaleKind kind = figure.Scale(categorySide);
    // A category axis keeps the slot that BarLayout starts with; other axes get it from the data,
    // in mapped units that PlaceSeriesBars scales to pixels.
    if (!QJ_Scale(kind).IsCategory()) {
        std::vector<int> all = layout.grouped;
        // Grouped and stacked bars are measured together because they share one slot, the stack
        // standing after the grouped members.
        all.insert(all.end(), layout.stacked.begin(), layout.stacked.end());
        layout.slot = SmallestStep(figure, all, kind);
    }
    layout.bases = StackBases(figure, layout.stacked);
    return layout;
}

SeriesLayouts LaySeries(const QJ_Figure &figure)
{
    SeriesLayouts layouts;
    const auto &all = figure.Series();
    for (const QJ_AxisSide side : kSides) {
        layouts.bars[SideIndex(side)] = LayBars(figure, side);
    }
    for (const QJ_AxisSide xSide : {QJ_AxisSide::Bottom, QJ_AxisSide::Top}) {
        // Areas, histograms and boxes are held per horizontal axis, 0 for bottom and 1 for top,
        // unlike bars, which use SideIndex over all four sides.
        const int at = xSide == QJ_AxisSide::Bottom ? 0 : 1;
        StackLayout &areas = layouts.areas[at];
        for (int i = 0; i < static_cast<int>(all.size()); ++i) {
            if (all[i].style.xAxis == xSide && PartOf(all[i].kind).StacksArea()) {
                areas.series.push_back(i);
            }
        }
        areas.bases = StackBases(figure, areas.series);
        layouts.histograms[at] = LayHistograms(figure, xSide);
        layouts.boxes[at] = LayBoxes(figure, xSide);
        for (const std::string *error : {&layouts.histograms[at].error, &layouts.boxes[at].error}) {
            // The first error found stays, bottom before top and histograms before boxes; the
            // remaining layouts are still made.
            if (layouts.error.empty()) {
                layouts.error = *error;
            }
        }
    }
    return layouts;
}

}  // namespace qj_figure
