// A million points in one series: a random walk with a slow wave, joined by lines.
#include <cmath>
#include <utility>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"

QJ_Figure MillionPoints(int width, int height)
{
    constexpr int count = 1000000;
    std::vector<double> x(count), y(count);
    DemoRandom random(1000000);
    double walk = 0;
    for (int i = 0; i < count; ++i) {
        walk += random.Uniform() - 0.5;
        x[i] = i;
        y[i] = walk + 150 * std::sin(i * 1e-5);
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("A million points")
        .SetAxisTitle(QJ_AxisSide::Bottom, "step")
        .SetLegend(QJ_LegendPlace::None)
        .AddSeries("walk", std::move(x), std::move(y), QJ_SeriesKind::Line, {.color = QJ_NAVY, .lineWidth = 1});
    return figure;
}
