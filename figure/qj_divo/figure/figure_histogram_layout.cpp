// The histograms of an x axis: one set of edges over every histogram series' values, then each
// series' bars in it, stacked on one another when the arrangement says so.
#include <algorithm>
#include <array>
#include <span>

#include "qj_divo/figure/figure_statistics_layout.h"
#include "qj_divo/figure/qj_figure.h"

namespace qj_figure {

namespace {

// On a calendar axis automatic bins take the smallest calendar unit that gives at most this many.
constexpr std::size_t kMostAutoCalendarBins = 60;

// Units are tried from finest to coarsest, and the first that gives at most kMostAutoCalendarBins
// bins wins. Daily samples over 200 days make about 200 day bins, too many, then about 29 week
// bins, so weeks are used.
QJ_BinEdges CalendarAutoEdges(QJ_Samples samples)
{
    QJ_BinEdges edges;
    for (const QJ_CalendarBin unit :
         {QJ_CalendarBin::Day, QJ_CalendarBin::Week, QJ_CalendarBin::Month, QJ_CalendarBin::Year}) {
        edges = QJ_CalendarBinEdges(samples, unit);
        // There is one bin fewer than there are edges, so 61 edges still pass. Testing ok first
        // keeps the edges of a failed try out of the count.
        if (edges.ok && edges.edges.size() - 1 <= kMostAutoCalendarBins) {
            return edges;
        }
    }
    // When no unit passes, the year edges tried last are returned even if they exceed the limit or
    // failed; LayHistograms sees a failure through QJ_CountInBins.
    return edges;
}

QJ_BinEdges EdgesFor(const QJ_HistogramOptions &options, QJ_ScaleKind xScale, QJ_Samples samples)
{
    switch (options.bins) {
        case QJ_HistogramBins::Count:
            return QJ_CountBinEdges(samples, options.count);
        case QJ_HistogramBins::Explicit:
            return QJ_ExplicitBinEdges(options.edges);
        case QJ_HistogramBins::Calendar:
            return QJ_CalendarBinEdges(samples, options.calendarUnit);
        case QJ_HistogramBins::Auto:
            break;
    }
    return xScale == QJ_ScaleKind::Calendar ? CalendarAutoEdges(samples) : QJ_AutoBinEdges(samples);
}

}  // namespace

// Turns an index into the figure's series into a position in this layout, which also indexes
// bases, heights and counts. It gives -1 for a series not laid here, and for every series after an
// error, since the list is then cleared.
int HistogramLayout::MemberOf(int index) const
{
    const auto at = std::find(series.begin(), series.end(), index);
    return at == series.end() ? -1 : static_cast<int>(at - series.begin());
}

HistogramLayout LayHistograms(const QJ_Figure &figure, QJ_AxisSide xSide)
{
    HistogramLayout layout;
    const auto &all = figure.Series();
    std::vector<std::span<const double>> samples;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (all[i].kind == QJ_SeriesKind::Histogram && all[i].style.xAxis == xSide) {
            layout.series.push_back(i);
            samples.push_back(all[i].y.Span());
        }
    }
    if (layout.series.empty()) {
        return layout;
    }
    // The first histogram series on the axis decides bins, height and arrangement for all of them;
    // the options of the others are not read here.
    const QJ_HistogramOptions &options = all[layout.series.front()].histogram;
    layout.arrangement = options.arrangement;
    const QJ_BinEdges bins = EdgesFor(options, figure.Scale(xSide), samples);
    const QJ_Histogram histogram = QJ_CountInBins(samples, bins, options.height);
    if (!histogram.ok) {
        layout.error = "the histogram bins cannot be made: " + histogram.error;
        layout.series.clear();
        return layout;
    }
    layout.edges = histogram.edges;
    const std::size_t bars = layout.edges.size() - 1;
    std::vector<double> running(bars, 0.0);
    for (const QJ_HistogramSeries &one : histogram.series) {
        const bool stacks = layout.arrangement == QJ_HistogramArrangement::Stacked;
        // The base is copied before running is raised, so each series starts where the previous
        // one ended. With heights 3 and 2 stacked in one bin, the bases are 0 and 3 and top
        // reaches 5; unstacked, both bases are 0 and top is 3.
        layout.bases.push_back(stacks ? running : std::vector<double>(bars, 0.0));
        for (std::size_t b = 0; b < bars; ++b) {
            const double end = layout.bases.back()[b] + one.heights[b];
            layout.top = std::max(layout.top, end);
            if (stacks) {
                running[b] = end;
            }
        }
        layout.heights.push_back(one.heights);
        layout.counts.push_back(one.counts);
    }
    return layout;
}

}  // namespace qj_figure
