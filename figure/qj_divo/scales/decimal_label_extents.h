// The extents of decimal labels within one tick choice, remembered by what their text depends on
// (the number shown and its power of ten): candidate steps share most of their labels, and looking
// a label up costs far less than writing its text and finding that among the measured ones.
#pragma once

#include <cstdint>
#include <vector>

#include "qj_divo/scales/decimal_format.h"
#include "qj_divo/scales/label_measure.h"

namespace qj_scales {

class DecimalLabelExtents {
public:
    // Room for a few candidates of up to mostLabels labels before the table grows.
    DecimalLabelExtents(LabelMeasure &measure, int mostLabels);

    // How far the label of countValue in format reaches along the axis, as measure_.Extent gives it.
    int Extent(const DecimalFormat &format, std::int64_t countValue)
    {
        const LabelKey key = format.KeyOf(countValue);
        const std::size_t index = Find(key);
        return slots_[index].extent >= 0 ? slots_[index].extent : Measure(key, index);
    }

private:
    struct Slot {
        std::int64_t shown = 0;
        std::int32_t exponent = 0;
        std::int32_t extent = -1;  // -1: empty
    };

    // The slot holding key, or the empty slot where it belongs.
    std::size_t Find(LabelKey key) const
    {
        const auto exponent = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.exponent));
        const auto hash = ((static_cast<std::uint64_t>(key.shown) ^ (exponent << 40)) * 0x9E3779B97F4A7C15ULL) >> 32;
        const std::size_t mask = slots_.size() - 1;
        std::size_t index = static_cast<std::size_t>(hash) & mask;
        while (slots_[index].extent >= 0 &&
               !(slots_[index].shown == key.shown && slots_[index].exponent == key.exponent)) {
            index = (index + 1) & mask;
        }
        return index;
    }
    // Measures the label of key, not yet in the table, and keeps it in the free slot index.
    int Measure(LabelKey key, std::size_t index);
    void Grow();

    LabelMeasure &measure_;
    std::vector<Slot> slots_;
    std::size_t filled_ = 0;
};

}  // namespace qj_scales
