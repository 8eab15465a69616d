// The cells of a heatmap: a grid of values at column and row centres, made from a matrix, from a
// long table of (x, y, value) rows or from two-dimensional bins; and how values take colours.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_bin2d.h"
#include "qj_divo/figure/qj_color_map.h"
#include "qj_divo/figure/qj_color_norm.h"
#include "qj_divo/figure/qj_values.h"

// How values take colours: a map, and a norm. Without a norm the values' own range is used:
// linear over the finite values, or with log Log10 over the positive ones; a range of one value
// is widened to [v - 0.5, v + 0.5] (Log10: [v / sqrt(10), v * sqrt(10)]), and values without any
// finite (positive) one take [0, 1] ([1, 10]).
struct QJ_ValueColoring {
    QJ_ColorMap map = {};
    std::optional<QJ_ColorNorm> norm = std::nullopt;
    bool log = false;
};

// The norm the coloring gives these values.
QJ_ColorNorm QJ_NormFor(const QJ_ValueColoring &coloring, std::span<const double> values);

// The colour of a value under a map and a norm; nullopt for a value without one.
inline std::optional<QJ_Color> QJ_ValueColor(const QJ_ColorMap &map, const QJ_ColorNorm &norm, double value)
{
    return map.At(norm.Fraction(value));
}

// A grid of cells: column i centred at xs[i], row j at ys[j] (both rising), each cell
// cellWidth x cellHeight data units about its centre; the value of cell (i, j) is
// values[j * Columns() + i], NaN for a cell that is missing (drawn empty).
struct QJ_HeatCells {
    QJ_Values xs = {};
    QJ_Values ys = {};
    QJ_Values values = {};
    double cellWidth = 1;
    double cellHeight = 1;

    int Columns() const { return static_cast<int>(xs.size()); }
    int Rows() const { return static_cast<int>(ys.size()); }
    long long Count() const { return static_cast<long long>(xs.size()) * static_cast<long long>(ys.size()); }
    double At(int i, int j) const
    {
        return values[static_cast<std::size_t>(j) * xs.size() + static_cast<std::size_t>(i)];
    }
    // True when the centres are evenly spaced at the cell sizes, so that cells are found from a
    // position by arithmetic.
    bool Regular() const;
};

struct QJ_HeatCellsResult {
    bool ok = false;
    std::string error = {};
    QJ_HeatCells cells = {};
};

// The most cells a heatmap holds (8192 x 8192, as an image).
inline constexpr long long QJ_MAX_HEAT_CELLS = 8192LL * 8192LL;

// Where a matrix's first row goes.
enum class QJ_MatrixRows {
    FirstAtTop,     // as a matrix is written: row 0 at the top (the highest y)
    FirstAtBottom,  // row 0 at y = 0, as bins and images from the bottom have it
};

// A matrix of rows x columns values, row by row (values[r * columns + c]), as cells of 1 x 1 at
// x = 0 .. columns - 1 and y = 0 .. rows - 1: the categories of category axes. Errors: columns
// or rows below 1, more than QJ_MAX_HEAT_CELLS cells, or a number of values other than
// rows x columns.
QJ_HeatCellsResult QJ_MatrixCells(std::span<const double> values, int columns, int rows,
                                  QJ_MatrixRows order = QJ_MatrixRows::FirstAtTop);

// A long table: row k puts value[k] in the cell at (x[k], y[k]). The columns are the distinct x
// values, the rows the distinct y values, each cell as wide as the smallest gap between distinct
// x values (1 when there is one) and as high as the smallest gap between y values; cells no row
// names are missing, and of rows naming one cell the last counts. Rows with x or y not finite are
// skipped. Errors: columns of different lengths, more than QJ_MAX_HEAT_CELLS cells.
QJ_HeatCellsResult QJ_TableCells(std::span<const double> x, std::span<const double> y, std::span<const double> value);

// The bins of QJ_Bin2D over their grid as cells at the bins' centres.
QJ_HeatCells QJ_BinCells(const QJ_Bins2D &bins, const QJ_BinGrid &grid);

// The most cells a heatmap draws as rectangles (and with value texts); more are drawn as one image.
inline constexpr long long QJ_HeatmapVectorCells = 10000;

// How a heatmap is drawn.
struct QJ_HeatmapStyle {
    QJ_ValueColoring coloring = {};
    // Each cell's value as text in its centre, in black or white, whichever reads better on the
    // cell's colour; left out of every cell when a cell is smaller than the widest text.
    bool showValues = false;
    // Significant digits of the value texts.
    int valueDigits = 3;
};
