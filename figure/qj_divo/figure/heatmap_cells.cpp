// Heatmap cells from matrices, long tables and bins, and the norm of a value coloring.
#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/figure/qj_heatmap.h"

namespace {

// The distinct finite values in rising order.
std::vector<double> Distinct(std::span<const double> values)
{
    // NaN has to go before the sort, because it has no place in the ordering std::sort relies on.
    // Infinities go too, so no gap is measured from one. After the sort equal values are
    // neighbours, which is what std::unique needs to drop repeats.
    std::vector<double> distinct;
    distinct.reserve(values.size());
    for (const double value : values) {
        if (std::isfinite(value)) {
            distinct.push_back(value);
        }
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

// The smallest gap between rising distinct values; 1 for fewer than two values.
double SmallestGap(const std::vector<double> &distinct)
{
    // The infinite start marks that no gap was seen; a lone difference that overflows to infinity
    // ends in the fallback of 1 as well. For 1, 2, 4 the gaps are 1 and 2, so the answer is 1.
    double gap = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < distinct.size(); ++i) {
        gap = std::min(gap, distinct[i] - distinct[i - 1]);
    }
    return std::isfinite(gap) && gap > 0 ? gap : 1;
}

// Each centre comes from its index, not from the one before, so rounding does not build up along
// the axis. count must not be negative, as the cast would turn it into a huge size: QJ_MatrixCells
// refuses counts below 1 and QJ_BinCells clamps them to 0.
std::vector<double> Counting(int count, double first, double step)
{
    std::vector<double> centres(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        centres[static_cast<std::size_t>(i)] = first + step * i;
    }
    return centres;
}

// Whether the centres lie at first + step · i, to a billionth of the larger of the step and the
// expected centre. The step keeps the tolerance from vanishing where the expected centre is 0, as
// in -1, 0, 1.
bool Even(const QJ_Values &centres, double step)
{
    if (centres.size() < 2) {
        return true;
    }
    const double first = centres[0];
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const double expected = first + step * static_cast<double>(i);
        if (std::abs(centres[i] - expected) > 1e-9 * std::max(std::abs(step), std::abs(expected))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A norm set in the coloring wins and the values are not looked at. Otherwise the range is that of
// the usable values, widened when it is a single point and replaced by a fixed one when there is
// none.
QJ_ColorNorm QJ_NormFor(const QJ_ValueColoring &coloring, std::span<const double> values)
{
    if (coloring.norm) {
        return *coloring.norm;
    }
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double value : values) {
        // A logarithm exists only for positive values, so zeros and negatives do not take part in
        // a log range.
        if (std::isfinite(value) && (!coloring.log || value > 0)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if (coloring.log) {
        // With no usable value low is still infinity and high minus infinity, so this test catches
        // the empty case.
        if (!(low <= high)) {
            low = 1;
            high = 10;
        } else if (!(low < high)) {
            // A single distinct value gets one decade with itself in the middle of the log scale:
            // 100 gives about 31.6 to 316.
            low /= std::sqrt(10.0);
            high *= std::sqrt(10.0);
        }
        const QJ_ColorNormResult norm = QJ_ColorNorm::Log10(low, high);
        return norm.ok ? norm.norm : QJ_ColorNorm::Log10(1, 10).norm;
    }
    if (!(low <= high)) {
        low = 0;
        high = 1;
    } else if (!(low < high)) {
        // A single distinct value sits in the middle of a range one wide: 5 gives 4.5 to 5.5.
        low -= 0.5;
        high += 0.5;
    }
    const QJ_ColorNormResult norm = QJ_ColorNorm::Linear(low, high);
    // A range wider than the largest double is spread over its halves' range instead.
    return norm.ok ? norm.norm : QJ_ColorNorm::Linear(low / 2, high / 2).norm;
}

bool QJ_HeatCells::Regular() const
{
    return Even(xs, cellWidth) && Even(ys, cellHeight);
}

QJ_HeatCellsResult QJ_MatrixCells(std::span<const double> values, int columns, int rows, QJ_MatrixRows order)
{
    if (columns < 1 || rows < 1) {
        return {false, "a matrix needs at least one row and one column", {}};
    }
    // Widened before multiplying, since 65536 columns by 65536 rows would overflow an int.
    const long long count = static_cast<long long>(columns) * rows;
    if (count > QJ_MAX_HEAT_CELLS) {
        return {false, "a matrix of " + std::to_string(count) + " cells is more than a heatmap holds", {}};
    }
    if (static_cast<long long>(values.size()) != count) {
        return {false,
                "a matrix of " + std::to_string(rows) + " rows and " + std::to_string(columns) + " columns needs " +
                    std::to_string(count) + " values, not " + std::to_string(values.size()),
                {}};
    }
    QJ_HeatCells cells;
    cells.xs = Counting(columns, 0, 1);
    cells.ys = Counting(rows, 0, 1);
    if (order == QJ_MatrixRows::FirstAtBottom) {
        cells.values = std::vector<double>(values.begin(), values.end());
    } else {
        std::vector<double> flipped(values.size());
        const auto width = static_cast<std::size_t>(columns);
        // Cells are stored with the bottom row first, so whole rows trade places while the order
        // within a row stays: of three rows, row 0 lands in row 2 and row 1 stays put.
        for (int r = 0; r < rows; ++r) {
            const auto from = values.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * width);
            std::copy(from, from + static_cast<std::ptrdiff_t>(width),
                      flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rows - 1 - r) * width));
        }
        cells.values = std::move(flipped);
    }
    return {true, {}, std::move(cells)};
}

QJ_HeatCellsResult QJ_TableCells(std::span<const double> x, std::span<const double> y, std::span<const double> value)
{
    if (x.size() != y.size() || x.size() != value.size()) {
        return {false,
                "the x, y and value columns have " + std::to_string(x.size()) + ", " + std::to_string(y.size()) +
                    " and " + std::to_string(value.size()) + " values",
                {}};
    }
    std::vector<double> xs = Distinct(x);
    std::vector<double> ys = Distinct(y);
    const long long count = static_cast<long long>(xs.size()) * static_cast<long long>(ys.size());
    if (count > QJ_MAX_HEAT_CELLS) {
        return {false,
                std::to_string(xs.size()) + " distinct x and " + std::to_string(ys.size()) +
                    " distinct y values make more cells than a heatmap holds",
                {}};
    }
    // Pairs of x and y that no table row names stay NaN.
    std::vector<double> values(static_cast<std::size_t>(count), std::numeric_limits<double>::quiet_NaN());
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (!std::isfinite(x[k]) || !std::isfinite(y[k])) {
            continue;
        }
        // The search finds x[k] exactly, as each finite x is in xs. Rows that repeat a pair write
        // the same cell, so the last one stands, even when its value is NaN.
        const auto i = static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), x[k]) - xs.begin());
        const auto j = static_cast<std::size_t>(std::lower_bound(ys.begin(), ys.end(), y[k]) - ys.begin());
        values[j * xs.size() + i] = value[k];
    }
    QJ_HeatCells cells;
    // Measured before the moves below empty xs and ys. For x of 1, 2 and 4 the width is 1, which
    // leaves a hole at 3, and Regular() answers false.
    cells.cellWidth = SmallestGap(xs);
    cells.cellHeight = SmallestGap(ys);
    cells.xs = std::move(xs);
    cells.ys = std::move(ys);
    cells.values = std::move(values);
    return {true, {}, std::move(cells)};
}

QJ_HeatCells QJ_BinCells(const QJ_Bins2D &bins, const QJ_BinGrid &grid)
{
    QJ_HeatCells cells;
    const int nx = std::max(0, bins.nx);
    const int ny = std::max(0, bins.ny);
    cells.cellWidth = nx > 0 ? (grid.xMax - grid.xMin) / nx : 1;
    cells.cellHeight = ny > 0 ? (grid.yMax - grid.yMin) / ny : 1;
    // Centres lie half a cell in from the edge: 0 to 10 in 5 bins gives width 2 and centres 1, 3,
    // 5, 7, 9.
    cells.xs = Counting(nx, grid.xMin + cells.cellWidth / 2, cells.cellWidth);
    cells.ys = Counting(ny, grid.yMin + cells.cellHeight / 2, cells.cellHeight);
    cells.values = bins.values;
    return cells;
}
