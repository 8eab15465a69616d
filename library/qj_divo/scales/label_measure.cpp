// Cached label measurement.
#include "qj_divo/scales/label_measure.h"

#include <algorithm>

namespace qj_scales {

namespace {

// Sizes beyond this are treated as this: no label is wider than a few screens, and sums of sizes
// stay far from the int range.
constexpr int kLargestLabelPx = 1 << 20;
// The em when the measurer reports no height for "0".
constexpr double kFallbackEmPx = 12;

int Clamped(int size)
{
    return std::clamp(size, 0, kLargestLabelPx);
}

}  // namespace

LabelMeasure::LabelMeasure(const QJ_MeasureText &measure, QJ_AxisOrientation orientation)
    : measure_(measure), orientation_(orientation)
{
    sizes_.reserve(128);
    const QJ_TextSize zero = Size("0");
    em_ = zero.height > 0 ? zero.height : kFallbackEmPx;
}

QJ_TextSize LabelMeasure::Size(std::string_view text)
{
    const auto found = sizes_.find(text);
    if (found != sizes_.end()) return found->second;
    const QJ_TextSize measured = measure_(text);
    const QJ_TextSize size{Clamped(measured.width), Clamped(measured.height)};
    sizes_.emplace(std::string(text), size);
    return size;
}

int LabelMeasure::Extent(std::string_view text)
{
    const QJ_TextSize size = Size(text);
    return orientation_ == QJ_AxisOrientation::Horizontal ? size.width : size.height;
}

}  // namespace qj_scales
