// The chart's data range computed from series: extents, stacked totals and room for side-by-side bars.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "qj_divo/chart/chart_mapping.h"
#include "qj_divo/chart/qj_chart.h"

namespace {

// The smallest and largest finite candidate seen so far.
struct Extent {
    bool found = false;
    double lo = 0;
    double hi = 0;

    void Widen(double low, double high)
    {
        if (std::isfinite(low) && low < lo) {
            lo = low;
        }
        if (std::isfinite(high) && high > hi) {
            hi = high;
        }
    }
};

// The smallest and largest finite value, as the plain loop of ExtentOf finds them, in four
// independent lanes so that the comparisons overlap. Values that compare equal are the same
// number but for the sign of zero; the plain loop keeps the first of equals, and so does the end.
Extent PlainExtentOf(const double *values, int count)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    alignas(16) double lo[4] = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    alignas(16) double hi[4] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    int i = 0;
#if defined(__SSE2__)
    // The same four lanes, two to a register: minpd and maxpd keep the running value when the
    // new one is NaN or equal, as the comparisons below do. Infinities are let in here and, when
    // one reached a lane, the plain loop below takes all the values again.
    {
        __m128d lo01 = _mm_load_pd(lo);
        __m128d lo23 = _mm_load_pd(lo + 2);
        __m128d hi01 = _mm_load_pd(hi);
        __m128d hi23 = _mm_load_pd(hi + 2);
        for (; i + 4 <= count; i += 4) {
            const __m128d v01 = _mm_loadu_pd(values + i);
            const __m128d v23 = _mm_loadu_pd(values + i + 2);
            lo01 = _mm_min_pd(v01, lo01);
            lo23 = _mm_min_pd(v23, lo23);
            hi01 = _mm_max_pd(v01, hi01);
            hi23 = _mm_max_pd(v23, hi23);
        }
        _mm_store_pd(lo, lo01);
        _mm_store_pd(lo + 2, lo23);
        _mm_store_pd(hi, hi01);
        _mm_store_pd(hi + 2, hi23);
        if (std::min({lo[0], lo[1], lo[2], lo[3]}) == -HUGE_VAL || std::max({hi[0], hi[1], hi[2], hi[3]}) == HUGE_VAL) {
            std::fill(lo, lo + 4, HUGE_VAL);
            std::fill(hi, hi + 4, -HUGE_VAL);
            i = 0;
        }
    }
#endif
    for (; i + 4 <= count; i += 4) {
        for (int lane = 0; lane < 4; ++lane) {
            // Infinite values become NaN, which no comparison picks.
            const double v =
                std::fabs(values[i + lane]) <= std::numeric_limits<double>::max() ? values[i + lane] : none;
            lo[lane] = v < lo[lane] ? v : lo[lane];
            hi[lane] = v > hi[lane] ? v : hi[lane];
        }
    }
    for (; i < count; ++i) {
        const double v = std::fabs(values[i]) <= std::numeric_limits<double>::max() ? values[i] : none;
        lo[0] = v < lo[0] ? v : lo[0];
        hi[0] = v > hi[0] ? v : hi[0];
    }
    Extent extent;
    extent.lo = std::min({lo[0], lo[1], lo[2], lo[3]});
    extent.hi = std::max({hi[0], hi[1], hi[2], hi[3]});
    extent.found = extent.lo <= extent.hi;
    if (!extent.found) {
        return {};
    }
    if (extent.lo == 0 || extent.hi == 0) {
        // A zero extent takes the sign of the first zero, as the plain loop does.
        for (int k = 0; k < count; ++k) {
            if (values[k] == 0) {
                extent.lo = extent.lo == 0 ? values[k] : extent.lo;
                extent.hi = extent.hi == 0 ? values[k] : extent.hi;
                break;
            }
        }
    }
    return extent;
}

// The extent of the values, or of their stacked extents (value + negative total, value + positive
// total). It starts at the first finite value, as a plain value; non-finite values are skipped.
Extent ExtentOf(const double *values, int count, const double *stacked)
{
    if (stacked == nullptr) {
        return PlainExtentOf(values, count);
    }
    Extent extent;
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        if (!std::isfinite(v)) {
            continue;
        }
        if (!extent.found) {
            extent = {true, v, v};
        }
        if (stacked == nullptr) {
            extent.Widen(v, v);
        } else {
            const std::ptrdiff_t point = 2 * static_cast<std::ptrdiff_t>(i);
            extent.Widen(v + stacked[point], v + stacked[point + 1]);
        }
    }
    return extent;
}

// Replaces the range by the extent, or widens it to include the extent. A range that was never set
// (NaN) takes the extent.
void Store(const Extent &extent, int reset, double &min, double &max)
{
    if (reset != 0) {
        min = extent.lo;
        max = extent.hi;
        return;
    }
    if (std::isnan(min) || extent.lo < min) {
        min = extent.lo;
    }
    if (std::isnan(max) || extent.hi > max) {
        max = extent.hi;
    }
}

}  // namespace

void QJ_Chart::CalcScale(const double *values, int dimension, int reset, int count, int padForBars,
                         const double *stacked)
{
    const std::int64_t width = QJ_ChartMapping::PlotWidth(clipLeft, clipRight);
    if (width == 0 || QJ_ChartMapping::PlotHeight(clipTop, clipBottom) == 0) {
        errorCode = ERROR_BAD_RANGE;
        return;
    }
    if (count <= 0 || values == nullptr) {
        return;
    }
    const Extent extent = ExtentOf(values, count, stacked);

    if (padForBars == 1 && dimension == 1) {
        // The length of 2 * markerSize pixels in x units, at the ends whose bars reach beyond the data.
        const double barSize = marker != nullptr ? marker->markerSize : 0;
        const double pad = (2.0 * barSize / static_cast<double>(width)) * (xMax - xMin);
        const double lowPad = values[0] < 0 ? pad : 0;
        const double highPad = values[count - 1] > 0 ? pad : 0;
        xMin -= lowPad;
        xMax += highPad;
    }

    if (!extent.found) {
        return;
    }
    if (dimension == 1) {
        Store(extent, reset, yMin, yMax);
    } else {
        Store(extent, reset, xMin, xMax);
    }
}

void QJ_Chart::GetStacked(const double *values, int count, double *stacked)
{
    if (values == nullptr || stacked == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        if (!std::isfinite(v)) {
            continue;
        }
        stacked[2 * static_cast<std::ptrdiff_t>(i) + (v < 0 ? 0 : 1)] += v;
    }
}
