// A figure as the scene of an interactive view: drawn for the view's ranges at the widget's size,
// its axes chosen anew for the visible ranges at every frame. Only what is in view costs work: a
// line or point series whose x values are sorted is cut to the visible points by binary search, and
// a line with more points than its pixel columns can show is reduced to what they show
// (QJ_ReduceLine) before the figure draws it.
//
// Hidden series stay in the legend: each frame's figure holds them as empty series of the same
// name in hiddenSeriesColor, so the entry keeps its place with a grey swatch and the axes fit the
// shown series alone.
//
// The legend keeps its corner while the view moves: a Best (or Auto) legend takes the place the
// figure chooses on the whole data, and later views keep that place until it has covered a data
// point of the frame (a point of a line, marker or bar top inside the legend box) in
// legendCoveredFramesToMove consecutive frames; the next frame chooses anew for its view and
// keeps that choice.
#pragma once

#include <optional>
#include <vector>

#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/view/qj_view_scene.h"

class QJ_FigureScene : public QJ_ViewScene {
public:
    static constexpr int legendCoveredFramesToMove = 3;
    static constexpr QJ_Color hiddenSeriesColor = QJ_Color::Rgb(170, 170, 170);

    explicit QJ_FigureScene(QJ_Figure figure);

    QJ_ScaleKind XKind() const override { return figure_.Scale(QJ_AxisSide::Bottom); }
    QJ_ScaleKind YKind() const override { return figure_.Scale(QJ_AxisSide::Left); }
    bool XReversed() const override { return figure_.Reversed(QJ_AxisSide::Bottom); }
    bool YReversed() const override { return figure_.Reversed(QJ_AxisSide::Left); }
    std::vector<std::string> Categories() const override { return figure_.Categories(QJ_AxisSide::Bottom); }
    // Draws the figure at width x height. With a view, the bottom and left axes show its ranges;
    // without, the figure's own ranges for all its data.
    QJ_SceneFrame Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const override;

    // Picking in the last frame drawn: the layout it answered is kept, so a hover costs the
    // figure's binary search (QJ_Figure::Nearest), never a layout.
    std::optional<QJ_ScenePoint> PointNear(double px, double py, double radius) const override;
    std::optional<int> LegendEntryAt(double px, double py) const override;
    bool ToggleSeries(int series) override;
    bool SeriesHidden(int series) const override;

    // The figure as the frames draw it: the hidden series emptied.
    const QJ_Figure &Figure() const { return figure_; }
    // The layout of the last frame drawn (empty before the first); its legend place says where
    // the legend went.
    const QJ_FigureLayout &LastLayout() const { return layout_; }

private:
    // The legend place for a frame of view (the whole data when null).
    QJ_LegendPlace LegendFor(const QJ_ViewBox *view) const;
    // Keeps what a frame drew for picking, and follows how long the kept legend place covers data.
    void Remember(const QJ_Figure &frame, const QJ_DrawResult &drawn, bool zoomed) const;
    // The figure drawn whole when no series is worth cutting; otherwise frames are made from the
    // figure's furniture (everything but the series) and the series' visible parts.
    bool CutsSeries(int width) const;
    // The frame for a view, or for the whole data when view is null, its lines reduced to columns
    // pixel columns across xs. The whole data's frame keeps every cut series' first and last point
    // and the extremes of every column, so the figure chooses the same ranges as for all the data.
    QJ_Figure FrameFigure(const QJ_ViewBox *view, QJ_ViewRange xs, int columns, QJ_LegendPlace legend) const;
    // The frame for a view (the whole data when null) with its lines reduced on the plot area's
    // own pixel columns: laid out once with a first reduction to find where they lie.
    QJ_Figure AlignedFrame(cairo_t *context, int width, int height, const QJ_ViewBox *view,
                           QJ_LegendPlace legend) const;

    // The figure as given, and the figure drawn (its hidden series emptied).
    QJ_Figure original_;
    mutable QJ_Figure figure_;
    std::vector<bool> hidden_;
    QJ_LegendPlace toldLegend_;
    mutable std::optional<QJ_LegendPlace> keptLegend_;
    mutable int coveredFrames_ = 0;
    mutable QJ_FigureLayout layout_;
    mutable bool drawn_ = false;
    QJ_Figure furniture_;
    std::vector<bool> cuttable_;
    mutable QJ_ReducedLine reduced_;
    // The frame of the whole data for the size it was made for (0: none yet).
    mutable QJ_Figure wholeFrame_;
    mutable int wholeFrameWidth_ = 0;
    mutable int wholeFrameHeight_ = 0;
};
