// Histograms of raw values: the bin edges of one or more samples (every sample of a chart shares
// them) and each sample's counts, densities or cumulative counts in those bins.
//
// FIGURE_USE: the edges once for all the samples, then the heights.
//   std::span<const double> samples[] = {first, second};
//   QJ_BinEdges bins = QJ_AutoBinEdges(samples);  // or Count, Calendar, Explicit
//   if (!bins.ok) { report bins.error; }
//   QJ_Histogram h = QJ_CountInBins(samples, bins, QJ_HistogramHeight::Density);
//   bar i of sample s: from bins.edges[i] to bins.edges[i + 1], height h.series[s].heights[i].
//
// Bins are half open, [edges[i], edges[i + 1]), except the last, which holds its upper edge too.
// NaN and ±inf are not data of a histogram: they are left out of the range and of every bin and
// counted in notFinite. A sample without a finite value is an error naming the sample.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "qj_divo/companion/qj_calendar.h"

// No rule makes more bins than this (a chart could not show them), and explicit edges give no more.
inline constexpr int QJ_MOST_BINS = 100000;
// Automatic bins are at most this many: a far outlier widens them instead of multiplying them.
inline constexpr int QJ_MOST_AUTO_BINS = 1000;

using QJ_Samples = std::span<const std::span<const double>>;

struct QJ_BinEdges {
    bool ok = false;
    std::string error = {};          // why there are no bins, when not ok
    std::vector<double> edges = {};  // strictly rising, at least two
    bool equalWidth = false;         // bins as wide as the first: values are binned by arithmetic
};

// Automatic bins on round edges: the width is the smaller of Sturges' (range / (⌈log2 n⌉ + 1)) and
// Freedman–Diaconis' (2 IQR n^(-1/3); not taken when the IQR is 0), over all finite values of all
// samples, rounded up to a step of 1, 2, 2.5 or 5 × 10^k, so that every edge is a multiple of the
// step; the first edge is at or below the least value, the last at or above the greatest. The width
// is at least range / QJ_MOST_AUTO_BINS, 1e-12 of the largest magnitude and 1e-300. Values that are
// all equal get one bin of 10^k (the decade of the value, at least 10^-300; 1 for 0) starting at a
// multiple of it.
// Errors: no samples, a sample without finite values, a range or edges beyond the largest double.
QJ_BinEdges QJ_AutoBinEdges(QJ_Samples samples);

// count equal bins from the least to the greatest finite value (count 1 to QJ_MOST_BINS). Values
// that are all equal are split over the one round bin QJ_AutoBinEdges gives them. Bins narrower
// than 1e-12 of the largest magnitude, or than 1e-300, are refused: they cannot be told apart.
QJ_BinEdges QJ_CountBinEdges(QJ_Samples samples, int count);

// The caller's edges: finite, each at least 1e-300 above the one before (so that densities stay
// finite), 2 to QJ_MOST_BINS + 1 of them; otherwise an error naming the first edge at fault.
// Values outside the edges are counted below or above.
QJ_BinEdges QJ_ExplicitBinEdges(std::vector<double> edges);

// Calendar bins over day numbers (qj_calendar.h; the fraction is the time of day): whole days,
// weeks starting on Monday, months, years. The first edge starts the unit holding the least value,
// the last starts the unit after the greatest. Errors: values outside the calendar (day numbers 1
// to QJ_LAST_DAY + 1, the end excluded), more than QJ_MOST_BINS bins, and those of the data above.
enum class QJ_CalendarBin { Day, Week, Month, Year };
QJ_BinEdges QJ_CalendarBinEdges(QJ_Samples samples, QJ_CalendarBin unit);

// What a bar's height says.
enum class QJ_HistogramHeight {
    Count,               // values in the bin
    Density,             // count / (values in all bins × bin width): the bars' area is 1
    Cumulative,          // values in this bin and every bin before it
    CumulativeFraction,  // Cumulative / values in all bins: rises to 1
};

struct QJ_HistogramSeries {
    std::vector<std::int64_t> counts = {};  // values in each bin
    std::vector<double> heights = {};       // one per bin, as asked; 0 where no value fell in any bin
    std::int64_t below = 0;                 // finite values below the first edge
    std::int64_t above = 0;                 // finite values above the last edge
    std::int64_t notFinite = 0;             // NaN and ±inf, left out
};

struct QJ_Histogram {
    bool ok = false;
    std::string error = {};
    std::vector<double> edges = {};
    std::vector<QJ_HistogramSeries> series = {};  // one per sample, in order
};

// Counts every sample in bins (one pass per sample: equal-width bins by arithmetic, others by a
// binary search narrowed by arithmetic). Bins made by hand are checked as QJ_ExplicitBinEdges
// checks edges; a wrong equalWidth costs time, never a value in the wrong bin. Errors: bins not ok
// or their edges at fault, no samples, a sample without finite values.
QJ_Histogram QJ_CountInBins(QJ_Samples samples, const QJ_BinEdges &bins, QJ_HistogramHeight height);
