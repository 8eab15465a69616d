// The second read of a streamed plot: every series reduced over the pixel columns of each layout it
// may be drawn in (QJ_LineReducer, as the figure reduces a line), the first rows kept whole, and the
// legend corners' coverage counted; then, per layout, the points to hand the figure so that it
// draws exactly what it draws of the whole series.
#pragma once

#include <cstddef>
#include <vector>

#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/csv/csv_row_sink.h"
#include "qj_divo/figure/qj_figure_line_columns.h"
#include "qj_divo/figure/qj_legend_coverage.h"
#include "stream_extents.h"

// Boxes whose coverage is counted against one layout.
struct QJ_CoverageBoxes {
    QJ_FigureLayout layout;
    std::vector<QJ_Rect> boxes;
};

// A series' values as the figure is handed them.
struct QJ_SeriesValues {
    std::vector<double> x;
    std::vector<double> y;
};

class QJ_ReduceSink : public QJ_CsvRowSink {
public:
    // seriesCount series, reduced over each of targets. line: the series are lines (their segments
    // count in the coverage too); markers: they have markers, of which the last at each pixel is kept.
    QJ_ReduceSink(const std::vector<QJ_FigureLayout> &targets, std::vector<QJ_CoverageBoxes> coverage,
                  std::size_t seriesCount, bool line, bool markers);

    // The bytes the markers of seriesCount series over targets take.
    static std::size_t MarkerBytes(const std::vector<QJ_FigureLayout> &targets, std::size_t seriesCount);

    // Reduces and counts each batch side by side, then hands the batches' reduced points in order
    // to one reduction per series and layout (any rows among which the reduced ones are reduce to
    // the same points).
    void Take(std::span<const QJ_CsvRows> batches) override;
    // Ends the reduction; call once, after the read.
    void Finish();

    // The points of series to hand the figure laid out as targets[target], for a series of rows rows
    // with the extreme points extremes: the figure then sees the same extents, and draws these as
    // it draws the whole series (all rows when it draws every row; else points among which its own
    // reduction keeps exactly what it keeps of the whole).
    QJ_SeriesValues Values(std::size_t target, std::size_t series, const std::vector<QJ_RowPoint> &extremes,
                           std::size_t rows) const;

    // How much each box of coverage request request covers, all series together.
    std::vector<long long> Covered(std::size_t request) const;

private:
    // A point kept: its row and data values.
    struct Kept {
        std::size_t row = 0;
        double x = 0;
        double y = 0;
    };
    struct Reduction {
        QJ_LineReducer reducer;
        std::vector<Kept> kept;
        // With markers: the last point drawn at each pixel of the plot (row kNoRow where none is),
        // and every point whose pixel lies beyond the plot.
        std::vector<Kept> lastAtPixel;
        std::vector<Kept> beyond;
    };
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    struct Target {
        QJ_ChartMapping mapping;
        QJ_ChartMapping pointMapping;  // where markers are drawn
        QJ_Rect plot;
        std::size_t columns = 0;
        QJ_FigureChartUnits x;
        QJ_FigureChartUnits y;
        std::vector<Reduction> series;
    };

    static std::vector<Kept> Merged(const std::vector<Kept> &a, const std::vector<Kept> &b);

    std::vector<Target> targets_;
    bool line_;
    bool markers_;
    // Reduces the rows of one batch of one series, the first numbered first, into the points they keep.
    void ReduceBatch(const Target &target, const std::vector<double> &x, const std::vector<double> &y,
                     std::size_t first, std::vector<QJ_LinePoint> &kept) const;
    // The first rows, kept whole.
    void KeepFirstRows(const QJ_CsvRows &batch);
    // Takes the batch's markers into the last ones at each pixel, in row order.
    void KeepMarkers(Target &target, Reduction &reduction, const std::vector<double> &x, const std::vector<double> &y,
                     std::size_t first) const;
    // The markers kept, in row order.
    static std::vector<Kept> MarkerPoints(const Reduction &reduction);

    std::vector<std::vector<QJ_LegendCoverage>> coverage_;  // per request, per series: the counters of every batch
    std::vector<std::vector<long long>> covered_;           // per request: what the batches after the first covered
    std::size_t firstRows_ = 0;                             // rows kept whole
    std::vector<std::vector<Kept>> first_;                  // per series
    std::size_t rows_ = 0;
};
