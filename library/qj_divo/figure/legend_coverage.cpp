// Coverage of legend boxes point by point, on the axis maps the figure draws with.
#include <algorithm>
#include <cmath>
#include <utility>

#include "qj_divo/figure/qj_figure_line_columns.h"
#include "qj_divo/figure/qj_legend_coverage.h"

bool QJ_SegmentCrossesBox(double ax, double ay, double bx, double by, const QJ_Rect &box)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.left, box.right - ax, ay - box.top, box.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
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

void QJ_LegendCoverage::Step(double x, double y, bool count)
{
    const double mx = QJ_Scale::LinearOf(xKind_, x);
    const double my = QJ_Scale::LinearOf(yKind_, y);
    if (!std::isfinite(mx) || !std::isfinite(my)) {
        havePrevious_ = false;
        return;
    }
    const double px = xLine_.ExactPixelOfLinear(mx);
    const double py = yLine_.ExactPixelOfLinear(my);
    for (std::size_t b = 0; count && b < boxes_.size(); ++b) {
        const QJ_Rect &box = boxes_[b];
        if (px >= box.left && px < box.right && py >= box.top && py < box.bottom) {
            ++covered_[b];
        } else if (line_ && havePrevious_ && QJ_SegmentCrossesBox(px_, py_, px, py, box)) {
            ++covered_[b];
        }
    }
    px_ = px;
    py_ = py;
    havePrevious_ = true;
}
