// The chart's data-to-pixel mapping and its zero row and column.
#include "qj_divo/chart/chart_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The offsets from clip that can be added to it without leaving the int range: below the largest
// int minus the size of clip.
double SafeOffsetLimit(int clip)
{
    const std::int64_t size = clip < 0 ? -static_cast<std::int64_t>(clip) : clip;
    return static_cast<double>(std::numeric_limits<int>::max() - size);
}

// size * min / (max - min), the product formed first; when the product overflows, the quotient is
// formed first instead, so a huge range still gives the pixel of zero.
double ZeroShift(double size, double min, double max)
{
    const double shift = size * min / (max - min);
    return std::isfinite(shift) ? shift : size * (min / (max - min));
}

}  // namespace

QJ_ChartMapping::QJ_ChartMapping(int clipLeft, int clipTop, int clipRight, int clipBottom, double xMin, double yMin,
                                 double xMax, double yMax)
    : clipLeft_(clipLeft),
      clipTop_(clipTop),
      clipRight_(clipRight),
      clipBottom_(clipBottom),
      xMin_(xMin),
      yMin_(yMin),
      xMax_(xMax),
      yMax_(yMax),
      width_(static_cast<double>(PlotWidth(clipLeft, clipRight))),
      height_(static_cast<double>(PlotHeight(clipTop, clipBottom))),
      xScale_(width_ / (xMax - xMin)),
      yScale_(height_ / (yMax - yMin)),
      columnLimit_(SafeOffsetLimit(clipLeft)),
      rowLimit_(SafeOffsetLimit(clipBottom))
{
}

std::int64_t QJ_ChartMapping::PlotWidth(int clipLeft, int clipRight)
{
    return static_cast<std::int64_t>(clipRight) - clipLeft + 1;
}

std::int64_t QJ_ChartMapping::PlotHeight(int clipTop, int clipBottom)
{
    return static_cast<std::int64_t>(clipBottom) - clipTop + 1;
}

bool QJ_ChartMapping::Usable() const
{
    return std::isfinite(xMin_) && std::isfinite(xMax_) && std::isfinite(yMin_) && std::isfinite(yMax_) &&
           xMax_ != xMin_ && yMax_ != yMin_ && std::isfinite(xMax_ - xMin_) && std::isfinite(yMax_ - yMin_) &&
           std::isfinite(xScale_) && std::isfinite(yScale_);
}

int QJ_ChartMapping::ZeroColumn() const
{
    if (xMax_ < 0) {
        return clipRight_;
    }
    if (xMin_ > 0) {
        return clipLeft_;
    }
    return QJ_ClampToInt(static_cast<std::int64_t>(clipLeft_) - QJ_TruncToInt(ZeroShift(width_, xMin_, xMax_)));
}

int QJ_ChartMapping::ZeroRow() const
{
    if (yMax_ < 0) {
        return clipTop_;
    }
    if (yMin_ > 0) {
        return clipBottom_;
    }
    return QJ_ClampToInt(static_cast<std::int64_t>(clipBottom_) + QJ_TruncToInt(ZeroShift(height_, yMin_, yMax_)));
}

int QJ_ChartMapping::MapRun(const double *x, const double *y, int count, loc *pixels, int capacity) const
{
    // Blocks of points are first mapped in a loop without branches that the compiler turns into
    // vector instructions; a block with a missing point or an offset beyond its limit is mapped
    // again point by point.
    constexpr int block = 32;
    const int n = std::min(count, capacity);
    const double xMin = xMin_;
    const double yMin = yMin_;
    const double xScale = xScale_;
    const double yScale = yScale_;
    const double columnLimit = columnLimit_;
    const double rowLimit = rowLimit_;
    const int left = clipLeft_;
    const int bottom = clipBottom_;
    int i = 0;
    for (; i + block <= n; i += block) {
        double columns[block];
        double rows[block];
        int inside = 1;
        for (int k = 0; k < block; ++k) {
            columns[k] = (x[i + k] - xMin) * xScale;
            rows[k] = (y[i + k] - yMin) * yScale;
            // Both offsets below their limits (so both values finite): the plain conversion of
            // Column and Row applies.
            inside &=
                static_cast<int>(std::fabs(columns[k]) < columnLimit) & static_cast<int>(std::fabs(rows[k]) < rowLimit);
        }
        if (inside == 0) [[unlikely]] {
            break;
        }
        for (int k = 0; k < block; ++k) {
            pixels[i + k] = loc(left + static_cast<int>(columns[k]), bottom - static_cast<int>(rows[k]));
        }
    }
    for (; i < n; ++i) {
        const double columnOffset = (x[i] - xMin) * xScale;
        const double rowOffset = (y[i] - yMin) * yScale;
        if (std::fabs(columnOffset) < columnLimit && std::fabs(rowOffset) < rowLimit) [[likely]] {
            pixels[i] = loc(left + static_cast<int>(columnOffset), bottom - static_cast<int>(rowOffset));
            continue;
        }
        if (!Present(x[i], y[i])) {
            return i;
        }
        pixels[i] = loc(Column(x[i]), Row(y[i]));
    }
    return n;
}
