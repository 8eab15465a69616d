// A figure as the scene of an interactive view: drawn for the view's ranges at the widget's size,
// its axes chosen anew for the visible ranges at every frame. Only what is in view costs work: a
// line or point series whose x values are sorted is cut to the visible points by binary search, and
// a line with more points than its pixel columns can show is reduced to what they show
// (QJ_ReduceLine) before the figure draws it.
#pragma once

#include <vector>

#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/view/qj_view_scene.h"

class QJ_FigureScene : public QJ_ViewScene {
public:
    explicit QJ_FigureScene(QJ_Figure figure);

    QJ_ScaleKind XKind() const override { return figure_.Scale(QJ_AxisSide::Bottom); }
    QJ_ScaleKind YKind() const override { return figure_.Scale(QJ_AxisSide::Left); }
    bool XReversed() const override { return figure_.Reversed(QJ_AxisSide::Bottom); }
    bool YReversed() const override { return figure_.Reversed(QJ_AxisSide::Left); }
    std::vector<std::string> Categories() const override { return figure_.Categories(QJ_AxisSide::Bottom); }
    // Draws the figure at width x height. With a view, the bottom and left axes show its ranges;
    // without, the figure's own ranges for all its data.
    QJ_SceneFrame Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const override;

    const QJ_Figure &Figure() const { return figure_; }

private:
    // The figure drawn whole when no series is worth cutting; otherwise frames are made from the
    // figure's furniture (everything but the series) and the series' visible parts.
    bool CutsSeries(int width) const;
    // The frame for a view, or for the whole data when view is null, its lines reduced to columns
    // pixel columns across xs. The whole data's frame keeps every cut series' first and last point
    // and the extremes of every column, so the figure chooses the same ranges as for all the data.
    QJ_Figure FrameFigure(const QJ_ViewBox *view, QJ_ViewRange xs, int columns) const;
    // The frame for a view (the whole data when null) with its lines reduced on the plot area's
    // own pixel columns: laid out once with a first reduction to find where they lie.
    QJ_Figure AlignedFrame(cairo_t *context, int width, int height, const QJ_ViewBox *view) const;

    mutable QJ_Figure figure_;
    QJ_Figure furniture_;
    std::vector<bool> cuttable_;
    mutable QJ_ReducedLine reduced_;
    // The frame of the whole data for the size it was made for (0: none yet).
    mutable QJ_Figure wholeFrame_;
    mutable int wholeFrameWidth_ = 0;
    mutable int wholeFrameHeight_ = 0;
};
