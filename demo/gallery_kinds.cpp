// The filled and stepped kinds and error bars: a line in its confidence band, an energy mix as
// stacked areas, a tank level as steps over its samples drawn as stems, means with their spreads.
#include <cmath>
#include <vector>

#include "gallery.h"

QJ_Figure BandUnderLine(int width, int height)
{
    std::vector<double> x, mean, low, high;
    for (int i = 0; i <= 60; ++i) {
        const double t = i * 0.2;
        // The uncertainty grows with the horizon: the half-width is 0.3 at week 0 and 0.9 at week
        // 12.
        const double spread = 0.3 + 0.05 * t;
        x.push_back(t);
        mean.push_back(2 + std::sin(t * 0.8) + 0.1 * t);
        // Both bounds read mean.back(), so the mean of this step must be pushed first.
        low.push_back(mean.back() - spread);
        high.push_back(mean.back() + spread);
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Forecast with its 90 % interval")
        .SetAxisTitle(QJ_AxisSide::Bottom, "week")
        .SetAxisTitle(QJ_AxisSide::Left, "demand (MWh)")
        .FillBetween("90 % interval", x, low, high, {.color = QJ_BLUE})
        .AddSeries("forecast", x, mean, QJ_SeriesKind::Line, {.color = QJ_BLUE});
    return figure;
}

QJ_Figure EnergyMix(int width, int height)
{
    std::vector<double> month, coal, gas, wind, solar;
    for (int m = 0; m < 24; ++m) {
        // A yearly wave, 1 in the first month and -1 six months later. Solar subtracts it while
        // the other sources add it, so solar peaks when they dip. At m = 0 the values are 34, 28,
        // 17 and 1; solar stays positive, so no layer of the stack turns downwards.
        const double season = std::cos((m % 12) * 3.14159265 / 6);
        month.push_back(m + 1);
        coal.push_back(30 - 0.6 * m + 4 * season);
        gas.push_back(25 + 3 * season);
        wind.push_back(12 + 0.4 * m + 5 * season);
        solar.push_back(6 + 0.3 * m - 5 * season);
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Electricity by source, stacked")
        .SetAxisTitle(QJ_AxisSide::Bottom, "month")
        .SetAxisTitle(QJ_AxisSide::Left, "TWh")
        .SetLegend(QJ_LegendPlace::OutsideRight)
        .AddSeries("coal", month, coal, QJ_SeriesKind::StackedArea)
        .AddSeries("gas", month, gas, QJ_SeriesKind::StackedArea)
        .AddSeries("wind", month, wind, QJ_SeriesKind::StackedArea)
        .AddSeries("solar", month, solar, QJ_SeriesKind::StackedArea);
    return figure;
}

QJ_Figure StepsAndStems(int width, int height)
{
    const std::vector<double> hour = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<double> level = {40, 40, 55, 55, 70, 62, 62, 48, 48, 80, 75, 75, 60};
    // The first sample has no predecessor, so its change is set to 0. This keeps change as long as
    // hour, with each difference at the hour where the new level is reached: 55 - 40 = 15 at hour
    // 2, 62 - 70 = -8 at hour 5.
    std::vector<double> change = {0};
    for (std::size_t i = 1; i < level.size(); ++i) {
        change.push_back(level[i] - level[i - 1]);
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Tank level and its changes")
        .SetAxisTitle(QJ_AxisSide::Bottom, "hour")
        .SetAxisTitle(QJ_AxisSide::Left, "percent")
        .AddSeries("level", hour, level, QJ_SeriesKind::Steps)
        .AddSeries("change", hour, change, QJ_SeriesKind::Stems, {.marker = QJ_MarkerShape::Diamond});
    return figure;
}

QJ_Figure ErrorBars(int width, int height)
{
    // Each dose doubles the one before, which spaces the points evenly on the Log10 axis. Every
    // dose must be above zero, as zero has no logarithm.
    const std::vector<double> dose = {0.5, 1, 2, 4, 8, 16};
    const std::vector<double> response = {12, 19, 31, 45, 58, 63};
    const std::vector<double> spread = {3, 4, 4.5, 6, 5, 7};
    const std::vector<double> control = {10, 11, 12, 11, 13, 12};
    // Distances from the control mean, not positions on the axis. At dose 4 the mean 11 with 2
    // below and 3 above gives a bar from 9 to 14.
    const std::vector<double> low = {2, 2, 3, 2, 3, 2};
    const std::vector<double> high = {4, 3, 5, 3, 4, 5};
    QJ_Figure figure(width, height);
    // SetErrorBars takes the index of a series in the order of adding, so each call follows its
    // AddSeries, and putting another series in front would shift the numbers. One list of spreads
    // serves both directions; two lists give the lower and upper sides separately.
    figure.SetTitle("Response by dose, mean and spread")
        .SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Log10)
        .SetAxisTitle(QJ_AxisSide::Bottom, "dose (mg)")
        .SetAxisTitle(QJ_AxisSide::Left, "response (%)")
        .AddSeries("treated", dose, response, QJ_SeriesKind::LinePoints, {.markerSize = 8})
        .SetErrorBars(0, QJ_ErrorBars::Y(spread))
        .AddSeries("control", dose, control, QJ_SeriesKind::Points,
                   {.marker = QJ_MarkerShape::Diamond, .markerSize = 9})
        .SetErrorBars(1, QJ_ErrorBars::Y(low, high));
    return figure;
}
