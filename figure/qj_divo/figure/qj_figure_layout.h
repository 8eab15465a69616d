// What laying out a figure decided: the plot area, every axis' view and ticks, where each text went
// and what was left out to make it fit; and the answer of drawing a figure.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/figure/qj_figure_types.h"
#include "qj_divo/scales/qj_scale.h"
#include "qj_divo/support/qj_outcome.h"

// The role of a text the figure draws.
enum class QJ_TextRole {
    Title,
    Subtitle,
    AxisTitle,
    TickLabel,
    OffsetLabel,
    LegendEntry,
    Annotation,
    ReferenceLabel,
    ColorBarLabel,
    ColorBarTitle,
    SliceLabel,
    ValueLabel
};

// One text as the figure places it: its box measured through the device (for vertical text the
// box of the turned text).
struct QJ_TextBox {
    QJ_TextRole role = QJ_TextRole::Title;
    std::string text = {};
    QJ_Rect box = {};
    bool vertical = false;
};

// One axis of the layout.
struct QJ_AxisLayout {
    bool shown = false;  // drawn with its ticks and labels
    QJ_ScaleKind kind = QJ_ScaleKind::Linear;
    QJ_AxisTicks ticks = {};  // view range and ticks, in data units
    // The pixels the view's ends map to: viewMin at startPixel, viewMax at endPixel (columns for
    // bottom and top axes, rows for left and right axes, so endPixel < startPixel there).
    int startPixel = 0;
    int endPixel = 0;
};

// The parts the layout left out because the output is too small for them, in the order they are
// given up: an inside legend, the subtitle, the axis titles, then the title and tick labels.
struct QJ_DroppedParts {
    bool legend = false;
    bool subtitle = false;
    bool axisTitles = false;
    bool title = false;
    bool tickLabels = false;
    friend bool operator==(const QJ_DroppedParts &, const QJ_DroppedParts &) = default;
};

struct QJ_FigureLayout {
    int width = 0;
    int height = 0;
    QJ_Rect plot = {};  // the plot area; never of negative size, always inside the output
    std::array<QJ_AxisLayout, 4> axes = {};
    // Where the legend went (None when there is none) and its box.
    QJ_LegendPlace legendPlace = QJ_LegendPlace::None;
    QJ_Rect legend = {};
    // Where the colour bar went (None when there is none), the box of its colours (lowest value
    // at the bottom, or at the left below the plot) and its scale's ticks.
    QJ_ColorBarPlace colorBarPlace = QJ_ColorBarPlace::None;
    QJ_Rect colorBar = {};
    QJ_AxisTicks colorBarTicks = {};
    std::vector<QJ_TextBox> texts = {};
    QJ_DroppedParts dropped = {};

    const QJ_AxisLayout &Axis(QJ_AxisSide side) const { return axes[static_cast<int>(side)]; }
    // The data value at a pixel column (bottom, top) or row (left, right) of the axis; NaN when the
    // axis has no usable view. Log10 axes answer 10 to the mapped power.
    double ValueAt(QJ_AxisSide side, double pixel) const;
    // The pixel of a data value along the axis, as a fraction of pixels; NaN for a value the axis
    // cannot show.
    double PixelOf(QJ_AxisSide side, double value) const;
};

// The answer of drawing or laying out a figure: ok, or why not; and the layout used.
struct QJ_DrawResult : QJ_Outcome {
    QJ_FigureLayout layout = {};
};
