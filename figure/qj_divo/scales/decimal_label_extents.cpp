// Label extents by number: an open-addressed table that doubles when half full.
#include "qj_divo/scales/decimal_label_extents.h"

#include <algorithm>
#include <utility>

namespace qj_scales {

namespace {

// Powers of two. A typical axis measures a few dozen distinct labels, a long one a few hundred.
constexpr std::size_t kFewestSlots = 64;
constexpr std::size_t kMostSlots = 1 << 16;

}  // namespace

DecimalLabelExtents::DecimalLabelExtents(LabelMeasure &measure, int mostLabels) : measure_(measure)
{
    std::size_t slots = kFewestSlots;
    while (slots < kMostSlots && slots < 4 * static_cast<std::size_t>(std::max(mostLabels, 0))) slots *= 2;
    slots_.resize(slots);
}

void DecimalLabelExtents::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    std::swap(old, slots_);
    for (const Slot &slot : old) {
        if (slot.extent >= 0) slots_[Find({slot.shown, slot.exponent})] = slot;
    }
}

int DecimalLabelExtents::Measure(LabelKey key, std::size_t index)
{
    const int extent = measure_.Formatted() ? measure_.Extent(LabelTextIn(measure_.Format(), key))
                                            : measure_.Extent(LabelTextOf(key).View());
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
