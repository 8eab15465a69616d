// A grid of panels in one output: rows by columns of cells, each panel a whole figure over one or
// several cells, laid out together so that the plot areas line up across rows and columns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/device/device_context.h"
#include "qj_divo/figure/qj_figure.h"

// Which axes the panels share. A shared axis shows the union of its panels' views (each panel's
// view as its own layout chooses it, or its fixed view); only the outer panels show its tick labels
// and its title: the lowest of a column for x, the leftmost of a row for y.
enum class QJ_SharedAxes {
    None,
    ColumnX,  // panels over the same columns share the bottom axis
    RowY,     // panels over the same rows share the left axis
    ColumnXRowY,
    AllX,  // every panel shares one bottom axis
    AllY,  // every panel shares one left axis
    All,   // every panel shares one bottom and one left axis
};
// Panels sharing one axis across the whole grid (AllX, AllY, All) keep one title of it in all: the
// first outer panel's, in the order the panels were added.

// Where the legends go: a legend per panel (each panel's own), or one for the whole grid with an
// entry per series name across the panels (the first series of that name gives its swatch),
// outside the panels on the right or below them.
enum class QJ_GridLegend { PerPanel, Right, Below };

// One panel: its figure and the cells it covers.
struct QJ_GridPanel {
    QJ_Figure figure = {};
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// One panel as the grid laid it out: its box in the output, and its figure's layout in the box's
// own pixels (from its top left corner).
struct QJ_PanelLayout {
    QJ_Rect box = {};
    QJ_FigureLayout layout = {};
    // The plot area in the output's pixels.
    QJ_Rect Plot() const;
};

struct QJ_FigureGridLayout {
    int width = 0;
    int height = 0;
    std::vector<QJ_PanelLayout> panels = {};  // in the order the panels were added
    // The grid's own texts (its title, the entries of its legend) and its legend's box.
    std::vector<QJ_TextBox> texts = {};
    QJ_Rect legend = {};
    // What every panel left out (the same parts for all).
    QJ_DroppedParts dropped = {};

    // Every text of the output in its pixels: the grid's and each panel's.
    std::vector<QJ_TextBox> AllTexts() const;
    // The panel whose plot area holds the output pixel (x, y), or none.
    std::optional<std::size_t> PanelAt(double x, double y) const;
    // The data value at an output pixel column (bottom, top) or row (left, right) of a panel's axis,
    // and the output pixel of a value; NaN for a panel that does not exist or a value the axis
    // cannot show.
    double ValueAt(std::size_t panel, QJ_AxisSide side, double pixel) const;
    double PixelOf(std::size_t panel, QJ_AxisSide side, double value) const;
};

struct QJ_GridDrawResult {
    bool ok = false;
    std::string error = {};
    QJ_FigureGridLayout layout = {};
};

// A grid is a value, like a figure: copy it, change the copy, draw either.
//
//     QJ_FigureGrid grid(2, 2, 900, 600);
//     grid.SetTitle("Stations").SetShared(QJ_SharedAxes::ColumnX)
//         .AddPanel(north, 0, 0).AddPanel(south, 0, 1).AddPanel(both, 1, 0, 1, 2);
//     QJ_GridDrawResult result = grid.Draw(device);
//
// Layout. The title takes the top of the output and a grid legend its side; the rest is split into
// columns and rows by their relative widths and heights (equal by default). Each panel is laid out
// in its box; then every panel whose plot area's left edge lies on one column edge takes the widest
// left margin among them as its least (and likewise right edges, and top and bottom edges per row
// edge), and the panels are laid out again, until the margins on each edge agree: plot areas line
// up whatever their tick labels, and no text of a panel leaves its box. When the output is too
// small, a part one panel leaves out is left out of every panel.
//
// Errors are answers: Check names the first problem (rows or columns outside 1 to maxCells in
// all, a panel beyond the grid, two panels over one cell, a relative size that is not a positive
// finite number, a size outside 1 to QJ_Figure::maxSize, a panel's own problem) and Draw then draws
// nothing.
class QJ_FigureGrid {
public:
    static constexpr int maxCells = 400;

    QJ_FigureGrid(int rows = 1, int columns = 1, int width = 640, int height = 480);

    QJ_FigureGrid &SetSize(int width, int height);
    // The title above every panel; each panel's own title is its figure's.
    QJ_FigureGrid &SetTitle(std::string title);
    // Relative row heights and column widths: one positive number per row or column.
    QJ_FigureGrid &SetRowHeights(std::vector<double> heights);
    QJ_FigureGrid &SetColumnWidths(std::vector<double> widths);
    QJ_FigureGrid &SetShared(QJ_SharedAxes shared);
    QJ_FigureGrid &SetLegend(QJ_GridLegend legend);
    // The background, the title's font and colour and the grid legend's frame.
    QJ_FigureGrid &SetTheme(QJ_Theme theme);
    QJ_FigureGrid &AddPanel(QJ_Figure figure, int row, int column, int rowSpan = 1, int columnSpan = 1);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string &Title() const { return title_; }
    const std::vector<double> &RowHeights() const { return rowHeights_; }
    const std::vector<double> &ColumnWidths() const { return columnWidths_; }
    QJ_SharedAxes Shared() const { return shared_; }
    QJ_GridLegend Legend() const { return legend_; }
    const QJ_Theme &Theme() const { return theme_; }
    const std::vector<QJ_GridPanel> &Panels() const { return panels_; }

    std::optional<std::string> Check() const;
    QJ_GridDrawResult Draw(QJ_DeviceContext &device) const;
    // The layout measured on the device, nothing drawn; an empty layout of the grid's size when
    // Check rejects the grid.
    QJ_FigureGridLayout Layout(QJ_DeviceContext &measuringDevice) const;

private:
    int rows_;
    int columns_;
    int width_;
    int height_;
    std::string title_;
    std::vector<double> rowHeights_;
    std::vector<double> columnWidths_;
    QJ_SharedAxes shared_ = QJ_SharedAxes::None;
    QJ_GridLegend legend_ = QJ_GridLegend::PerPanel;
    QJ_Theme theme_ = QJ_Theme::Light();
    std::vector<QJ_GridPanel> panels_;
};
