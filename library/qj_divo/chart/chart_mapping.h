// The chart's data-to-pixel mapping and its zero row and column, shared by plotting and the zero cross.
#pragma once

#include <cmath>
#include <cstdint>

#include "qj_divo/device/loc.h"
#include "qj_divo/support/qj_saturating.h"

// Maps data values onto the pixels of a plot area (inclusive on all four sides):
//   column of x = clipLeft + trunc((x - xMin) * xScale),   xScale = plot width / (xMax - xMin)
//   row of y    = clipBottom - trunc((y - yMin) * yScale), yScale = plot height / (yMax - yMin)
// so xMin falls on clipLeft, yMin on clipBottom, xMax on clipRight + 1 and yMax on clipTop - 1.
// Every result is defined: offsets and pixels saturate at the ends of the int range instead of
// overflowing, and plot sizes are formed without int overflow.
class QJ_ChartMapping {
public:
    QJ_ChartMapping(int clipLeft, int clipTop, int clipRight, int clipBottom, double xMin, double yMin, double xMax,
                    double yMax);

    // clipRight - clipLeft + 1 and clipBottom - clipTop + 1, exact.
    static std::int64_t PlotWidth(int clipLeft, int clipRight);
    static std::int64_t PlotHeight(int clipTop, int clipBottom);

    // True when both ranges have finite, distinct ends and both scale factors are finite and not 0.
    // Nothing is drawn over a mapping that is not usable.
    bool Usable() const;

    // A point is drawn only when both its values are finite.
    static bool Present(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

    // trunc((x - xMin) * xScale) and trunc((y - yMin) * yScale), saturated.
    int ColumnOffset(double x) const { return QJ_TruncToInt((x - xMin_) * xScale_); }
    int RowOffset(double y) const { return QJ_TruncToInt((y - yMin_) * yScale_); }
    // clipLeft + column offset and clipBottom - row offset, saturated. An offset whose size lies
    // below the limit of its axis can neither saturate nor carry the pixel out of the int range, so
    // the plain conversion gives the same pixel with less work; every other offset (NaN included)
    // takes the saturating path.
    int Column(double x) const
    {
        const double offset = (x - xMin_) * xScale_;
        if (std::fabs(offset) < columnLimit_) [[likely]] {
            return clipLeft_ + static_cast<int>(offset);
        }
        return QJ_ClampToInt(static_cast<std::int64_t>(clipLeft_) + QJ_TruncToInt(offset));
    }
    int Row(double y) const
    {
        const double offset = (y - yMin_) * yScale_;
        if (std::fabs(offset) < rowLimit_) [[likely]] {
            return clipBottom_ - static_cast<int>(offset);
        }
        return QJ_ClampToInt(static_cast<std::int64_t>(clipBottom_) - QJ_TruncToInt(offset));
    }

    // How many plot columns lie left of x, as a fraction: (x - xMin) * xScale, whose truncation is
    // the column offset. The plot's own columns are the positions from 0 up to (not including)
    // PlotColumns().
    double ColumnPosition(double x) const { return (x - xMin_) * xScale_; }
    double PlotColumns() const { return width_; }

    // The pixels of the points 0, 1, ... of x and y up to the first missing one, at most
    // min(count, capacity) of them, into pixels; returns how many. The same pixels as Column and
    // Row, in a loop that keeps the mapping in registers.
    int MapRun(const double *x, const double *y, int count, loc *pixels, int capacity) const;

    // The column of x = 0 when 0 lies in the x range, else the plot edge nearest to 0:
    // clipRight if xMax < 0, clipLeft if xMin > 0, else clipLeft - trunc(width * xMin / (xMax - xMin)),
    // the product formed first (the quotient first where the product would overflow).
    int ZeroColumn() const;
    // Likewise: clipTop if yMax < 0, clipBottom if yMin > 0, else clipBottom + trunc(height * yMin / (yMax - yMin)).
    int ZeroRow() const;

private:
    int clipLeft_;
    int clipTop_;
    int clipRight_;
    int clipBottom_;
    double xMin_;
    double yMin_;
    double xMax_;
    double yMax_;
    double width_;
    double height_;
    double xScale_;
    double yScale_;
    // The largest int minus the size of clipLeft (of clipBottom); 0 or less when no offset is safe.
    double columnLimit_;
    double rowLimit_;
};
