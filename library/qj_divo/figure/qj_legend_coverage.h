// How much of a series' data falls in boxes of a layout, counted point by point as the figure
// counts it to choose the legend's Best corner: a point inside a box counts one, and for a line a
// segment that crosses the box without its end point in it counts one. For a caller that counts
// rows it never holds whole and then tells the figure the corner.
#pragma once

#include <algorithm>
#include <vector>

#include "qj_divo/device/clip.h"
#include "qj_divo/figure/qj_figure_layout.h"
#include "qj_divo/scales/qj_scale_map.h"

// Counts a point of a series at pixel (px, py) in each box: one where the box holds it, else,
// where from is the point before it on a line, one where the segment between them crosses the box.
void QJ_CountCoverage(const std::vector<QJ_Rect> &boxes, QJ_PointD point, const QJ_PointD *from,
                      std::vector<long long> &covered);

class QJ_LegendCoverage {
public:
    // The boxes, for one series against the x and y sides of layout; line: its segments count too.
    QJ_LegendCoverage(const QJ_FigureLayout &layout, std::vector<QJ_Rect> boxes, QJ_AxisSide xSide, QJ_AxisSide ySide,
                      bool line);

    // The series' next point, in data units (a missing point breaks its line).
    void Add(double x, double y) { Step(x, y, true); }
    // Goes on after a point counted elsewhere (by a counter of the rows before): the next point's
    // segment starts there.
    void Follow(double x, double y) { Step(x, y, false); }
    // A counter of the same boxes that has counted nothing and goes on from this one's last point.
    QJ_LegendCoverage Continued() const
    {
        QJ_LegendCoverage next = *this;
        std::fill(next.covered_.begin(), next.covered_.end(), 0);
        return next;
    }
    // What each box covers, in the order of the boxes.
    const std::vector<long long> &Covered() const { return covered_; }

private:
    void Step(double x, double y, bool count);

    std::vector<QJ_Rect> boxes_;
    std::vector<long long> covered_;
    QJ_Scale xLine_;
    QJ_Scale yLine_;
    QJ_ScaleKind xKind_ = QJ_ScaleKind::Linear;
    QJ_ScaleKind yKind_ = QJ_ScaleKind::Linear;
    bool line_ = true;
    bool havePrevious_ = false;
    double px_ = 0;
    double py_ = 0;
};
