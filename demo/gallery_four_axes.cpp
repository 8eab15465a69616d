// All four axes around one plot area: a series on the bottom and left axes, another on the top and
// right ones, each axis with its title.
#include <cmath>
#include <vector>

#include "gallery.h"

QJ_Figure FourAxes(int width, int height)
{
    std::vector<double> x, y, celsius, fahrenheit;
    for (int i = 0; i < 60; ++i) {
        x.push_back(250 + 40 * i);
        y.push_back(0.012 * std::pow(i - 20, 2) * std::sin(i * 0.35) + 0.5 * i);
        celsius.push_back(i * 0.5);
        fahrenheit.push_back(32 + 1.8 * (i * 0.5) + 6 * std::cos(i * 0.2));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Four axes")
        .SetAxisTitle(QJ_AxisSide::Bottom, "distance (m)")
        .SetAxisTitle(QJ_AxisSide::Left, "height (m)")
        .SetAxisTitle(QJ_AxisSide::Top, "temperature (°C)")
        .SetAxisTitle(QJ_AxisSide::Right, "reading (°F)")
        .AddSeries("height", x, y, QJ_SeriesKind::LinePoints,
                   {.color = QJ_PURPLE, .marker = QJ_MarkerShape::Diamond, .markerSize = 8})
        .AddSeries("reading", celsius, fahrenheit, QJ_SeriesKind::Line,
                   {.color = QJ_TEAL, .xAxis = QJ_AxisSide::Top, .yAxis = QJ_AxisSide::Right})
        .SetLegend(QJ_LegendPlace::OutsideBottom);
    return figure;
}
