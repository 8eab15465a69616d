// The bars of a figure in pixels: where each bar of each series stands, computed by the figure so
// that groups and stacks are centred on their category.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// One bar: its series, its front face (columns left to right - 1, rows top to bottom - 1) and
// the depth of a 3-D bar (0 for a flat one).
struct BarRect {
    int series = 0;
    std::size_t point = 0;  // the index of the value it shows
    QJ_Rect face = {};
    int depth = 0;
};

// Where a bar comes in the drawing order: by its mapped x, then its member of the group (the stack
// after the grouped bars), then its order within the stack.
struct BarOrder {
    double x = 0;
    int member = 0;
    long long order = 0;
};

// The bars of the figure, in the order they are drawn: per category, grouped bars
// left to right, then the stack from its deepest negative part up to zero and from zero upwards,
// so that each box hides the faces of the one behind it. With leaveOutHidden, bars that the later
// bars of their place cover whole are left out (VisibleBars): the pixels are those of drawing every
// bar, but for the soft edges of hidden antialiased 3-D bars.
std::vector<BarRect> FigureBars(const QJ_Figure &figure, const Plan &plan, bool leaveOutHidden);

// Adds to counts[b] how many bars of the series, hidden ones included, overlap box b with their
// footprint (front face and depth), in one pass over its data that keeps no bar.
void AddBarsOverlapping(const QJ_Figure &figure, const Plan &plan, int series, const std::vector<QJ_Rect> &boxes,
                        std::vector<long long> &counts);

// The bar of a series nearest a pixel within radius: the index of its value and its distance (0
// inside the bar).
struct NearestBar {
    std::size_t point = 0;
    double distance = 0;
};
std::optional<NearestBar> NearestSeriesBar(const QJ_Figure &figure, const Plan &plan, int series, double px, double py,
                                           double radius);

// Hands each bar of the series to visit, in the order of its values (hidden ones too).
void ForEachBarOf(const QJ_Figure &figure, const Plan &plan, int series,
                  const std::function<void(const BarRect &)> &visit);

// The rows of a bar from value from to value to on the y axis (scale), within the plot area: false
// when it has none. On an axis without zero (Log10) a bar from a value it cannot show rises from
// the plot's bottom.
bool BarRows(const QJ_Scale &scale, const QJ_Rect &plot, double from, double to, int &top, int &bottom);

// Draws one bar: filled in its colour with an outline of a darker shade; a 3-D bar as a box whose
// top and side faces recede depth pixels up and to the right.
void DrawBar(QJ_GDI &gdi, const QJ_Rect &face, int depth, QJ_Color color);

}  // namespace qj_figure
