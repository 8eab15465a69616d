// Three gallery charts again in the dark and the print theme, their series in the theme's colours.
#include <utility>
#include <vector>

#include "gallery.h"

namespace {

// The figure in the theme: the series keep their data, kinds and markers but give up the colours
// they named, so the theme's cycle colours them.
QJ_Figure Themed(QJ_Figure figure, const QJ_Theme &theme)
{
    std::vector<QJ_Series> series = figure.Series();
    figure.ClearSeries();
    for (QJ_Series &one : series) {
        one.style.color.reset();
        figure.AddSeries(std::move(one.name), std::move(one.x), std::move(one.y), one.kind, std::move(one.style));
    }
    return figure.SetTheme(theme);
}

}  // namespace

QJ_Figure LineChartDark(int width, int height)
{
    return Themed(LineChart(width, height), QJ_Theme::Dark());
}

QJ_Figure LineChartPrint(int width, int height)
{
    return Themed(LineChart(width, height), QJ_Theme::Print());
}

QJ_Figure ClusteredBarsDark(int width, int height)
{
    return Themed(ClusteredBars(width, height), QJ_Theme::Dark());
}

QJ_Figure ClusteredBarsPrint(int width, int height)
{
    return Themed(ClusteredBars(width, height), QJ_Theme::Print());
}

QJ_Figure LegendUpperRightDark(int width, int height)
{
    return Themed(LegendUpperRight(width, height), QJ_Theme::Dark());
}

QJ_Figure LegendUpperRightPrint(int width, int height)
{
    return Themed(LegendUpperRight(width, height), QJ_Theme::Print());
}
