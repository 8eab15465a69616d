// The order in which the layout leaves parts out when the output is too small for them: each stage
// leaves out one more part than the one before.
#pragma once

#include <array>
#include <cstddef>

namespace qj_figure {

// A part the layout can leave out.
enum class DroppablePart { Legend, Subtitle, AxisTitles, Title, TickLabels };

// The stages in order: the first leaves nothing out, each next one also leaves out its part.
struct DropStage {
    bool dropsAPart = false;
    DroppablePart part = DroppablePart::Legend;
};
constexpr std::array<DropStage, 6> kDropOrder = {{
    {},
    {true, DroppablePart::Legend},
    {true, DroppablePart::Subtitle},
    {true, DroppablePart::AxisTitles},
    {true, DroppablePart::Title},
    {true, DroppablePart::TickLabels},
}};

// Whether the stage (an index into kDropOrder) has left the part out.
constexpr bool Leaves(std::size_t stage, DroppablePart part)
{
    for (std::size_t i = 0; i <= stage && i < kDropOrder.size(); ++i) {
        if (kDropOrder[i].dropsAPart && kDropOrder[i].part == part) {
            return true;
        }
    }
    return false;
}

}  // namespace qj_figure
