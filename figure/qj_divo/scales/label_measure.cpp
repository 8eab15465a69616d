// Cached label measurement.
#include "qj_divo/scales/label_measure.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace qj_scales {

namespace {

// Sizes beyond this are treated as this: no label is wider than a few screens, and sums of sizes
// stay far from the int range.
constexpr int kLargestLabelPx = 1 << 20;
// A power of two: typical axes measure a few dozen texts.
constexpr std::size_t kFirstEntries = 64;
// The em when the measurer reports no height for "0".
constexpr double kFallbackEmPx = 12;

int Clamped(int size)
{
    return std::clamp(size, 0, kLargestLabelPx);
}

}  // namespace

LabelMeasure::LabelMeasure(const QJ_MeasureText &measure, QJ_AxisOrientation orientation, const QJ_LabelFormat &format)
    : measure_(measure), orientation_(orientation), format_(format), entries_(kFirstEntries)
{
    const QJ_TextSize zero = Size("0");
    em_ = zero.height > 0 ? zero.height : kFallbackEmPx;
}

std::size_t LabelMeasure::Find(std::string_view text, std::size_t hash) const
{
    const std::size_t mask = entries_.size() - 1;
    std::size_t index = hash & mask;
    while (entries_[index].used && !(entries_[index].hash == hash && entries_[index].text == text)) {
        index = (index + 1) & mask;
    }
    return index;
}

void LabelMeasure::Grow(std::size_t entries)
{
    std::vector<Entry> old(entries);
    std::swap(old, entries_);
    for (Entry &entry : old) {
        if (entry.used) entries_[Find(entry.text, entry.hash)] = std::move(entry);
    }
}

void LabelMeasure::Reserve(int texts)
{
    std::size_t entries = entries_.size();
    while (entries < 2 * static_cast<std::size_t>(std::max(texts, 0))) entries *= 2;
    if (entries > entries_.size()) Grow(entries);
}

QJ_TextSize LabelMeasure::Size(std::string_view text)
{
    const std::size_t hash = std::hash<std::string_view>{}(text);
    std::size_t index = Find(text, hash);
    if (entries_[index].used) return entries_[index].size;
    const QJ_TextSize measured = measure_(text);
    const QJ_TextSize size{Clamped(measured.width), Clamped(measured.height)};
    if (2 * (filled_ + 1) > entries_.size()) {
        Grow(2 * entries_.size());
        index = Find(text, hash);
    }
    entries_[index] = {hash, std::string(text), size, true};
    ++filled_;
    return size;
}

int LabelMeasure::Extent(std::string_view text)
{
    const QJ_TextSize size = Size(text);
    return orientation_ == QJ_AxisOrientation::Horizontal ? size.width : size.height;
}

}  // namespace qj_scales
