// The grid's settings, its checks, and reading its layout in output pixels.
#include <cmath>
#include <limits>

#include "qj_divo/figure/qj_figure_grid.h"

namespace {

// Shifts both corners alike, so the size stays the same.
QJ_Rect Moved(const QJ_Rect &rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// An empty list is accepted and means equal tracks; otherwise there must be one size per track.
// The sizes are weights, later divided by their sum, hence the demand for positive numbers. The
// word in what ends up in the message.
std::optional<std::string> CheckSizes(const std::vector<double> &sizes, int count, const char *what)
{
    if (sizes.empty()) {
        return std::nullopt;
    }
    if (static_cast<int>(sizes.size()) != count) {
        return std::string("the grid has ") + std::to_string(count) + " " + what + " but " +
               std::to_string(sizes.size()) + " relative sizes";
    }
    for (const double size : sizes) {
        // The finite test is needed for NaN, which the comparison with 0 would let through.
        if (!std::isfinite(size) || size <= 0) {
            return std::string("a relative size of the ") + what + " is not a positive number";
        }
    }
    return std::nullopt;
}

}  // namespace

// The panel's layout counts pixels from the corner of its own box. With box.left 400 and a plot
// starting at 50, the plot starts at 450 in the grid.
QJ_Rect QJ_PanelLayout::Plot() const
{
    return Moved(layout.plot, box.left, box.top);
}

std::vector<QJ_TextBox> QJ_FigureGridLayout::AllTexts() const
{
    std::vector<QJ_TextBox> all = texts;
    for (const QJ_PanelLayout &panel : panels) {
        // Each text is taken by value, so shifting its box and moving it out leaves the panel's
        // layout unchanged.
        for (QJ_TextBox text : panel.layout.texts) {
            text.box = Moved(text.box, panel.box.left, panel.box.top);
            all.push_back(std::move(text));
        }
    }
    return all;
}

// Only plot areas count, so a point in a panel's margins finds nothing. The right and bottom edges
// are excluded: a plot from 450 to 780 takes x = 450 but not 780.
std::optional<std::size_t> QJ_FigureGridLayout::PanelAt(double x, double y) const
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const QJ_Rect plot = panels[i].Plot();
        if (x >= plot.left && x < plot.right && y >= plot.top && y < plot.bottom) {
            return i;
        }
    }
    return std::nullopt;
}

