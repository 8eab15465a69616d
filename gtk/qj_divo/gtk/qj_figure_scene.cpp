// The figure scene: the figure's furniture with the visible part of each series, drawn through the
// figure files library on the widget's cairo context.
#include "qj_divo/gtk/qj_figure_scene.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/figure/qj_figure_files.h"

namespace {

// Reducing pays once a series has a few points per pixel column.
constexpr std::size_t pointsPerColumnWorthCutting = 4;

// Equal neighbours pass, so {1, 2, 2} is accepted and {1, 3, 2} is refused at its last element; an
// empty vector is accepted. Finiteness is tested separately because every comparison with NaN is
// false, so NaN would otherwise count as in order.
bool SortedAndFinite(const std::vector<double> &xs)
{
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]) || (i > 0 && xs[i - 1] > xs[i])) {
            return false;
        }
    }
    return true;
}

QJ_ViewRange RangeOf(const QJ_AxisLayout &axis)
{
    return {axis.ticks.viewMin, axis.ticks.viewMax};
}

QJ_SceneFrame FrameOf(const QJ_DrawResult &drawn)
{
    QJ_SceneFrame frame;
    frame.ok = drawn.ok;
    frame.error = drawn.error;
    const QJ_AxisLayout &bottom = drawn.layout.Axis(QJ_AxisSide::Bottom);
    const QJ_AxisLayout &left = drawn.layout.Axis(QJ_AxisSide::Left);
    // The left axis runs upwards: its start (viewMin) is the lower pixel row.
    frame.plot = {static_cast<double>(bottom.startPixel), static_cast<double>(left.endPixel),
                  static_cast<double>(bottom.endPixel), static_cast<double>(left.startPixel)};
    frame.shown = {RangeOf(bottom), RangeOf(left)};
    return frame;
}

}  // namespace

// Decides once, for each series, whether its points may be cut to the view: it must be drawn point
// by point, lie on the bottom and left axes, have x and y of equal length and ascending finite x,
// and the bottom axis must not show categories.
QJ_FigureScene::QJ_FigureScene(QJ_Figure figure) : figure_(std::move(figure))
{
    for (const QJ_Series &series : figure_.Series()) {
        const bool pointwise = series.kind == QJ_SeriesKind::Line || series.kind == QJ_SeriesKind::Points ||
                               series.kind == QJ_SeriesKind::LinePoints;
        const bool mainAxes = series.style.xAxis == QJ_AxisSide::Bottom && series.style.yAxis == QJ_AxisSide::Left;
        const bool sortable = figure_.Scale(QJ_AxisSide::Bottom) != QJ_ScaleKind::Category;
        // One entry per series, in the order of figure_.Series(): CutsSeries and FrameFigure look
        // both up by the same index.
        cuttable_.push_back(pointwise && mainAxes && sortable && series.x.size() == series.y.size() &&
                            SortedAndFinite(series.x));
    }
    // Only the series need cutting: the furniture copy leaves them out.
    QJ_Figure furniture = figure_;
    furniture.ClearSeries();
    furniture_ = std::move(furniture);
}

// One long series is enough. At width 800 the limit is 3200 points: 3200 still draws the figure as
// it is, 3201 switches to a cut frame, in which FrameFigure then cuts the shorter cuttable series
// too.
bool QJ_FigureScene::CutsSeries(int width) const
{
    const auto &series = figure_.Series();
    for (std::size_t s = 0; s < series.size(); ++s) {
        if (cuttable_[s] && series[s].x.size() > pointsPerColumnWorthCutting * static_cast<std::size_t>(width)) {
            return true;
        }
    }
    return false;
}

