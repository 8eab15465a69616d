// Category ticks: the first of upright, turned, then thinned rows whose labels fit.
#include "qj_divo/scales/category_ticks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qj_divo/scales/label_fit.h"

namespace qj_scales {

namespace {

// Categories closer than this get no minor ticks.
constexpr double kMinorSpacingPx = 4;

// Whether the labels of every step-th category from first, each reaching extent(i) pixels along the
// axis, lie inside the axis with the minimum gap between them.
template <typename Extent>
bool RowFits(std::size_t count, std::size_t first, std::size_t step, int lengthPx, double minimumGap, Extent extent)
{
    const double slotPx = static_cast<double>(lengthPx) / static_cast<double>(count);
    double previousHigh = 0;
    for (std::size_t i = first; i < count; i += step) {
        const double centre = (static_cast<double>(i) + 0.5) * slotPx;
        const double half = 0.5 * extent(i);
        if (centre - half < 0 || centre + half > lengthPx) return false;
        if (i > first && centre - half - previousHigh < minimumGap) return false;
        previousHigh = centre + half;
    }
    return true;
}

}  // namespace

QJ_AxisTicks ChooseCategoryTicks(const std::vector<std::string> &categories, int lengthPx, LabelMeasure &measure)
{
    const std::size_t count = categories.size();
    QJ_AxisTicks ticks;
    ticks.viewMin = -0.5;
    ticks.viewMax = static_cast<double>(count) - 0.5;
    const double gap = measure.MinimumGap();
    const bool horizontal = measure.Orientation() == QJ_AxisOrientation::Horizontal;
    const auto along = [&](std::size_t i) { return static_cast<double>(measure.Extent(categories[i])); };
    // A turned label reaches along a horizontal axis as far as its text is high.
    const auto turned = [&](std::size_t i) { return static_cast<double>(measure.Size(categories[i]).height); };
    // No row can label categories closer than one em plus the gap: start thinning there.
    const double narrowestPitch = measure.Em() + gap;
    const auto firstStep =
        static_cast<std::size_t>(std::max(1.0, std::ceil(narrowestPitch * static_cast<double>(count) / lengthPx)));
    // Thinned rows may start at any of the first step categories: the first one's label may not
    // fit beside the axis start.
    std::size_t step = 0;
    std::size_t first = 0;
    bool labelsTurned = false;
    for (std::size_t candidate = firstStep; candidate <= count && step == 0; ++candidate) {
        for (std::size_t start = 0; start < candidate && step == 0; ++start) {
            if (RowFits(count, start, candidate, lengthPx, gap, along)) {
                step = candidate;
                first = start;
            } else if (horizontal && RowFits(count, start, candidate, lengthPx, gap, turned)) {
                step = candidate;
                first = start;
                labelsTurned = true;
            }
        }
    }
    ticks.labelsTurned = labelsTurned;
    const bool roomForMinor = lengthPx >= kMinorSpacingPx * static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = static_cast<double>(i);
        if (step != 0 && i >= first && (i - first) % step == 0) {
            ticks.major.push_back({value, categories[i]});
        } else if (roomForMinor) {
            ticks.minor.push_back(value);
        }
    }
    return ticks;
}

}  // namespace qj_scales
