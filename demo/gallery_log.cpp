// A Log10 axis over eight decades, with a gap where a series has no positive value.
#include <cmath>
#include <limits>
#include <vector>

#include "gallery.h"

QJ_Figure LogScale(int width, int height)
{
    std::vector<double> n, quadratic, exponential, measured;
    for (int i = 1; i <= 30; ++i) {
        n.push_back(i);
        quadratic.push_back(static_cast<double>(i) * i);
        exponential.push_back(std::pow(1.9, i));
        // Readings 12 to 15 were lost: zero cannot be shown on a Log10 axis, so they are a gap.
        measured.push_back(i >= 12 && i <= 15 ? 0 : 3 * std::pow(1.5, i) * (1 + 0.3 * std::sin(i)));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Growth on a Log10 axis")
        .SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10)
        .SetAxisTitle(QJ_AxisSide::Bottom, "n")
        .SetAxisTitle(QJ_AxisSide::Left, "operations")
        .AddSeries("n²", n, quadratic, QJ_SeriesKind::Line, {.color = QJ_BLUE})
        .AddSeries("1.9ⁿ", n, exponential, QJ_SeriesKind::Line, {.color = QJ_RED})
        .AddSeries("measured", n, measured, QJ_SeriesKind::LinePoints, {.color = QJ_GREEN, .markerSize = 7});
    return figure;
}
