// The axis requests: each side's scale kind, categories and data range (widened a little so that
// the extremes stay clear of the frame) or fixed view; and the ticks chosen for a plot area.
#include "qj_divo/figure/figure_axis_requests.h"

#include <algorithm>
#include <tuple>

#include "qj_divo/figure/figure_series_part.h"
#include "qj_divo/scales/qj_scale_map.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

void HoldView(QJ_AxisTicks &ticks, const std::pair<double, double> &view)
{
    ticks.viewMin = view.first;
    ticks.viewMax = view.second;
    std::erase_if(ticks.major,
                  [&](const QJ_Tick &tick) { return tick.value < view.first || tick.value > view.second; });
    std::erase_if(ticks.minor, [&](double value) { return value < view.first || value > view.second; });
}

namespace {

// Whether every series against the side is a heatmap (and some is).
bool CellsAlone(const QJ_Figure &figure, QJ_AxisSide side)
{
    bool any = false;
    for (const QJ_Series &series : figure.Series()) {
        if (series.style.xAxis == side || series.style.yAxis == side) {
            if (series.kind != QJ_SeriesKind::Heatmap) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

}  // namespace

std::array<AxisRequest, 4> AxisRequests(const QJ_Figure &figure, const SeriesLayouts &layouts)
{
    const std::array<Extent, 4> extents = DataExtents(figure, layouts);
    const bool hasAxes = FigureHasAxes(figure);
    std::array<AxisRequest, 4> requests;
    for (const QJ_AxisSide side : kSides) {
        QJ_AxisSide source = side;
        bool hasSeries = false;
        bool oppositeHasSeries = false;
        for (const QJ_Series &series : figure.Series()) {
            hasSeries = hasSeries || series.style.xAxis == side || series.style.yAxis == side;
            oppositeHasSeries =
                oppositeHasSeries || series.style.xAxis == Opposite(side) || series.style.yAxis == Opposite(side);
        }
        if (!hasSeries && oppositeHasSeries) {
            source = Opposite(side);
        }
        AxisRequest &axis = requests[SideIndex(side)];
        axis.shown = hasAxes && figure.AxisShown(side);
        axis.mirrors = source != side;
        QJ_ScaleRequest &request = axis.request;
        request.kind = figure.Scale(source);
        request.orientation = IsHorizontal(side) ? QJ_AxisOrientation::Horizontal : QJ_AxisOrientation::Vertical;
        request.categories = figure.Categories(source);
        request.format = figure.LabelFormat(source);
        request.timeZone = figure.TimeZone(source);
        axis.view = figure.View(source);
        axis.reversed = figure.Reversed(source);
        if (axis.view && axis.view->first > axis.view->second) {
            std::swap(axis.view->first, axis.view->second);
        }
        const Extent &extent = extents[SideIndex(source)];
        std::tie(request.dataMin, request.dataMax) =
            QJ_Scale(request.kind).RequestedRange(!extent.Empty(), extent.min, extent.max, request.categories.size());
        // Cells fill the plot to their edges: an axis of heatmaps alone shows their extent exactly.
        if (!axis.view && CellsAlone(figure, source) && !extent.Empty() && extent.min < extent.max &&
            !QJ_Scale(request.kind).IsCategory()) {
            axis.view = std::make_pair(extent.min, extent.max);
        }
        if (axis.view) {
            request.dataMin = axis.view->first;
            request.dataMax = axis.view->second;
        }
    }
    return requests;
}

std::optional<std::string> ChooseAxes(const std::array<AxisRequest, 4> &requests, const QJ_Rect &plot, Texts &texts,
                                      std::array<AxisPlan, 4> &axes)
{
    const QJ_MeasureText measure = [&texts](std::string_view text) { return texts.Measure(text, TextFont::Tick); };
    for (const QJ_AxisSide side : kSides) {
        const AxisRequest &request = requests[SideIndex(side)];
        AxisPlan &axis = axes[SideIndex(side)];
        axis.shown = request.shown;
        axis.mirrors = request.mirrors;
        axis.kind = request.request.kind;
        QJ_ScaleRequest sized = request.request;
        sized.lengthPx = std::max(1, IsHorizontal(side) ? plot.Width() : plot.Height());
        if (request.view && QJ_Scale(sized.kind).IsCategory() && !sized.categories.empty()) {
            // Category ticks are chosen for the whole set of categories: under a fixed view they are
            // chosen for the length the categories take in it, so that labels stay apart when the
            // view shows many categories per pixel (a longest axis' worth when it shows few).
            const double categories = static_cast<double>(sized.categories.size());
            const double taken = sized.lengthPx * categories / (request.view->second - request.view->first);
            sized.lengthPx = std::clamp(QJ_TruncToInt(taken), 1, QJ_LONGEST_AXIS_PX);
        }
        QJ_ScaleResult chosen = QJ_ChooseTicks(sized, measure);
        if (!chosen.ok) {
            return std::string("the ") + SideName(side) + " axis: " + chosen.error;
        }
        if (request.view) {
            HoldView(chosen.ticks, *request.view);
        }
        axis.ticks = std::move(chosen.ticks);
        axis.reversed = request.reversed;
        // A reversed axis maps its high end first: the chart's formulas and the scale then run
        // backwards alike, pixel for pixel.
        const double low = Mapped(axis.kind, axis.ticks.viewMin);
        const double high = Mapped(axis.kind, axis.ticks.viewMax);
        axis.map = axis.reversed ? AxisMap(!IsHorizontal(side), high, low, plot)
                                 : AxisMap(!IsHorizontal(side), low, high, plot);
    }
    return std::nullopt;
}

}  // namespace qj_figure
