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

bool InsideCorner(QJ_LegendPlace place)
{
    return place == QJ_LegendPlace::UpperRight || place == QJ_LegendPlace::UpperLeft ||
           place == QJ_LegendPlace::LowerLeft || place == QJ_LegendPlace::LowerRight;
}

bool Inside(const QJ_Rect &box, double x, double y)
{
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// Whether a point of the frame's series lies inside the legend box of its layout.
bool LegendCoversData(const QJ_Figure &frame, const QJ_FigureLayout &layout)
{
    for (const QJ_Series &series : frame.Series()) {
        const std::size_t count = std::min(series.x.size(), series.y.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (Inside(layout.legend, layout.PixelOf(series.style.xAxis, series.x[i]),
                       layout.PixelOf(series.style.yAxis, series.y[i]))) {
                return true;
            }
        }
    }
    return false;
}

// The series as a hidden one: no data, the same name and kind, in grey.
QJ_Series Hidden(QJ_Series series)
{
    series.x = {};
    series.y = {};
    series.y2 = {};
    series.errors = {};
    series.style.color = QJ_FigureScene::hiddenSeriesColor;
    return series;
}

}  // namespace

QJ_FigureScene::QJ_FigureScene(QJ_Figure figure)
    : original_(figure),
      figure_(std::move(figure)),
      hidden_(figure_.Series().size(), false),
      toldLegend_(figure_.Legend())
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

QJ_Figure QJ_FigureScene::FrameFigure(const QJ_ViewBox *view, QJ_ViewRange xs, int columns, QJ_LegendPlace legend) const
{
    QJ_Figure frame = furniture_;
    frame.SetLegend(legend);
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

QJ_Figure QJ_FigureScene::AlignedFrame(cairo_t *context, int width, int height, const QJ_ViewBox *view,
                                       QJ_LegendPlace legend) const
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
    QJ_Figure first = FrameFigure(view, span, width, legend);
    first.SetSize(width, height);
    QJ_CairoDevice measuring(context);
    const QJ_FigureLayout layout = first.Layout(measuring);
    const QJ_AxisLayout &bottom = layout.Axis(QJ_AxisSide::Bottom);
    const QJ_AxisLayout &left = layout.Axis(QJ_AxisSide::Left);
    // The chart maps the view across the plot's width: its columns, exactly (the pixel of the
    // view's end may round to the column before).
    const int columns = layout.plot.Width();
    if (columns <= 0) {
        return first;
    }
    // The view the layout chose, fixed, with every line reduced on exactly its pixel columns.
    const QJ_ViewBox shown = {RangeOf(bottom), RangeOf(left)};
    QJ_Figure aligned = FrameFigure(&shown, shown.x, columns, legend);
    aligned.SetSize(width, height);
    return aligned;
}

QJ_LegendPlace QJ_FigureScene::LegendFor(const QJ_ViewBox *view) const
{
    if (view == nullptr || !keptLegend_ || coveredFrames_ >= legendCoveredFramesToMove) {
        return toldLegend_;
    }
    return *keptLegend_;
}

void QJ_FigureScene::Remember(const QJ_Figure &frame, const QJ_DrawResult &drawn, bool zoomed) const
{
    layout_ = drawn.layout;
    drawn_ = drawn.ok;
    if (!drawn.ok || (toldLegend_ != QJ_LegendPlace::Best && toldLegend_ != QJ_LegendPlace::Auto)) {
        return;
    }
    // The home view, and a frame that chose anew, give the place to keep.
    if (!zoomed || !keptLegend_ || coveredFrames_ >= legendCoveredFramesToMove) {
        keptLegend_ = drawn.layout.legendPlace;
        coveredFrames_ = 0;
        return;
    }
    const bool covers = InsideCorner(drawn.layout.legendPlace) && LegendCoversData(frame, drawn.layout);
    coveredFrames_ = covers ? coveredFrames_ + 1 : 0;
}

