// The figure's data as the axes see it: the value each scale maps, the extent of the data on each
// side, and the pixel mapping of an axis.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/figure/figure_statistics_layout.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace qj_figure {

constexpr int SideIndex(QJ_AxisSide side)
{
    return static_cast<int>(side);
}
constexpr bool IsHorizontal(QJ_AxisSide side)
{
    return side == QJ_AxisSide::Bottom || side == QJ_AxisSide::Top;
}
// The other side of the same direction: bottom and top, left and right.
constexpr QJ_AxisSide Opposite(QJ_AxisSide side)
{
    switch (side) {
        case QJ_AxisSide::Bottom:
            return QJ_AxisSide::Top;
        case QJ_AxisSide::Top:
            return QJ_AxisSide::Bottom;
        case QJ_AxisSide::Left:
            return QJ_AxisSide::Right;
        case QJ_AxisSide::Right:
            break;
    }
    return QJ_AxisSide::Left;
}
// The side's name in texts: "bottom", "left", "top", "right".
constexpr const char *SideName(QJ_AxisSide side)
{
    constexpr const char *names[] = {"bottom", "left", "top", "right"};
    return names[SideIndex(side)];
}
inline constexpr std::array<QJ_AxisSide, 4> kSides = {QJ_AxisSide::Bottom, QJ_AxisSide::Left, QJ_AxisSide::Top,
                                                      QJ_AxisSide::Right};

// The value a scale places linearly: log10 of the value on Log10 axes (NaN for values <= 0), the
// value itself otherwise (NaN and infinities stay as they are).
inline double Mapped(QJ_ScaleKind kind, double value)
{
    return QJ_Scale::LinearOf(kind, value);
}

// The inverse of Mapped.
inline double Unmapped(QJ_ScaleKind kind, double mapped)
{
    return QJ_Scale::FromLinearOf(kind, mapped);
}

// The smallest and largest finite values seen.
struct Extent {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    void Add(double value)
    {
        if (std::isfinite(value)) {
            min = std::min(min, value);
            max = std::max(max, value);
        }
    }
    bool Empty() const { return !(min <= max); }
};

// How the bar series against one x axis share the categories, found once per drawing (finding the
// slot and the stacks reads every value): the grouped series in order, then one stack when there
// are stacked series, the slot each category or x value has, and where each stacked bar starts.
struct BarLayout {
    std::vector<int> grouped;  // series indices
    std::vector<int> stacked;
    double slot = 1;  // in mapped x units
    // Per stacked series (in the order of stacked), the value each of its bars rises from: the sum
    // of the earlier parts of its sign at its x value; NaN for a bar without a place (x or y not
    // finite).
    std::vector<std::vector<double>> bases;

    int Members() const { return static_cast<int>(grouped.size()) + (stacked.empty() ? 0 : 1); }
    // The bases of a stacked series, or null for a series that does not stack.
    const std::vector<double> *BasesOf(int index) const;
};

// The bar series whose categories lie on categorySide (CategorySide).
BarLayout LayBars(const QJ_Figure &figure, QJ_AxisSide categorySide);

// Series stacked on each other value by value, as stacked bars are: positive values upwards from
// zero, negative ones downwards, in series order.
struct StackLayout {
    std::vector<int> series;
    // Per series (in the order of series), the value each of its values rises from; NaN for a
    // value without a place (x or y not finite).
    std::vector<std::vector<double>> bases;
    // The bases of a series of the stack, or null.
    const std::vector<double> *BasesOf(int index) const;
};
// Where each value of the series starts: the running total of its sign at its x value.
std::vector<std::vector<double>> StackBases(const QJ_Figure &figure, const std::vector<int> &stacked);

// The layouts of one drawing: the bars, the stacked areas, the histograms and the box plots
// against the bottom and the top axis, and why a histogram or box plot cannot be drawn.
struct SeriesLayouts {
    // By the side of their categories (SideIndex): vertical bars on the bottom and top axes,
    // horizontal ones on the left and right axes.
    std::array<BarLayout, 4> bars;
    std::array<StackLayout, 2> areas;
    std::array<HistogramLayout, 2> histograms;
    std::array<BoxLayout, 2> boxes;
    std::string error;
    const HistogramLayout &Histograms(QJ_AxisSide xSide) const
    {
        return histograms[xSide == QJ_AxisSide::Bottom ? 0 : 1];
    }
    const BoxLayout &Boxes(QJ_AxisSide xSide) const { return boxes[xSide == QJ_AxisSide::Bottom ? 0 : 1]; }
    const BarLayout &Bars(QJ_AxisSide categorySide) const { return bars[SideIndex(categorySide)]; }
    const StackLayout &AreaStack(QJ_AxisSide xSide) const { return areas[xSide == QJ_AxisSide::Bottom ? 0 : 1]; }
};
SeriesLayouts LaySeries(const QJ_Figure &figure);

// Adds the extents of the points of a series whose values can both be shown to its sides; with
// withY false only its x extent.
void AddPointExtents(const QJ_Figure &figure, const QJ_Series &series, bool withY, std::array<Extent, 4> &extents);

// Adds the series' baseline (where areas and stems start) to its y side, where the axis shows it.
void AddBaselineExtent(const QJ_Figure &figure, const QJ_Series &series, std::array<Extent, 4> &extents);

// The extent of the data on each side in data units, from the series plotted against it (each
// series' part adds its own), and on a numeric x axis half a slot on either side of the bars.
std::array<Extent, 4> DataExtents(const QJ_Figure &figure, const SeriesLayouts &layouts);

// Where the values of one axis fall, in the formulas of QJ_ChartMapping: the view's mapped ends
// t0 and t1 over the plot's columns (left to right) or rows (bottom to top), as a linear scale over
// the mapped values (line). The formulas run in chart units, the mapped value divided by unit: 1,
// or 2 for a view wider than the largest double (from -1e308 to 1e308), whose width and offsets are
// finite only in halves. Halving is exact, so both give the same pixels where both are finite.
struct AxisMap {
    QJ_Scale line = QJ_Scale(QJ_ScaleKind::Linear, 0, 1, {0, 0, QJ_PixelDirection::LeftToRight});
    // As line has them, for the chart's formulas.
    bool vertical = false;
    double t0 = 0;
    double t1 = 1;
    double unit = 1;

    AxisMap() = default;
    AxisMap(bool isVertical, double mappedMin, double mappedMax, const QJ_Rect &plot);
    // The pixels an axis spans along plot: its columns, or its rows for a vertical axis.
    static QJ_PixelSpan SpanAlong(bool isVertical, const QJ_Rect &plot);
    bool Usable() const { return line.Usable(); }
    // A mapped value in chart units, as the chart is handed it along with ChartUnits(t0) and
    // ChartUnits(t1).
    double ChartUnits(double mapped) const { return mapped / unit; }
    // Pixels per mapped unit.
    double PixelsPerUnit() const { return line.PixelsPerUnit(); }
    // The pixel of a mapped value as a fraction: the edge of the pixel the chart draws it in.
    double Exact(double mapped) const { return line.ExactPixelOfLinear(mapped); }
    // The pixel the chart draws a mapped value in.
    int Pixel(double mapped) const { return line.PixelOfLinear(mapped); }
    // The mapped value at a pixel position.
    double MappedAt(double pixel) const { return line.LinearAtPixel(pixel); }
};

// The chart's mapping of values in chart units (ChartUnits) onto the plot's columns and rows: how
// the chart draws a series, and so the columns its line is reduced on.
QJ_ChartMapping ChartMappingOf(const QJ_Rect &plot, const AxisMap &x, const AxisMap &y);

}  // namespace qj_figure
