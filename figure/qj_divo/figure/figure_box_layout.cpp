// The box plots of an x axis: each box's statistics (and violin outline) computed once per drawing,
// and its place: a slot of its own for a series without categories, a share of each category's
// slot for series with them.
#include <algorithm>
#include <cmath>
#include <map>

#include "qj_divo/figure/figure_statistics_layout.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace qj_figure {

namespace {

// Share of a slot the boxes of one category take together, as grouped bars do.
constexpr double kBoxShare = 0.7;

// A box of values, or an error naming the series.
bool PlaceBox(const QJ_Series &series, int index, std::span<const double> values, BoxPlace &box, std::string &error)
{
    box.stats = QJ_ComputeBoxStats(values, series.box.whiskerFactor);
    if (!box.stats.ok) {
        error = "series " + std::to_string(index) + " (\"" + series.name + "\") has no box: " + box.stats.error;
        return false;
    }
    if (series.box.shape != QJ_BoxShape::Box) {
        box.density = QJ_KernelDensity(values);
        if (!box.density.ok) {
            error =
                "series " + std::to_string(index) + " (\"" + series.name + "\") has no violin: " + box.density.error;
            return false;
        }
    }
    return true;
}

BoxLayout Failed(std::string error)
{
    BoxLayout failed;
    failed.error = std::move(error);
    return failed;
}

}  // namespace

const BoxSeriesLayout *BoxLayout::Of(int index) const
{
    const auto at =
        std::find_if(series.begin(), series.end(), [index](const BoxSeriesLayout &one) { return one.series == index; });
    return at == series.end() ? nullptr : &*at;
}

BoxLayout LayBoxes(const QJ_Figure &figure, QJ_AxisSide xSide)
{
    BoxLayout layout;
    const auto &all = figure.Series();
    const QJ_Scale xScale(figure.Scale(xSide));
    int alone = 0;
    int grouped = 0;
    for (const QJ_Series &one : all) {
        if (one.kind == QJ_SeriesKind::Box && one.style.xAxis == xSide && !one.x.empty()) {
            ++grouped;
        }
    }
    int member = 0;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const QJ_Series &one = all[i];
        if (one.kind != QJ_SeriesKind::Box || one.style.xAxis != xSide) {
            continue;
        }
        BoxSeriesLayout placed{i, {}};
        if (one.x.empty()) {
            BoxPlace box;
            box.category = alone++;
            box.centre = xScale.Linear(box.category);
            box.halfWidth = kBoxShare / 2;
            if (!PlaceBox(one, i, one.y.Span(), box, layout.error)) {
                return Failed(layout.error);
            }
            placed.boxes.push_back(std::move(box));
        } else {
            // The values of each category, in the order of the categories.
            std::map<double, std::vector<double>> categories;
            for (std::size_t v = 0; v < one.y.size() && v < one.x.size(); ++v) {
                if (std::isfinite(xScale.Linear(one.x[v]))) {
                    categories[one.x[v]].push_back(one.y[v]);
                }
            }
            const double width = kBoxShare / grouped;
            for (const auto &[category, values] : categories) {
                BoxPlace box;
                box.category = category;
                box.centre = xScale.Linear(category) - kBoxShare / 2 + (member + 0.5) * width;
                box.halfWidth = width / 2;
                if (!std::any_of(values.begin(), values.end(), [](double y) { return std::isfinite(y); })) {
                    continue;  // a category without a finite value of this series has no box
                }
                if (!PlaceBox(one, i, values, box, layout.error)) {
                    return Failed(layout.error);
                }
                placed.boxes.push_back(std::move(box));
            }
            ++member;
        }
        for (const BoxPlace &box : placed.boxes) {
            for (const double density : box.density.densities) {
                layout.densest = std::max(layout.densest, density);
            }
        }
        layout.series.push_back(std::move(placed));
    }
    return layout;
}

}  // namespace qj_figure
