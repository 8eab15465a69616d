// Tooltip placement: the four quadrants around the point, in a fixed order.
#include "qj_divo/view/qj_tooltip_place.h"

#include <array>

// Builds a box in one quadrant after another and returns the first that fits inside plot, touching
// edges included, or nothing when none does.
std::optional<QJ_PixelArea> QJ_PlaceTooltip(double px, double py, double width, double height, const QJ_PixelArea &plot)
{
    struct Quadrant {
        bool right;
        bool above;
    };
    constexpr std::array<Quadrant, 4> order = {{{true, true}, {false, true}, {true, false}, {false, false}}};
    for (const Quadrant quadrant : order) {
        // Pixel rows grow downwards: a 50 x 20 box above right of (100, 100) spans 108 to 158
        // across and 72 to 92 down.
        const double left = quadrant.right ? px + QJ_TooltipGap : px - QJ_TooltipGap - width;
        const double top = quadrant.above ? py - QJ_TooltipGap - height : py + QJ_TooltipGap;
        const QJ_PixelArea box = {left, top, left + width, top + height};
        if (box.left >= plot.left && box.right <= plot.right && box.top >= plot.top && box.bottom <= plot.bottom) {
            return box;
        }
    }
    return std::nullopt;
}
