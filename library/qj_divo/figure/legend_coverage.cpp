// Coverage of legend boxes point by point, on the axis maps the figure draws with.
#include <algorithm>
#include <cmath>
#include <utility>

#include "qj_divo/figure/qj_figure_line_columns.h"
#include "qj_divo/figure/qj_legend_coverage.h"

// Adds at most one per box and call, whether the point or the segment leading to it meets the box.
// A null from tests the point alone. covered needs an entry for every box.
void QJ_CountCoverage(const std::vector<QJ_Rect> &boxes, QJ_PointD point, const QJ_PointD *from,
                      std::vector<long long> &covered)
{
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const QJ_Rect &box = boxes[b];
        double t0 = 0;
        double t1 = 0;
        // The right and bottom sides are exclusive: a box from 10 to 20 holds x = 10 but not x =
        // 20.
        if (point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom) {
            ++covered[b];
        } else if (from != nullptr && QJ_ClipSegment({static_cast<double>(box.left), static_cast<double>(box.top),
                                                      static_cast<double>(box.right), static_cast<double>(box.bottom)},
                                                     *from, point, t0, t1)) {
            ++covered[b];
        }
    }
}

QJ_LegendCoverage::QJ_LegendCoverage(const QJ_FigureLayout &layout, std::vector<QJ_Rect> boxes, QJ_AxisSide xSide,
                                     QJ_AxisSide ySide, bool line)
    : boxes_(std::move(boxes)),
      covered_(boxes_.size(), 0),
      xLine_(QJ_FigureAxisLine(layout, xSide)),
      yLine_(QJ_FigureAxisLine(layout, ySide)),
      xKind_(layout.Axis(xSide).kind),
      yKind_(layout.Axis(ySide).kind),
      line_(line)
{
}

// Points must come in drawing order, since each one becomes the start of the next segment.
void QJ_LegendCoverage::Step(double x, double y, bool count)
{
    const double mx = QJ_Scale::LinearOf(xKind_, x);
    const double my = QJ_Scale::LinearOf(yKind_, y);
    // A value without a finite place on its axis breaks the line, so the next point is tested
    // without a segment.
    if (!std::isfinite(mx) || !std::isfinite(my)) {
        havePrevious_ = false;
        return;
    }
    const QJ_PointD point{xLine_.ExactPixelOfLinear(mx), yLine_.ExactPixelOfLinear(my)};
    if (count) {
        const QJ_PointD from{px_, py_};
        QJ_CountCoverage(boxes_, point, line_ && havePrevious_ ? &from : nullptr, covered_);
    }
    // Remembered even when count is false, so that a later counted point still gets the segment
    // from this one.
    px_ = point.x;
    py_ = point.y;
    havePrevious_ = true;
}
