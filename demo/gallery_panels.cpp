// Three panels over a 2 x 2 grid: a small-valued and a large-valued line chart side by side over
// one x axis each, and bars across the bottom row; one legend for all.
#include <cmath>
#include <vector>

#include "gallery.h"

QJ_FigureGrid PanelsWithSpan(int width, int height)
{
    std::vector<double> day, rain, flow, level;
    for (int i = 0; i < 60; ++i) {
        day.push_back(i);
        rain.push_back(0.004 * (1.2 + std::sin(0.21 * i)) * (1 + 0.3 * std::cos(0.9 * i)));
        flow.push_back(2.5e6 * (1.5 + std::sin(0.21 * (i - 6))));
        level.push_back(3.2 + std::sin(0.1 * i) + 0.2 * std::cos(0.8 * i));
    }
    QJ_Figure rainfall;
    rainfall.SetTitle("Rain")
        .SetAxisTitle(QJ_AxisSide::Left, "m per hour")
        .AddSeries("north", day, rain, QJ_SeriesKind::Line, {.color = QJ_BLUE});
    QJ_Figure discharge;
    discharge.SetTitle("Discharge")
        .SetAxisTitle(QJ_AxisSide::Left, "litres per day")
        .AddSeries("north", day, flow, QJ_SeriesKind::Line, {.color = QJ_BLUE})
        .AddSeries("south", day, flow, QJ_SeriesKind::Points, {.color = QJ_ORANGE});
    QJ_Figure gauge;
    gauge.SetTitle("Gauge level")
        .SetAxisTitle(QJ_AxisSide::Bottom, "day")
        .SetAxisTitle(QJ_AxisSide::Left, "m")
        .AddSeries("level", day, level, QJ_SeriesKind::Bars, {.color = QJ_TEAL});
    QJ_FigureGrid grid(2, 2, width, height);
    grid.SetTitle("A river over sixty days")
        .SetColumnWidths({3, 2})
        .SetRowHeights({1, 1.2})
        .SetLegend(QJ_GridLegend::Right)
        .AddPanel(rainfall, 0, 0)
        .AddPanel(discharge, 0, 1)
        .AddPanel(gauge, 1, 0, 1, 2);
    return grid;
}
