// Two-dimensional binning: points (x, y) counted into nx x ny rectangular bins over given ranges,
// as counts or as a density. A pure function of its input.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// What each bin holds.
enum class QJ_BinMeasure {
    Count,    // the number of points in the bin
    Density,  // count / (points binned * bin area): the bins integrate to 1 over the ranges
};

// The bins: nx columns over [xMin, xMax] and ny rows over [yMin, yMax], each of equal size. Bin
// column i covers [xMin + i * w, xMin + (i + 1) * w) with w = (xMax - xMin) / nx, the last also
// xMax itself, and rows alike.
struct QJ_BinGrid {
    int nx = 10;
    int ny = 10;
    double xMin = 0;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
};

// The most bins one call makes (4096 x 4096).
inline constexpr long long QJ_MAX_BINS = 4096LL * 4096LL;

// The binned values, row by row from the lowest y: bin (i, j), column i and row j, is
// values[j * nx + i]. binned counts the points that fell into a bin; skipped those that did not
// (NaN in either coordinate, or outside a range: infinities lie outside).
struct QJ_Bins2D {
    int nx = 0;
    int ny = 0;
    std::vector<double> values = {};
    std::size_t binned = 0;
    std::size_t skipped = 0;

    double At(int i, int j) const { return values[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx) + i]; }
};

struct QJ_Bins2DResult {
    bool ok = false;
    std::string error = {};
    QJ_Bins2D bins = {};
};

// Bins the points (x[k], y[k]). Density with no point binned gives zeros. Errors: x and y of
// different lengths, nx or ny below 1, more than QJ_MAX_BINS bins, a range with an end not finite,
// min >= max, a width beyond the largest double, or a range too narrow for its bins
// (bins per unit beyond the largest double). The cost is one pass over the points.
QJ_Bins2DResult QJ_Bin2D(std::span<const double> x, std::span<const double> y, const QJ_BinGrid &grid,
                         QJ_BinMeasure measure = QJ_BinMeasure::Count);
