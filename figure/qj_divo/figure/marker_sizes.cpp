// Marker sizes from values, in proportion between the smallest and largest finite value.
#include <algorithm>
#include <cmath>
#include <limits>

#include "qj_divo/figure/qj_figure_types.h"

std::vector<int> QJ_MarkerSizes(const QJ_SizeBy &sizes, int fallback)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double value : sizes.values) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // The spread in halves, which stays finite for any two finite values.
    const double spread = high / 2 - low / 2;
    std::vector<int> out(sizes.values.size(), fallback);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double value = sizes.values[i];
        if (!std::isfinite(value)) {
            continue;
        }
        const double t = spread > 0 ? (value / 2 - low / 2) / spread : 0;
        out[i] = static_cast<int>(std::lround(sizes.minSize + t * (sizes.maxSize - sizes.minSize)));
    }
    return out;
}
