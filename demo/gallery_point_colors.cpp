// Per-point colours: a spiral whose every marker and line segment takes its colour from its point.
#include <cmath>
#include <cstdint>
#include <vector>

#include "gallery.h"

namespace {

// A colour of the hue wheel, hue from 0 to 1.
QJ_Color HueColor(double hue)
{
    std::uint8_t rgb[3];
    for (int c = 0; c < 3; ++c) {
        const double phase = hue * 6 + (c == 0 ? 0 : c == 1 ? 4 : 2);
        const double level = std::fabs(std::fmod(phase, 6) - 3) - 1;
        rgb[c] = static_cast<std::uint8_t>(220 * std::fmin(std::fmax(level, 0.0), 1.0));
    }
    return QJ_Color::Rgb(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

QJ_Figure PointColors(int width, int height)
{
    constexpr int count = 160;
    std::vector<double> x, y;
    std::vector<QJ_Color> colors;
    for (int i = 0; i < count; ++i) {
        const double angle = i * 0.13;
        const double radius = 0.5 + i * 0.06;
        x.push_back(radius * std::cos(angle));
        y.push_back(radius * std::sin(angle));
        colors.push_back(HueColor(static_cast<double>(i) / count));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Per-point colours")
        .SetView(QJ_AxisSide::Bottom, -11, 11)
        .SetView(QJ_AxisSide::Left, -11, 11)
        .AddSeries("", x, y, QJ_SeriesKind::LinePoints,
                   {.marker = QJ_MarkerShape::Diamond, .markerSize = 12, .pointColors = colors});
    return figure;
}
