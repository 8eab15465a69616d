// A figure as the scene of an interactive view: drawn for the view's ranges at the widget's size,
// its axes chosen anew for the visible ranges at every frame. Only what is in view costs work: a
// line or point series whose x values are sorted is cut to the visible points by binary search, and
// a line with more points than its pixel columns can show is reduced to what they show
// (QJ_ReduceLine) before the figure draws it.
#pragma once

#include <vector>

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/gtk/qj_line_reduction.h"
#include "qj_divo/gtk/qj_view_scene.h"

class QJ_FigureScene : public QJ_ViewScene {
public:
    explicit QJ_FigureScene(QJ_Figure figure);

    QJ_ScaleKind XKind() const override { return figure_.Scale(QJ_AxisSide::Bottom); }
    QJ_ScaleKind YKind() const override { return figure_.Scale(QJ_AxisSide::Left); }
    std::vector<std::string> Categories() const override { return figure_.Categories(QJ_AxisSide::Bottom); }
    // Draws the figure at width x height. With a view, the bottom and left axes show its ranges;
    // without, the figure's own ranges for all its data.
    QJ_SceneFrame Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const override;

    const QJ_Figure &Figure() const { return figure_; }

private:
    // The figure drawn whole when no series is worth cutting; otherwise frames are made from the
    // figure's furniture (everything but the series) and the series' visible parts.
    bool CutsSeries(int width) const;
    QJ_Figure FrameFigure(int width, const QJ_ViewBox &view) const;
    // The ranges the figure shows for all its data at a size, measured once per size.
    QJ_ViewBox WholeView(cairo_t *context, int width, int height) const;

    mutable QJ_Figure figure_;
    QJ_Figure furniture_;
    std::vector<bool> cuttable_;
    mutable QJ_ReducedLine reduced_;
    mutable int wholeWidth_ = 0;
    mutable int wholeHeight_ = 0;
    mutable QJ_ViewBox wholeView_ = {};
};
