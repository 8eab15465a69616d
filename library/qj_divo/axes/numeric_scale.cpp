// The range of a numeric axis rounded out to whole tick intervals.
#include "qj_divo/axes/numeric_scale.h"

#include <cmath>
#include <cstdint>

#include "qj_divo/support/qj_saturating.h"

std::optional<QJ_NumericScale> QJ_RoundOutToTicks(double min, double max, double interval)
{
    if (!(interval > 0.0) || !std::isfinite(interval)) return std::nullopt;
    const double ceilingMax = std::ceil(max / interval) * interval;
    const double floorMin = std::floor(min / interval) * interval;
    // The 1.0 is added before the ceiling: a quotient a little above a whole number gives one
    // position more. NaN and infinity fail the bounds test.
    const double positions = std::ceil((ceilingMax - floorMin) / interval + 1.0);
    if (!(positions >= 2.0 && positions <= QJ_MAX_TICK_COUNT)) return std::nullopt;
    const int count = static_cast<int>(positions);
    const double finalMax = (count - 1) * interval + floorMin;
    if (!std::isfinite(floorMin) || !std::isfinite(finalMax)) return std::nullopt;
    return QJ_NumericScale{interval, floorMin, finalMax, count};
}

int QJ_SubmarkCount(int markCount, int submarksPerMark)
{
    const std::int64_t product = (static_cast<std::int64_t>(markCount) - 1) * submarksPerMark;
    if (product <= 0) return 0;
    return QJ_ClampToInt(product);
}