// Takes a pixel of the whole grid and makes it relative to the panel's box before asking the
// panel. With box.left 400, pixel 460 on the bottom axis is the panel's pixel 60. Left and right
// axes run vertically, so they subtract box.top. An unknown panel index gives NaN.
double QJ_FigureGridLayout::ValueAt(std::size_t panel, QJ_AxisSide side, double pixel) const
{
    if (panel >= panels.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const QJ_Rect &box = panels[panel].box;
    const bool horizontal = side == QJ_AxisSide::Bottom || side == QJ_AxisSide::Top;
    return panels[panel].layout.ValueAt(side, pixel - (horizontal ? box.left : box.top));
}

// The inverse of ValueAt: the panel answers in its own pixels and the box's corner is added
// afterwards.
double QJ_FigureGridLayout::PixelOf(std::size_t panel, QJ_AxisSide side, double value) const
{
    if (panel >= panels.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const QJ_Rect &box = panels[panel].box;
    const bool horizontal = side == QJ_AxisSide::Bottom || side == QJ_AxisSide::Top;
    return panels[panel].layout.PixelOf(side, value) + (horizontal ? box.left : box.top);
}

// Neither the constructor nor the setters validate anything; Check does, and Draw and Layout call
// it first. Settings may therefore be made in any order.
QJ_FigureGrid::QJ_FigureGrid(int rows, int columns, int width, int height)
    : rows_(rows), columns_(columns), width_(width), height_(height)
{
}

QJ_FigureGrid &QJ_FigureGrid::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
    return *this;
}

QJ_FigureGrid &QJ_FigureGrid::SetTitle(std::string title)
{
    title_ = std::move(title);
    return *this;
}

// Only the ratios matter: {1, 3} splits the height just as {2, 6} does.
QJ_FigureGrid &QJ_FigureGrid::SetRowHeights(std::vector<double> heights)
{
    rowHeights_ = std::move(heights);
    return *this;
}

QJ_FigureGrid &QJ_FigureGrid::SetColumnWidths(std::vector<double> widths)
{
    columnWidths_ = std::move(widths);
    return *this;
}

QJ_FigureGrid &QJ_FigureGrid::SetShared(QJ_SharedAxes shared)
{
    shared_ = shared;
    return *this;
}

QJ_FigureGrid &QJ_FigureGrid::SetLegend(QJ_GridLegend legend)
{
    legend_ = legend;
    return *this;
}

// Used for the grid's own background, title and legend; the panels draw with the themes of their
// own figures.
QJ_FigureGrid &QJ_FigureGrid::SetTheme(QJ_Theme theme)
{
    theme_ = std::move(theme);
    return *this;
}

// Rows and columns count from 0. The order of adding sets the index that PanelAt answers, while
// error messages count panels from 1.
QJ_FigureGrid &QJ_FigureGrid::AddPanel(QJ_Figure figure, int row, int column, int rowSpan, int columnSpan)
{
    panels_.push_back(QJ_GridPanel{std::move(figure), row, column, rowSpan, columnSpan});
    return *this;
}

std::optional<std::string> QJ_FigureGrid::Check() const
{
    if (width_ < 1 || height_ < 1 || width_ > QJ_Figure::maxSize || height_ > QJ_Figure::maxSize) {
        return "the size " + std::to_string(width_) + " x " + std::to_string(height_) + " is outside 1 to " +
               std::to_string(QJ_Figure::maxSize);
    }
    // Dividing avoids the overflow that rows_ * columns_ could cause, and testing columns_ < 1
    // first rules out a division by zero. Were the limit 100, 30 columns would allow 100 / 30 = 3
    // rows.
    if (rows_ < 1 || columns_ < 1 || rows_ > maxCells / columns_) {
        return "a grid of " + std::to_string(rows_) + " x " + std::to_string(columns_) + " cells: it takes 1 to " +
               std::to_string(maxCells) + " cells";
    }
    if (const auto problem = CheckSizes(rowHeights_, rows_, "rows")) {
        return problem;
    }
    if (const auto problem = CheckSizes(columnWidths_, columns_, "columns")) {
        return problem;
    }
    // One entry per cell, holding the index of the panel that covers it, or -1 while it is free.
    std::vector<int> owner(static_cast<std::size_t>(rows_ * columns_), -1);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const QJ_GridPanel &panel = panels_[i];
        const std::string name = "panel " + std::to_string(i + 1);
        // This must pass before the loops below index owner. Spans are compared with the room
        // left, since row + rowSpan could overflow: with 3 rows, a panel at row 2 may span only 1.
        if (panel.row < 0 || panel.column < 0 || panel.rowSpan < 1 || panel.columnSpan < 1 || panel.row >= rows_ ||
            panel.column >= columns_ || panel.rowSpan > rows_ - panel.row ||
            panel.columnSpan > columns_ - panel.column) {
            return name + " lies beyond the grid's " + std::to_string(rows_) + " x " + std::to_string(columns_) +
                   " cells";
        }
        for (int r = panel.row; r < panel.row + panel.rowSpan; ++r) {
            for (int c = panel.column; c < panel.column + panel.columnSpan; ++c) {
                // Cells are stored row by row: with 3 columns, row 1, column 2 is entry 5.
                int &cell = owner[static_cast<std::size_t>(r * columns_ + c)];
                if (cell >= 0) {
                    return name + " covers a cell of panel " + std::to_string(cell + 1);
                }
                cell = static_cast<int>(i);
            }
        }
        // The panel's real size follows from the grid's layout, which is not known here, so 1 x 1
        // stands in for it while the rest of the figure is checked.
        if (const auto problem = panel.figure.Check(1, 1)) {
            return name + ": " + *problem;
        }
    }
    return std::nullopt;
}
