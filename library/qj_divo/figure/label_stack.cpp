// Stacking labels: with offset_k, the room the labels before k take, the tops are z_k + offset_k for
// non-decreasing z; the least squares z is the isotonic regression of desired_k - offset_k (pool
// adjacent violators), and clamping it into the band's range keeps it optimal and in order.
#include "qj_divo/figure/label_stack.h"

#include <algorithm>

namespace qj_figure {

double StackHeight(std::span<const double> heights, double gap)
{
    double height = 0;
    for (const double one : heights) height += one;
    return heights.empty() ? 0 : height + gap * static_cast<double>(heights.size() - 1);
}

std::vector<double> StackLabels(std::span<const double> desiredTops, std::span<const double> heights, double gap,
                                double bandTop, double bandBottom)
{
    const std::size_t count = desiredTops.size();
    std::vector<double> offsets(count, 0);
    for (std::size_t k = 1; k < count; ++k) offsets[k] = offsets[k - 1] + heights[k - 1] + gap;

    // Blocks of pooled labels: their mean target and how many they hold.
    struct Block {
        double sum = 0;
        std::size_t size = 0;
        double Mean() const { return sum / static_cast<double>(size); }
    };
    std::vector<Block> blocks;
    blocks.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        blocks.push_back({desiredTops[k] - offsets[k], 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
            const Block last = blocks.back();
            blocks.pop_back();
            blocks.back().sum += last.sum;
            blocks.back().size += last.size;
        }
    }
    const double lowest = bandTop;
    const double highest = count == 0 ? bandTop : bandBottom - offsets.back() - heights.back();
    std::vector<double> tops;
    tops.reserve(count);
    for (const Block &block : blocks) {
        const double z = std::clamp(block.Mean(), lowest, std::max(lowest, highest));
        for (std::size_t i = 0; i < block.size; ++i) tops.push_back(z + offsets[tops.size()]);
    }
    return tops;
}

}  // namespace qj_figure
