// A line chart over data that crosses zero: numeric axes, the grid, the zero cross and a note.
#include <cmath>
#include <vector>

#include "gallery.h"

QJ_Figure LineChart(int width, int height)
{
    std::vector<double> x, damped, wave;
    for (int i = 0; i < 49; ++i) {
        x.push_back(i * 0.25);
        damped.push_back(3.2 * std::exp(-x.back() / 4) * std::cos(1.3 * x.back()));
        wave.push_back(1.4 * std::sin(0.7 * x.back()) - 0.5);
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Lines across zero")
        .SetAxisTitle(QJ_AxisSide::Bottom, "time (s)")
        .SetAxisTitle(QJ_AxisSide::Left, "amplitude")
        .AddSeries("damped cosine", x, damped, QJ_SeriesKind::LinePoints, {.color = QJ_BLUE, .markerSize = 9})
        .AddSeries("shifted sine", x, wave, QJ_SeriesKind::LinePoints,
                   {.color = QJ_RED, .marker = QJ_MarkerShape::Triangle, .markerSize = 9})
        .Annotate(x[4], damped[4], "first crossing", true);
    return figure;
}
