// Two-dimensional binning in one pass: each point's bin from its offset scaled to bins, the last
// edge folded into the last bin.
#include <cmath>
#include <utility>

#include "qj_divo/figure/qj_bin2d.h"

namespace {

bool RangeUsable(double low, double high)
{
    return std::isfinite(low) && std::isfinite(high) && low < high && std::isfinite(high - low);
}

// The bin of value in [low, high] over count bins, or -1 outside (NaN included).
struct BinIndex {
    double low;
    double high;
    double perUnit;  // bins per unit
    int count;

    int operator()(double value) const
    {
        if (!(value >= low && value <= high)) {
            return -1;
        }
        const int index = static_cast<int>((value - low) * perUnit);
        return index < count ? index : count - 1;
    }
};

}  // namespace

QJ_Bins2DResult QJ_Bin2D(std::span<const double> x, std::span<const double> y, const QJ_BinGrid &grid,
                         QJ_BinMeasure measure)
{
    if (x.size() != y.size()) {
        return {false, "x holds " + std::to_string(x.size()) + " values and y " + std::to_string(y.size()) +
                           ": every point needs both"};
    }
    if (grid.nx < 1 || grid.ny < 1 || static_cast<long long>(grid.nx) * grid.ny > QJ_MAX_BINS) {
        return {false, "the bins must be at least 1 x 1 and at most " + std::to_string(QJ_MAX_BINS) + " in all; got " +
                           std::to_string(grid.nx) + " x " + std::to_string(grid.ny)};
    }
    if (!RangeUsable(grid.xMin, grid.xMax) || !RangeUsable(grid.yMin, grid.yMax)) {
        return {false, "each range needs finite ends, min below max and a finite width"};
    }
    const BinIndex column{grid.xMin, grid.xMax, grid.nx / (grid.xMax - grid.xMin), grid.nx};
    const BinIndex row{grid.yMin, grid.yMax, grid.ny / (grid.yMax - grid.yMin), grid.ny};
    const std::size_t nx = static_cast<std::size_t>(grid.nx);
    if (!std::isfinite(column.perUnit) || !std::isfinite(row.perUnit)) {
        return {false, "a range is too narrow to divide into its bins"};
    }
    // Counts as doubles: exact up to 2^53 points a bin.
    std::vector<double> values(nx * static_cast<std::size_t>(grid.ny), 0.0);
    std::size_t binned = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const int i = column(x[k]);
        const int j = row(y[k]);
        if (i >= 0 && j >= 0) {
            values[static_cast<std::size_t>(j) * nx + static_cast<std::size_t>(i)] += 1;
            ++binned;
        }
    }
    if (measure == QJ_BinMeasure::Density && binned > 0) {
        // Divided in turn, so that a tiny bin area does not make the factor overflow.
        const double binWidth = (grid.xMax - grid.xMin) / grid.nx;
        const double binHeight = (grid.yMax - grid.yMin) / grid.ny;
        const double share = 1 / static_cast<double>(binned);
        for (double &value : values) {
            value = value * share / binWidth / binHeight;
        }
    }
    return {true, {}, {grid.nx, grid.ny, std::move(values), binned, x.size() - binned}};
}
