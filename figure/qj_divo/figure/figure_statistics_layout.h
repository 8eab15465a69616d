// The histograms and box plots of one x axis, computed once per drawing from the raw values: the
// shared bin edges and each series' bars, and the statistics and place of each box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_box_stats.h"
#include "qj_divo/figure/qj_kernel_density.h"
#include "qj_divo/figure/qj_series_statistics.h"

class QJ_Figure;
enum class QJ_AxisSide;

namespace qj_figure {

// The histogram series of an x axis over their shared edges.
struct HistogramLayout {
    std::vector<int> series;  // series indices, in series order
    std::vector<double> edges;
    QJ_HistogramArrangement arrangement = QJ_HistogramArrangement::SideBySide;
    // Per series (in the order of series), per bin: the value the bar rises from (the heights of
    // the earlier series when stacked, else 0), its height and its count.
    std::vector<std::vector<double>> bases;
    std::vector<std::vector<double>> heights;
    std::vector<std::vector<std::int64_t>> counts;
    double top = 0;     // the highest bar end
    std::string error;  // why there are no bins, when some series has no bars

    // The place of a series in series, or -1.
    int MemberOf(int index) const;
};
HistogramLayout LayHistograms(const QJ_Figure &figure, QJ_AxisSide xSide);

// One box of a box plot series: its centre and half width in mapped x units, its statistics and,
// for violins, its density outline.
struct BoxPlace {
    double centre = 0;
    double halfWidth = 0;
    double category = 0;  // the x value the box stands for
    QJ_BoxStats stats;
    QJ_Density density;
};

struct BoxSeriesLayout {
    int series = 0;
    std::vector<BoxPlace> boxes;
};

// The box plot series of an x axis: the series without categories take slots 0, 1, 2, ...; the
// series with categories share each category's slot side by side.
struct BoxLayout {
    std::vector<BoxSeriesLayout> series;
    double densest = 0;  // the largest density of every violin, which takes the full width
    std::string error;

    const BoxSeriesLayout *Of(int index) const;
};
BoxLayout LayBoxes(const QJ_Figure &figure, QJ_AxisSide xSide);

}  // namespace qj_figure
