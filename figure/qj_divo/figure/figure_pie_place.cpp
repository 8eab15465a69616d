// Laying a pie out: its slices' names and shares, the circle the labels leave room for, and the
// labels placed beside it without overlapping.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "qj_divo/figure/figure_pie_plan.h"
#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

namespace {

// The labels start a little outside the circle (QJ_PlacePieLabels); the circle leaves them this
// many font heights beyond its edge besides their own size.
constexpr double kLabelRoomFonts = 1.5;

// The category of a value of a category axis: its index when it is a whole number in range.
std::string CategoryAt(const std::vector<std::string> &categories, double x)
{
    if (!std::isfinite(x) || x < 0 || x >= static_cast<double>(categories.size()) || x != std::floor(x)) {
        return {};
    }
    return categories[static_cast<std::size_t>(x)];
}

}  // namespace

std::string SliceLabelText(const std::string &name, double fraction)
{
    const double percent = 100 * fraction;
    char share[32];
    if (percent > 0 && percent < 0.05) {
        std::snprintf(share, sizeof share, "<0.1%%");
    } else {
        std::snprintf(share, sizeof share, percent >= 9.95 || percent == 0 ? "%.0f%%" : "%.1f%%", percent);
    }
    return name.empty() ? std::string(share) : name + " " + share;
}

QJ_PieRequest PieRequestOf(const QJ_Figure &figure, int index, std::vector<std::string> &names)
{
    const QJ_Series &series = figure.Series()[index];
    const std::vector<std::string> &categories = figure.Categories(series.style.xAxis);
    names.clear();
    names.reserve(series.x.size());
    for (const double x : series.x) {
        names.push_back(CategoryAt(categories, x));
    }
    return QJ_PieRequest{series.y, names, series.style.pie.mergeBelow, series.style.pie.otherName};
}

void PlacePie(const QJ_Figure &figure, Plan &plan, Texts &texts, const Metrics &metrics)
{
    plan.pie.reset();
    const auto &all = figure.Series();
    const auto found =
        std::find_if(all.begin(), all.end(), [](const QJ_Series &series) { return series.kind == QJ_SeriesKind::Pie; });
    const QJ_Rect plot = plan.layout.plot;
    if (found == all.end() || plot.Empty()) {
        return;
    }
    PiePlan pie;
    pie.series = static_cast<int>(found - all.begin());
    std::vector<std::string> names;
    pie.slices = QJ_LayOutPie(PieRequestOf(figure, pie.series, names));
    if (!pie.slices.ok) {
        return;
    }
    std::vector<std::string> labelTexts;
    std::vector<QJ_TextSize> sizes;
    int widest = 0;
    for (const QJ_PieSlice &slice : pie.slices.slices) {
        labelTexts.push_back(SliceLabelText(slice.name, slice.fraction));
        sizes.push_back(texts.Measure(labelTexts.back(), TextFont::Legend));
        widest = std::max(widest, sizes.back().width);
    }
    const double room = kLabelRoomFonts * texts.FontHeight(TextFont::Legend) + metrics.labelGap;
    const double least = std::min(plot.Width(), plot.Height()) / 4.0;
    const double radius =
        std::max({least, 1.0, std::min(plot.Width() / 2.0 - widest - room, plot.Height() / 2.0 - room)});
    pie.circle.centreX = (plot.left + plot.right) / 2.0;
    pie.circle.centreY = (plot.top + plot.bottom) / 2.0;
    pie.circle.radius = radius;
    pie.circle.innerRadius = std::clamp(figure.Series()[pie.series].style.pie.innerRadius, 0.0, 1.0) * radius;
    if (pie.circle.innerRadius >= radius) {
        pie.circle.innerRadius = 0;
    }
    pie.labels = QJ_PlacePieLabels(pie.slices, pie.circle, sizes, plot);
    if (!pie.labels.ok) {
        return;
    }
    for (std::size_t i = 0; i < pie.labels.labels.size(); ++i) {
        const QJ_PieLabel &label = pie.labels.labels[i];
        if (label.shown) {
            plan.texts.push_back({{QJ_TextRole::SliceLabel, labelTexts[i], label.box, false}, TextFont::Legend});
        }
    }
    plan.pie = std::move(pie);
}

}  // namespace qj_figure
