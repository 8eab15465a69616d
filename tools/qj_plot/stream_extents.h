// The first read of a streamed plot: for each series, the points that give the figure its data
// extents (the first lowest and highest x and y among the points both axes show), and nothing else.
#pragma once

#include <cstddef>
#include <vector>

#include "qj_divo/csv/csv_row_sink.h"

// A row's point of one series.
struct QJ_RowPoint {
    std::size_t row = 0;
    double x = 0;
    double y = 0;
};

class QJ_ExtentSink : public QJ_CsvRowSink {
public:
    // logX, logY: the axes show only values above zero.
    QJ_ExtentSink(bool logX, bool logY) : logX_(logX), logY_(logY) {}

    // Finds each batch's extremes side by side, then keeps the first of equal ones in row order.
    void Take(std::span<const QJ_CsvRows> batches) override;

    // The distinct extreme points of series, in row order: none when it has no point to show.
    std::vector<QJ_RowPoint> Extremes(std::size_t series) const;

private:
    struct Extremes4 {
        bool any = false;
        QJ_RowPoint lowX;
        QJ_RowPoint highX;
        QJ_RowPoint lowY;
        QJ_RowPoint highY;

        // Takes point where it is more extreme than the ones held.
        void Add(const QJ_RowPoint &point);
        // Takes the extremes of later rows.
        void Merge(const Extremes4 &later);
    };
    // The extremes of the rows of one series, the first numbered first.
    Extremes4 Of(const std::vector<double> &x, const std::vector<double> &y, std::size_t first) const;

    bool logX_;
    bool logY_;
    std::size_t rows_ = 0;
    std::vector<Extremes4> series_;
};