// The ranges come from a layout of the full figure, since the cut copy lacks the points that
// determine them. They are kept until width or height changes, so repeated frames of one size skip
// the layout. A new measurement also leaves figure_ with this size and without a view on either
// axis.
QJ_ViewBox QJ_FigureScene::WholeView(cairo_t *context, int width, int height) const
{
    if (width != wholeWidth_ || height != wholeHeight_) {
        figure_.SetSize(width, height).ClearView(QJ_AxisSide::Bottom).ClearView(QJ_AxisSide::Left);
        QJ_CairoDevice measuring(context);
        const QJ_FigureLayout layout = figure_.Layout(measuring);
        wholeView_ = {RangeOf(layout.Axis(QJ_AxisSide::Bottom)), RangeOf(layout.Axis(QJ_AxisSide::Left))};
        wholeWidth_ = width;
        wholeHeight_ = height;
    }
    return wholeView_;
}

// Builds a frame from the furniture plus the series in their original order. The view is set
// explicitly, so that the axes do not depend on the points left after cutting.
QJ_Figure QJ_FigureScene::FrameFigure(int width, const QJ_ViewBox &view) const
{
    QJ_Figure frame = furniture_;
    frame.SetView(QJ_AxisSide::Bottom, view.x.min, view.x.max).SetView(QJ_AxisSide::Left, view.y.min, view.y.max);
    const auto &series = figure_.Series();
    for (std::size_t s = 0; s < series.size(); ++s) {
        const QJ_Series &one = series[s];
        if (!cuttable_[s]) {
            frame.AddSeries(one.name, one.x, one.y, one.kind, one.style);
            continue;
        }
        // The range is half-open: first 10 and last 250 copy the 240 points 10 to 249.
        const QJ_IndexRange range = QJ_VisibleIndices(one.x, view.x.min, view.x.max);
        const auto first = static_cast<std::ptrdiff_t>(range.first);
        const auto last = static_cast<std::ptrdiff_t>(range.last);
        // Only plain lines are reduced, as markers need their own points. QJ_ReduceLine is given
        // the view's bounds and a column count but no scale, so a logarithmic x axis gets the
        // visible points unreduced.
        if (one.kind != QJ_SeriesKind::Line || figure_.Scale(QJ_AxisSide::Bottom) == QJ_ScaleKind::Log10) {
            frame.AddSeries(one.name, {one.x.begin() + first, one.x.begin() + last},
                            {one.y.begin() + first, one.y.begin() + last}, one.kind, one.style);
            continue;
        }
        // The spans look into the figure's own vectors without copying. The output goes to
        // reduced_, a buffer shared by all reduced series and refilled for each.
        const std::span<const double> xs(one.x.data() + first, range.last - range.first);
        const std::span<const double> ys(one.y.data() + first, range.last - range.first);
        // One column per pixel of the whole width: at least as fine as the plot area's columns.
        QJ_ReduceLine(xs, ys, view.x.min, view.x.max, width, reduced_);
        frame.AddSeries(one.name, reduced_.x, reduced_.y, one.kind, one.style);
    }
    return frame;
}

// Without a series worth cutting, the full figure is drawn directly; otherwise a temporary figure
// is built for this frame. A null view means the whole view in both cases.
QJ_SceneFrame QJ_FigureScene::Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const
{
    if (!CutsSeries(width)) {
        figure_.SetSize(width, height);
        if (view != nullptr) {
            figure_.SetView(QJ_AxisSide::Bottom, view->x.min, view->x.max)
                .SetView(QJ_AxisSide::Left, view->y.min, view->y.max);
        } else {
            // figure_ keeps its view between frames, so one set by an earlier call must be cleared
            // here.
            figure_.ClearView(QJ_AxisSide::Bottom).ClearView(QJ_AxisSide::Left);
        }
        return FrameOf(QJ_DrawFigure(figure_, context, width, height));
    }
    const QJ_ViewBox shown = view != nullptr ? *view : WholeView(context, width, height);
    QJ_Figure frame = FrameFigure(width, shown);
    frame.SetSize(width, height);
    return FrameOf(QJ_DrawFigure(frame, context, width, height));
}
