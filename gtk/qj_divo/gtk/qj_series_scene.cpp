// Line series on the chart library's axes, drawn through the cairo device.
#include "qj_divo/gtk/qj_series_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/chart/qj_chart.h"
#include "qj_divo/device/cairo_device.h"

namespace {

// The constructor trims each series, notes whether its x is sorted and gathers the extent; Draw
// uses these for each frame. Draw sets the chart's clip, scale, axes and colours before it plots
// data. The device and the direct cairo calls share one context, so the device is flushed before
// the clip changes and resynchronized after it. Sorted series are cut to the view and reduced,
// others are plotted whole. reduced_ is scratch space that Draw changes although it is const, so a
// scene can run only one Draw at a time.
constexpr int marginLeft = 70;
constexpr int marginRight = 24;
constexpr int marginTop = 20;
constexpr int marginBottom = 40;
constexpr int black = 0;
constexpr int silver = 23;
constexpr int minorPerMajor = 2;
constexpr int tickSize = 5;
constexpr int dottedGrid = 2;

// The negated comparison also catches NaN. Without data lo is +inf and hi is -inf, which gives [0,
// 1]; a single value 5 gives [4, 6].
QJ_ViewRange Widened(double lo, double hi)
{
    if (!(lo <= hi)) {
        return {0, 1};
    }
    if (lo == hi) {
        return {lo - 1, hi + 1};
    }
    return {lo, hi};
}

// Equal neighbours pass. A NaN beside another point fails both orders, so such a series never
// reaches the binary search.
bool IsSorted(const std::vector<double> &xs, std::size_t count)
{
    for (std::size_t i = 1; i < count; ++i) {
        if (!(xs[i - 1] <= xs[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

QJ_SeriesScene::QJ_SeriesScene(std::vector<QJ_LineSeries> series) : series_(std::move(series))
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    double xLo = inf, xHi = -inf, yLo = inf, yHi = -inf;
    for (QJ_LineSeries &s : series_) {
        // Cutting both vectors to one length lets Draw use indices found in x on y as well.
        const std::size_t count = std::min(s.x.size(), s.y.size());
        s.x.resize(count);
        s.y.resize(count);
        sorted_.push_back(IsSorted(s.x, count));
        for (std::size_t i = 0; i < count; ++i) {
            // A point counts only when both coordinates are finite, so the x of a gap does not
            // widen the extent.
            if (std::isfinite(s.x[i]) && std::isfinite(s.y[i])) {
                xLo = std::min(xLo, s.x[i]);
                xHi = std::max(xHi, s.x[i]);
                yLo = std::min(yLo, s.y[i]);
                yHi = std::max(yHi, s.y[i]);
                hasData_ = true;
            }
        }
    }
    extent_ = {Widened(xLo, xHi), Widened(yLo, yHi)};
}

QJ_SceneFrame QJ_SeriesScene::Draw(cairo_t *context, int width, int height, const QJ_ViewBox *view) const
{
    cairo_save(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    cairo_restore(context);
    const int right = width - marginRight;
    const int bottom = height - marginBottom;
    // The smallest frame that passes is 96 x 62: 96 - 24 - 70 = 2 and 62 - 40 - 20 = 2. A smaller
    // one keeps the white background painted above.
    if (right - marginLeft < 2 || bottom - marginTop < 2) {
        return {false, "the window is too small for a chart", {}, {}};
    }

    QJ_CairoDevice device(context, QJ_Antialias::Default);
    QJ_GDI gdi(&device);
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(marginLeft, marginTop, right, bottom);
    const QJ_ViewBox shown = view != nullptr ? *view : extent_;
    chart.SetDivoScale(shown.x.min, shown.y.min, shown.x.max, shown.y.max);
    chart.SetAxe(AXIS_BOTTOM, minorPerMajor, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, minorPerMajor, 0, LABELS_NUMERIC);
    chart.DrawAxes(black, black, dottedGrid, silver, 1, tickSize, AXIS_BOTTOM | AXIS_LEFT, 0);
    device.Flush();

    std::vector<int> colors;
    for (const QJ_LineSeries &s : series_) {
        colors.push_back(s.paletteColor);
    }
    // The list follows the order of series_, since PlotData below is given the same index.
    QJ_List colorList(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 16);
    for (const int color : colors) {
        colorList.Add(color);
    }
    chart.SetColors(&colorList, nullptr, CONNECTOR_LINE, 0, nullptr, nullptr);

    // Exact clipping: nothing of a series reaches beyond the plot area's pixels.
    cairo_save(context);
    // The + 1 includes the last pixel: at width 800, right is 776 and columns 70 to 776 make 707.
    cairo_rectangle(context, marginLeft, marginTop, right - marginLeft + 1, bottom - marginTop + 1);
    cairo_clip(context);
    device.Resynchronize();
    // The ranges are read back from the chart, so the reduction and the reported frame use what it
    // holds.
    const QJ_ViewBox drawn = {{chart.xMin, chart.xMax}, {chart.yMin, chart.yMax}};
    for (std::size_t s = 0; s < series_.size(); ++s) {
        const QJ_LineSeries &series = series_[s];
        if (!sorted_[s]) {
            // Cutting and reducing both need sorted x, so this series goes to the chart whole.
            chart.PlotData(static_cast<int>(s), series.x.data(), series.y.data(),
                           static_cast<int>(std::min<std::size_t>(series.x.size(), INT32_MAX)), nullptr);
            continue;
        }
        const QJ_IndexRange range = QJ_VisibleIndices(series.x, drawn.x.min, drawn.x.max);
        const std::span<const double> xs(series.x.data() + range.first, range.last - range.first);
        const std::span<const double> ys(series.y.data() + range.first, range.last - range.first);
        // Each series overwrites reduced_, so it must be plotted before the next turn of the loop.
        QJ_ReduceLine(xs, ys, drawn.x.min, drawn.x.max, right - marginLeft + 1, reduced_);
        const int count = static_cast<int>(std::min<std::size_t>(reduced_.x.size(), INT32_MAX));
        if (count > 0) {
            chart.PlotData(static_cast<int>(s), reduced_.x.data(), reduced_.y.data(), count, nullptr);
        }
    }
    // This flush comes before the restore, so that marks still pending are drawn under the clip.
    device.Flush();
    cairo_restore(context);

    QJ_SceneFrame frame;
    frame.ok = true;
    // The chart maps the x range onto [left, right + 1) and the y range onto (top - 1, bottom]: in
    // continuous pixel coordinates, onto [left, right + 1] and [top, bottom + 1].
    frame.plot = {static_cast<double>(marginLeft), static_cast<double>(marginTop), static_cast<double>(right + 1),
                  static_cast<double>(bottom + 1)};
    frame.shown = drawn;
    return frame;
}
