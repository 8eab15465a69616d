// The plan of one drawing of a figure: the layout with every placed text and its style, the axis
// mappings, the legend entries; made by the layout and read by the drawing steps.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/drawing/qj_gdi.h"
#include "qj_divo/figure/figure_data.h"
#include "qj_divo/figure/figure_pie_plan.h"
#include "qj_divo/figure/figure_text.h"
#include "qj_divo/figure/qj_figure.h"

namespace qj_figure {

// Sizes that follow the font size; the marker size is the theme's when it names one (above 0).
struct Metrics {
    explicit Metrics(int fontSize, int themeMarkerSize = 0);
    int pad;        // clear space along the output's edges
    int tick;       // major tick length
    int labelGap;   // between a tick and its label
    int titleGap;   // below the title block, between an axis' labels and its title
    int legendPad;  // inside the legend frame
    int swatch;     // width of a legend swatch
    int markerSize;
};

struct PlacedText {
    QJ_TextBox box;
    TextFont font;
    // The text's colour where its role's theme colour would not do (a value inside its bar).
    std::optional<QJ_Color> color = std::nullopt;
};

struct LegendEntry {
    int series = 0;
    QJ_Rect swatch = {};
    QJ_TextBox label = {};
};

// The arrow of an annotation: from its text's box to the data point.
struct ArrowPlan {
    QJ_Rect text = {};
    loc point = {};
};

struct AxisPlan {
    bool shown = false;
    bool mirrors = false;  // repeats the opposite axis, which has the series
    QJ_ScaleKind kind = QJ_ScaleKind::Linear;
    QJ_AxisTicks ticks = {};
    AxisMap map = {};
    bool reversed = false;  // high values at the left or bottom: map runs from viewMax to viewMin

    // The axis' scale: its kind and view over the pixels of map. A reversed axis runs from viewMax at the start of its
    // pixels to viewMin.
    QJ_Scale Scale() const
    {
        return reversed ? QJ_Scale(kind, ticks.viewMax, ticks.viewMin, map.line.Span())
                        : QJ_Scale(kind, ticks.viewMin, ticks.viewMax, map.line.Span());
    }
};

struct Plan {
    QJ_FigureLayout layout;
    std::array<AxisPlan, 4> axes;
    std::vector<PlacedText> texts;
    std::vector<LegendEntry> legend;
    std::vector<ArrowPlan> arrows;
    int markerSize = 0;
    // Whether the plot has its frame, axes, grid and zero lines (FigureHasAxes).
    bool hasAxes = true;
    // The figure's pie, when it has one and it can be laid out (PlacePie).
    std::optional<PiePlan> pie;
    // The bar layouts and stacks (LaySeries), shared by every attempt of the layout: they are
    // laid out once per drawing.
    std::shared_ptr<const SeriesLayouts> layouts;
    const AxisPlan &Axis(QJ_AxisSide side) const { return axes[SideIndex(side)]; }
    const BarLayout &Bars(QJ_AxisSide xSide) const { return layouts->Bars(xSide); }
    const StackLayout &AreaStack(QJ_AxisSide xSide) const { return layouts->AreaStack(xSide); }
};

// Lays the figure out on the drawing object's device; an error when an axis cannot be shown.
struct PlanResult {
    std::optional<Plan> plan;
    std::string error;
};
PlanResult MakePlan(const QJ_Figure &figure, Texts &texts, int width, int height);

// The drawing steps, in the order Draw calls them.
void DrawBackground(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);
void DrawGridAndZero(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);
void DrawSeries(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);
void DrawAxes(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi, const Metrics &metrics);
void DrawTexts(const QJ_Figure &figure, const Plan &plan, Texts &texts);
void DrawAnnotationArrows(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);
void DrawLegend(const QJ_Figure &figure, const Plan &plan, QJ_GDI &gdi);

// The marker code of a shape (MARKER_SQUARE ...).
int MarkerCode(QJ_MarkerShape shape);

}  // namespace qj_figure
