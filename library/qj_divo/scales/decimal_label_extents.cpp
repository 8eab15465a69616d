// Label extents by number: an open-addressed table that doubles when half full.
#include "qj_divo/scales/decimal_label_extents.h"

#include <algorithm>
#include <utility>

namespace qj_scales {

namespace {

// Powers of two. A typical axis measures a few dozen distinct labels, a long one a few hundred.
constexpr std::size_t kFewestSlots = 64;
constexpr std::size_t kMostSlots = 1 << 16;

std::size_t Hash(LabelKey key)
{
    const auto exponent = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.exponent));
    return static_cast<std::size_t>(
        ((static_cast<std::uint64_t>(key.shown) ^ (exponent << 40)) * 0x9E3779B97F4A7C15ULL) >> 32);
}

}  // namespace

DecimalLabelExtents::DecimalLabelExtents(LabelMeasure &measure, int mostLabels) : measure_(measure)
{
    std::size_t slots = kFewestSlots;
    while (slots < kMostSlots && slots < 4 * static_cast<std::size_t>(std::max(mostLabels, 0))) slots *= 2;
    slots_.resize(slots);
}

std::size_t DecimalLabelExtents::Find(LabelKey key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = Hash(key) & mask;
    while (slots_[index].extent >= 0 && !(slots_[index].shown == key.shown && slots_[index].exponent == key.exponent)) {
        index = (index + 1) & mask;
    }
    return index;
}

void DecimalLabelExtents::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    std::swap(old, slots_);
    for (const Slot &slot : old) {
        if (slot.extent >= 0) slots_[Find({slot.shown, slot.exponent})] = slot;
    }
}

int DecimalLabelExtents::Extent(const DecimalFormat &format, std::int64_t countValue)
{
    const LabelKey key = format.KeyOf(countValue);
    std::size_t index = Find(key);
    if (slots_[index].extent >= 0) return slots_[index].extent;
    const int extent = measure_.Extent(LabelTextOf(key).View());
    // Beyond the largest table, labels are measured through the text cache alone.
    if (2 * (filled_ + 1) > slots_.size()) {
        if (slots_.size() >= kMostSlots) return extent;
        Grow();
        index = Find(key);
    }
    slots_[index] = {key.shown, key.exponent, extent};
    ++filled_;
    return extent;
}

}  // namespace qj_scales
