// Relative luminance, contrast ratio and source-over blending of figure colours.
#include <algorithm>
#include <cmath>

#include "qj_divo/figure/qj_color_contrast.h"

namespace {

// Measures contrast as it is seen: the foreground is first blended over a solid background, then
// both colours are reduced to luminance through linearised channels.
double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double QJ_RelativeLuminance(QJ_Color color)
{
    return 0.2126 * Linear(color.r()) + 0.7152 * Linear(color.g()) + 0.0722 * Linear(color.b());
}

QJ_Color QJ_Over(QJ_Color top, QJ_Color below)
{
    const double a = top.a() / 255.0;
    const auto channel = [a](std::uint8_t over, std::uint8_t under) {
        return static_cast<std::uint8_t>(std::lround(over * a + under * (1 - a)));
    };
    return QJ_Color::Rgb(channel(top.r(), below.r()), channel(top.g(), below.g()), channel(top.b(), below.b()));
}

double QJ_ContrastRatio(QJ_Color foreground, QJ_Color background)
{
    // The background's own alpha is dropped, so that the blend has a solid colour beneath it.
    const QJ_Color ground = background.WithAlpha(QJ_Color::opaque);
    const double shown = QJ_RelativeLuminance(QJ_Over(foreground, ground));
    const double under = QJ_RelativeLuminance(ground);
    // Larger over smaller keeps the ratio at 1 or more whichever is lighter: white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(shown, under) + 0.05) / (std::min(shown, under) + 0.05);
}
