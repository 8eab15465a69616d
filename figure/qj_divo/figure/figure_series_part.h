// A series kind as one part behind one small interface: the extents of its data, how it draws
// itself on the plan's scales, its legend swatch, how much of a legend box it covers and which of
// its points lies nearest a pixel. The figure asks the part of each series' kind (PartOf) and knows
// no kind itself; a new kind is a part in a file of its own and an entry in the table of parts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/figure/figure_plan.h"

namespace qj_figure {

// One series of the figure on the plan's scales.
struct SeriesOnPlan {
    const QJ_Figure &figure;
    const Plan &plan;
    int index;

    const QJ_Series &Series() const { return figure.Series()[index]; }
    const AxisPlan &XAxis() const { return plan.Axis(Series().style.xAxis); }
    const AxisPlan &YAxis() const { return plan.Axis(Series().style.yAxis); }
};

// The point of a series nearest a pixel: its index and values, and its distance in pixels.
struct NearestPoint {
    std::size_t index = 0;
    double x = 0;
    double y = 0;
    double distance = 0;
};

class SeriesPart {
public:
    virtual ~SeriesPart() = default;

    // What the kind draws.
    virtual QJ_SeriesKindTraits Traits() const = 0;

    // The bars of a bar kind stand together with the other bar series of their x axis (placed once
    // per drawing in the plan's BarLayout): how they take part. Other kinds take no part.
    enum class BarRole { None, Grouped, Stacked };
    virtual BarRole Bars() const { return BarRole::None; }
    // Whether the bars lie horizontally: their categories (x values) on the series' y axis and
    // their values along its x axis.
    virtual bool Horizontal() const { return false; }
    // Whether the bars are boxes with a depth.
    virtual bool Boxes() const { return false; }
    // Whether the series stacks on the other stacking areas of its x axis (SeriesLayouts::areas).
    virtual bool StacksArea() const { return false; }

    // Adds the extents of the series' data, in data units, to the sides it is plotted against
    // (extents by side index). Stacked series read where they start from layouts.
    virtual void AddExtents(const QJ_Figure &figure, int index, const SeriesLayouts &layouts,
                            std::array<Extent, 4> &extents) const = 0;
    // What keeps the series from being drawn (its values or style), or nothing.
    virtual std::optional<std::string> Check(const QJ_Figure &figure, int index) const
    {
        static_cast<void>(figure);
        static_cast<void>(index);
        return std::nullopt;
    }
    // Draws what the series has beneath every line and marker (filled regions), before the bars.
    virtual void DrawUnder(const SeriesOnPlan &series, QJ_GDI &gdi) const
    {
        static_cast<void>(series);
        static_cast<void>(gdi);
    }
    // Draws the series' lines and markers, after the bars and every series' DrawUnder.
    virtual void Draw(const SeriesOnPlan &series, QJ_GDI &gdi) const = 0;
    // Draws the legend swatch of the series in box, as the series is drawn.
    virtual void DrawSwatch(const SeriesOnPlan &series, const QJ_Rect &box, QJ_GDI &gdi) const = 0;
    // Adds to covered[b] how much of the series box b covers (points, bars, line segments).
    virtual void AddCoverage(const SeriesOnPlan &series, const std::vector<QJ_Rect> &boxes,
                             std::vector<long long> &covered) const = 0;
    // The point of the series nearest the pixel (px, py) within radius pixels, if any.
    virtual std::optional<NearestPoint> Nearest(const SeriesOnPlan &series, double px, double py,
                                                double radius) const = 0;
};

// The part that draws a kind.
const SeriesPart &PartOf(QJ_SeriesKind kind);

// The side whose axis places a series' categories (its x values): its y axis for horizontal bars,
// else its x axis; and the side its values (y) are measured along.
QJ_AxisSide CategorySide(const QJ_Series &series);
QJ_AxisSide ValueSide(const QJ_Series &series);

// Whether the figure is drawn against axes: it has no series, or some series needs them.
bool FigureHasAxes(const QJ_Figure &figure);

// Whether the series has an entry in the legend: it has a name and is drawn against axes (a pie's
// slices are named by their own labels).
bool HasLegendEntry(const QJ_Series &series);

}  // namespace qj_figure
