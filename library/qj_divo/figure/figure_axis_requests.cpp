// The axis requests: each side's scale kind, categories and data range (widened a little so that
// the extremes stay clear of the frame) or fixed view; and the ticks chosen for a plot area.
#include "qj_divo/figure/figure_axis_requests.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/companion/qj_calendar.h"
#include "qj_divo/support/qj_saturating.h"

namespace qj_figure {

namespace {

// Widens a data range by a small share at each end, so that markers and bars at the extremes stay
// clear of the frame; an end at zero (where bars rise from) stays. Log10 ranges widen by their
// logarithms. The room of a range wider than the largest double is reckoned in halves. Calendar
// ranges widen within the calendar: an end the room would take beyond it stops at the calendar's
// end (data beyond it stay, to be refused).
void PadRange(QJ_ScaleKind kind, double &min, double &max)
{
    constexpr double share = 0.04;
    const double low = Mapped(kind, min);
    const double high = Mapped(kind, max);
    double room = (high - low) * share;
    if (!std::isfinite(room)) {
        room = (high / 2 - low / 2) * (2 * share);
    }
    if (!std::isfinite(room) || room <= 0) {
        return;
    }
    if (kind == QJ_ScaleKind::Calendar) {
        constexpr double first = QJ_FIRST_DAY;
        constexpr double end = QJ_LAST_DAY + 1.0;
        min = low < first ? low : std::max(first, low - room);
        max = high > end ? high : std::min(end, high + room);
        return;
    }
    // A bound keeps its value where the room would take it past the doubles (beyond the largest,
    // or to zero and below the normal numbers on a log axis).
    const auto keepsItsKind = [&](double value) {
        return std::isfinite(value) && (kind != QJ_ScaleKind::Log10 || value >= std::numeric_limits<double>::min());
    };
    if (const double padded = Unmapped(kind, low - room); min != 0 && keepsItsKind(padded)) {
        min = padded;
    }
    if (const double padded = Unmapped(kind, high + room); max != 0 && keepsItsKind(padded)) {
        max = padded;
    }
}

// Keeps the ticks of a fixed view: the view exactly, and the ticks inside it.
void HoldView(QJ_AxisTicks &ticks, const std::pair<double, double> &view)
{
    ticks.viewMin = view.first;
    ticks.viewMax = view.second;
    std::erase_if(ticks.major,
                  [&](const QJ_Tick &tick) { return tick.value < view.first || tick.value > view.second; });
    std::erase_if(ticks.minor, [&](double value) { return value < view.first || value > view.second; });
}

}  // namespace

std::array<AxisRequest, 4> AxisRequests(const QJ_Figure &figure, const std::array<BarGroups, 2> &groups)
{
    const std::array<Extent, 4> extents = DataExtents(figure, groups);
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
        axis.shown = figure.AxisShown(side);
        axis.mirrors = source != side;
        QJ_ScaleRequest &request = axis.request;
        request.kind = figure.Scale(source);
        request.orientation = IsHorizontal(side) ? QJ_AxisOrientation::Horizontal : QJ_AxisOrientation::Vertical;
        request.categories = figure.Categories(source);
        axis.view = figure.View(source);
        const Extent &extent = extents[SideIndex(source)];
        if (request.kind == QJ_ScaleKind::Category) {
            const double last = static_cast<double>(request.categories.size()) - 1;
            request.dataMin = 0;
            request.dataMax = std::max(extent.Empty() ? 0.0 : std::ceil(extent.max), last < 0 ? 0.0 : last);
        } else if (!extent.Empty()) {
            request.dataMin = extent.min;
            request.dataMax = extent.max;
        } else if (request.kind == QJ_ScaleKind::Log10) {
            request.dataMin = 1;
            request.dataMax = 10;
        } else if (request.kind == QJ_ScaleKind::Calendar) {
            request.dataMin = 719163;  // 1 January 1970
            request.dataMax = 719164;
        }
        if (request.kind != QJ_ScaleKind::Category && !extent.Empty()) {
            PadRange(request.kind, request.dataMin, request.dataMax);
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
    static const char *const names[] = {"bottom", "left", "top", "right"};
    for (const QJ_AxisSide side : kSides) {
        const AxisRequest &request = requests[SideIndex(side)];
        AxisPlan &axis = axes[SideIndex(side)];
        axis.shown = request.shown;
        axis.mirrors = request.mirrors;
        axis.kind = request.request.kind;
        QJ_ScaleRequest sized = request.request;
        sized.lengthPx = std::max(1, IsHorizontal(side) ? plot.Width() : plot.Height());
        if (request.view && sized.kind == QJ_ScaleKind::Category && !sized.categories.empty()) {
            // Category ticks are chosen for the whole set of categories: under a fixed view they are
            // chosen for the length the categories take in it, so that labels stay apart when the
            // view shows many categories per pixel (a longest axis' worth when it shows few).
            const double categories = static_cast<double>(sized.categories.size());
            const double taken = sized.lengthPx * categories / (request.view->second - request.view->first);
            sized.lengthPx = std::clamp(QJ_TruncToInt(taken), 1, QJ_LONGEST_AXIS_PX);
        }
        QJ_ScaleResult chosen = QJ_ChooseTicks(sized, measure);
        if (!chosen.ok) {
            return std::string("the ") + names[SideIndex(side)] + " axis: " + chosen.error;
        }
        if (request.view) {
            HoldView(chosen.ticks, *request.view);
        }
        axis.ticks = std::move(chosen.ticks);
        axis.map = AxisMap(!IsHorizontal(side), Mapped(axis.kind, axis.ticks.viewMin),
                           Mapped(axis.kind, axis.ticks.viewMax), plot);
    }
    return std::nullopt;
}

}  // namespace qj_figure
