// The view state places data through the axis scale: coordinates an axis cannot show have no pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "qj_divo/view/qj_view_state.h"

namespace {

// Converts points to pixels on a logarithmic x axis and a linear y axis, checks each coordinate
// separately, and then takes one pixel back to its data.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ViewStatePixels, CoordinatesTheAxisCannotShowHaveNoPixel)
{
    const QJ_PixelArea area = {0, 0, 400, 300};
    const QJ_ViewState state({{1, 1000}, {-1, 1}}, QJ_ScaleKind::Log10, QJ_ScaleKind::Linear);
    struct Case {
        std::string name;
        QJ_DataPoint point;
        bool xShown;
        bool yShown;
    };
    const Case cases[] = {
        {"inside", {10, 0}, true, true},
        {"zero on the log axis", {0, 0}, false, true},
        {"negative on the log axis", {-5, 0.5}, false, true},
        {"infinite on the linear axis", {10, kInfinity}, true, false},
        {"NaN on both", {std::nan(""), std::nan("")}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJ_DataPoint pixel = state.ToPixel(area, c.point);
        EXPECT_EQ(std::isfinite(pixel.x), c.xShown);
        EXPECT_EQ(std::isfinite(pixel.y), c.yShown);
        // Stricter than not being finite: a coordinate that cannot be shown must be NaN, not
        // infinity, and must leave the other one usable.
        EXPECT_EQ(std::isnan(pixel.x), !c.xShown);
        EXPECT_EQ(std::isnan(pixel.y), !c.yShown);
    }
    // Shown coordinates come back from their pixel.
    const QJ_DataPoint pixel = state.ToPixel(area, {10, 0.5});
    // On the log axis 10 is one of three decades from the left, 400 / 3. The y value 0.5 is three
    // quarters of the way up from -1 to 1, so 75 pixels from the top.
    EXPECT_NEAR(pixel.x, 400.0 / 3, 1e-9);
    EXPECT_NEAR(pixel.y, 75, 1e-9);
    const QJ_DataPoint back = state.ToData(area, pixel.x, pixel.y);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0.5, 1e-12);
}

}  // namespace
