// The figure scene: the figure's furniture with the visible part of each series, drawn through the
// figure files library on the widget's cairo context.
#include "qj_divo/view/qj_figure_scene.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "qj_divo/device/cairo_device.h"
#include "qj_divo/figure/qj_figure_files.h"
#include "qj_divo/scales/qj_scale_map.h"

namespace {

// Reducing pays once a series has a few points per pixel column.
constexpr std::size_t pointsPerColumnWorthCutting = 4;

bool SortedAndFinite(std::span<const double> xs)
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

QJ_FigureScene::QJ_FigureScene(QJ_Figure figure) : figure_(std::move(figure))
{
    const QJ_Scale bottom(figure_.Scale(QJ_AxisSide::Bottom));
    for (const QJ_Series &series : figure_.Series()) {
        const QJ_SeriesKindTraits traits = QJ_TraitsOf(series.kind);
        const bool pointwise = traits.pointwise;
        const bool mainAxes = series.style.xAxis == QJ_AxisSide::Bottom && series.style.yAxis == QJ_AxisSide::Left;
        const bool sortable = !bottom.IsCategory();
        cuttable_.push_back(pointwise && mainAxes && sortable && series.x.size() == series.y.size() &&
                            SortedAndFinite(series.x));
    }
    // Only the series need cutting: the furniture copy leaves them out.
    QJ_Figure furniture = figure_;
    furniture.ClearSeries();
    furniture_ = std::move(furniture);
}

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

QJ_Figure QJ_FigureScene::FrameFigure(const QJ_ViewBox *view, QJ_ViewRange xs, int columns) const
{
    QJ_Figure frame = furniture_;
    if (view != nullptr) {
        frame.SetView(QJ_AxisSide::Bottom, view->x.min, view->x.max)
            .SetView(QJ_AxisSide::Left, view->y.min, view->y.max);
    }
    const auto &series = figure_.Series();
    // Lines are reduced per column of an evenly mapped x axis.
    const bool reducible = QJ_Scale(figure_.Scale(QJ_AxisSide::Bottom)).MapsEvenly();
    for (std::size_t s = 0; s < series.size(); ++s) {
        const QJ_Series &one = series[s];
        if (!cuttable_[s] || one.x.empty()) {
            frame.AddSeries(one);
            continue;
        }
        const QJ_IndexRange range =
            view != nullptr ? QJ_VisibleIndices(one.x, view->x.min, view->x.max) : QJ_IndexRange{0, one.x.size()};
        const auto first = static_cast<std::ptrdiff_t>(range.first);
        const QJ_SeriesKindTraits traits = QJ_TraitsOf(one.kind);
        if (!traits.line || traits.markers || !reducible) {
            QJ_Series visible = one;
            visible.x = one.x.Slice(range.first, range.last);
            visible.y = one.y.Slice(range.first, range.last);
            frame.AddSeries(std::move(visible));
            continue;
        }
        QJ_ReduceLine({one.x.data() + first, range.last - range.first},
                      {one.y.data() + first, range.last - range.first}, QJ_ColumnMapping(xs.min, xs.max, columns),
                      reduced_);
        QJ_Series reduced = one;
        reduced.x = reduced_.x;
        reduced.y = reduced_.y;
        frame.AddSeries(std::move(reduced));
    }
    return frame;
}

QJ_Figure QJ_FigureScene::AlignedFrame(cairo_t *context, int width, int height, const QJ_ViewBox *view) const
{
    // The first reduction spans the data (or the view) on the whole width: fine enough to keep
    // the data's extent, so the layout finds the ranges and the plot area the frame will have.
    QJ_ViewRange span = view != nullptr ? view->x : QJ_ViewRange{};
    if (view == nullptr) {
        bool any = false;
        for (std::size_t s = 0; s < figure_.Series().size(); ++s) {
            const QJ_Series &one = figure_.Series()[s];
            if (cuttable_[s] && !one.x.empty()) {
                span = any ? QJ_ViewRange{std::min(span.min, one.x.front()), std::max(span.max, one.x.back())}
                           : QJ_ViewRange{one.x.front(), one.x.back()};
                any = true;
            }
        }
    }
    QJ_Figure first = FrameFigure(view, span, width);
    first.SetSize(width, height);
    QJ_CairoDevice measuring(context);
    const QJ_FigureLayout layout = first.Layout(measuring);
    const QJ_AxisLayout &bottom = layout.Axis(QJ_AxisSide::Bottom);
    const QJ_AxisLayout &left = layout.Axis(QJ_AxisSide::Left);
    const int columns = bottom.endPixel - bottom.startPixel;
    if (columns <= 0) {
        return first;
    }
    // The view the layout chose, fixed, with every line reduced on exactly its pixel columns.
    const QJ_ViewBox shown = {RangeOf(bottom), RangeOf(left)};
    QJ_Figure aligned = FrameFigure(&shown, shown.x, columns);
    aligned.SetSize(width, height);
    return aligned;
}

QJ_SceneFrame QJ_FigureScene::Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const
{
    if (!CutsSeries(width)) {
        figure_.SetSize(width, height);
        if (view != nullptr) {
            figure_.SetView(QJ_AxisSide::Bottom, view->x.min, view->x.max)
                .SetView(QJ_AxisSide::Left, view->y.min, view->y.max);
        } else {
            figure_.ClearView(QJ_AxisSide::Bottom).ClearView(QJ_AxisSide::Left);
        }
        return FrameOf(QJ_DrawFigure(figure_, context, width, height));
    }
    if (view != nullptr) {
        return FrameOf(QJ_DrawFigure(AlignedFrame(context, width, height, view), context, width, height));
    }
    // The whole data is shown first and after every reset: its frame is kept for its size.
    if (wholeFrameWidth_ != width || wholeFrameHeight_ != height) {
        wholeFrame_ = AlignedFrame(context, width, height, nullptr);
        wholeFrameWidth_ = width;
        wholeFrameHeight_ = height;
    }
    return FrameOf(QJ_DrawFigure(wholeFrame_, context, width, height));
}
