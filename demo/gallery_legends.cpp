// The chart furniture: a title over two lines with a subtitle, long axis titles, and the legend in
// each of its places.
#include <cmath>
#include <string>
#include <vector>

#include "gallery.h"

namespace {

// Builds one figure from computed data and varies just the legend's place and the words that name
// it in the title, so the pictures can be compared with each other. The functions below pass their
// size through and add a place and a matching phrase. These are independent arguments, so a change
// to one needs the same change to the other.
QJ_Figure Furnished(int width, int height, QJ_LegendPlace place, const char *where)
{
    std::vector<double> x, growth, decay, cycle;
    // The bound is inclusive: 41 samples, t running from 0 to 10. Over that span growth climbs
    // from 1 to about 12.2, decay falls from 12 to about 0.08 and cycle swings between 3 and 9, so
    // all three stay readable on one left axis.
    for (int i = 0; i <= 40; ++i) {
        const double t = i * 0.25;
        x.push_back(t);
        growth.push_back(std::exp(t / 4));
        decay.push_back(12 * std::exp(-t / 2));
        cycle.push_back(6 + 3 * std::sin(t));
    }
    QJ_Figure figure(width, height);
    // The phrase lands in mid-sentence, hence its lower case: "lower left" gives "The legend lower
    // left" as the first line.
    figure.SetTitle(std::string("The legend ") + where + "\nunder a title of two lines", "and a subtitle")
        .SetAxisTitle(QJ_AxisSide::Bottom, "elapsed time since the start of the measurement (hours)")
        .SetAxisTitle(QJ_AxisSide::Left, "concentration in the sample (mg/l)")
        .SetLegend(place)
        .AddSeries("growth", x, growth, QJ_SeriesKind::Line, {.color = QJ_BLUE})
        .AddSeries("decay", x, decay, QJ_SeriesKind::LinePoints, {.color = QJ_ORANGE, .markerSize = 7})
        .AddSeries("cycle", x, cycle, QJ_SeriesKind::Points,
                   {.color = QJ_TEAL, .marker = QJ_MarkerShape::Diamond, .markerSize = 8});
    return figure;
}

}  // namespace

QJ_Figure LegendUpperRight(int width, int height)
{
    return Furnished(width, height, QJ_LegendPlace::UpperRight, "upper right");
}

QJ_Figure LegendUpperLeft(int width, int height)
{
    return Furnished(width, height, QJ_LegendPlace::UpperLeft, "upper left");
}

QJ_Figure LegendLowerLeft(int width, int height)
{
    return Furnished(width, height, QJ_LegendPlace::LowerLeft, "lower left");
}

QJ_Figure LegendLowerRight(int width, int height)
{
    return Furnished(width, height, QJ_LegendPlace::LowerRight, "lower right");
}

QJ_Figure LegendOutsideRight(int width, int height)
{
    return Furnished(width, height, QJ_LegendPlace::OutsideRight, "outside on the right");
}

QJ_Figure LegendOutsideBottom(int width, int height)
{
    return Furnished(width, height, QJ_LegendPlace::OutsideBottom, "below the plot");
}
