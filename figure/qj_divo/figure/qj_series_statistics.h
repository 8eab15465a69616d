// How the statistical series kinds present their raw values: a histogram's bins, heights and
// arrangement, and a box plot's shape.
#pragma once

#include <vector>

#include "qj_divo/figure/qj_box_stats.h"
#include "qj_divo/figure/qj_histogram.h"

// Where the edges of a histogram's bins come from.
enum class QJ_HistogramBins {
    Auto,      // round edges on ticks (QJ_AutoBinEdges); on a Calendar x axis, calendar units (see below)
    Count,     // count equal bins from the least to the greatest value
    Explicit,  // the edges given
    Calendar,  // whole calendar units (calendarUnit) over day numbers
};

// How several histogram series of one x axis stand in each bin.
enum class QJ_HistogramArrangement {
    SideBySide,  // each bin split into equal parts, one per series in series order
    Stacked,     // each series on the ones before it
    Overlaid,    // every series across the whole bin, translucent so the ones behind show
};

// The histogram series of one x axis share one set of edges, computed over all their values, and
// one arrangement: those of the first histogram series of the axis rule for all of them.
struct QJ_HistogramOptions {
    QJ_HistogramBins bins = QJ_HistogramBins::Auto;
    int count = 10;                                     // for Count: 1 to QJ_MOST_BINS
    std::vector<double> edges = {};                     // for Explicit
    QJ_CalendarBin calendarUnit = QJ_CalendarBin::Day;  // for Calendar
    QJ_HistogramHeight height = QJ_HistogramHeight::Count;
    QJ_HistogramArrangement arrangement = QJ_HistogramArrangement::SideBySide;
};

// What a box plot series draws for each of its boxes.
enum class QJ_BoxShape {
    Box,          // Tukey's box: quartiles, median, whiskers, outliers as points
    Violin,       // the kernel density outline, mirrored, with a line at the median
    BoxInViolin,  // the violin with a narrow box and its whiskers inside it
};

struct QJ_BoxOptions {
    QJ_BoxShape shape = QJ_BoxShape::Box;
    double whiskerFactor = QJ_TUKEY_WHISKER_FACTOR;  // the fences' distance from the box in IQRs
};