QJ_SceneFrame QJ_FigureScene::Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const
{
    const QJ_LegendPlace legend = LegendFor(view);
    if (!CutsSeries(width)) {
        figure_.SetSize(width, height).SetLegend(legend);
        if (view != nullptr) {
            figure_.SetView(QJ_AxisSide::Bottom, view->x.min, view->x.max)
                .SetView(QJ_AxisSide::Left, view->y.min, view->y.max);
        } else {
            figure_.ClearView(QJ_AxisSide::Bottom).ClearView(QJ_AxisSide::Left);
        }
        const QJ_DrawResult drawn = QJ_DrawFigure(figure_, context, width, height);
        Remember(figure_, drawn, view != nullptr);
        return FrameOf(drawn);
    }
    if (view != nullptr) {
        const QJ_Figure frame = AlignedFrame(context, width, height, view, legend);
        const QJ_DrawResult drawn = QJ_DrawFigure(frame, context, width, height);
        Remember(frame, drawn, true);
        return FrameOf(drawn);
    }
    // The whole data is shown first and after every reset: its frame is kept for its size.
    if (wholeFrameWidth_ != width || wholeFrameHeight_ != height) {
        wholeFrame_ = AlignedFrame(context, width, height, nullptr, legend);
        wholeFrameWidth_ = width;
        wholeFrameHeight_ = height;
    }
    const QJ_DrawResult drawn = QJ_DrawFigure(wholeFrame_, context, width, height);
    Remember(wholeFrame_, drawn, false);
    return FrameOf(drawn);
}

std::optional<QJ_ScenePoint> QJ_FigureScene::PointNear(double px, double py, double radius) const
{
    if (!drawn_) {
        return std::nullopt;
    }
    // The drawn figure holds every series whole (hidden ones empty): its indices are the data's.
    const std::optional<QJ_NearestPoint> nearest = figure_.Nearest(layout_, px, py, radius);
    if (!nearest) {
        return std::nullopt;
    }
    const QJ_Series &series = figure_.Series()[static_cast<std::size_t>(nearest->series)];
    return QJ_ScenePoint{nearest->series,
                         nearest->index,
                         series.name,
                         nearest->x,
                         nearest->y,
                         layout_.PixelOf(series.style.xAxis, nearest->x),
                         layout_.PixelOf(series.style.yAxis, nearest->y)};
}

std::optional<int> QJ_FigureScene::LegendEntryAt(double px, double py) const
{
    if (!drawn_ || layout_.legendPlace == QJ_LegendPlace::None || !Inside(layout_.legend, px, py)) {
        return std::nullopt;
    }
    // Entries follow the named series in order; an entry spans its row, from its swatch (left of
    // its text) to the end of its text.
    std::vector<int> named;
    for (int s = 0; s < static_cast<int>(figure_.Series().size()); ++s) {
        if (!figure_.Series()[static_cast<std::size_t>(s)].name.empty()) {
            named.push_back(s);
        }
    }
    // On a text, its entry; before one (over its swatch), the entry whose text begins next.
    std::optional<int> hit;
    double hitGap = 0;
    std::size_t entry = 0;
    for (const QJ_TextBox &text : layout_.texts) {
        if (text.role != QJ_TextRole::LegendEntry) {
            continue;
        }
        const QJ_Rect &box = text.box;
        const double slack = box.Height();
        const bool row = py >= box.top - slack / 2 && py < box.bottom + slack / 2;
        const double gap = std::max(0.0, box.left - px);
        if (row && entry < named.size() && px < box.right && gap <= 2 * slack && (!hit || gap < hitGap)) {
            hit = named[entry];
            hitGap = gap;
        }
        ++entry;
    }
    return hit;
}

bool QJ_FigureScene::ToggleSeries(int series)
{
    if (series < 0 || static_cast<std::size_t>(series) >= hidden_.size()) {
        return false;
    }
    hidden_[static_cast<std::size_t>(series)] = !hidden_[static_cast<std::size_t>(series)];
    QJ_Figure drawn = furniture_;
    for (std::size_t s = 0; s < hidden_.size(); ++s) {
        drawn.AddSeries(hidden_[s] ? Hidden(original_.Series()[s]) : original_.Series()[s]);
    }
    figure_ = std::move(drawn);
    wholeFrameWidth_ = 0;
    wholeFrameHeight_ = 0;
    return true;
}

bool QJ_FigureScene::SeriesHidden(int series) const
{
    return series >= 0 && static_cast<std::size_t>(series) < hidden_.size() &&
           hidden_[static_cast<std::size_t>(series)];
}
