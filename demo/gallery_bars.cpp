// Grouped and stacked bars with negative values, each as flat bars and as 3-D bars.
#include <string>
#include <vector>

#include "gallery.h"

namespace {

// Builds four bar figures through one shared routine, whose callers differ only in title, series
// kind and a flag that picks one of two fixed tables. The flag switches data, series names,
// categories and axis title together, so four values go with four quarters and five values with
// five years. Each table row becomes one series, coloured by its index in this array.
const QJ_Color kColors[] = {QJ_BLUE, QJ_ORANGE, QJ_TEAL};

// The flag stacked selects only the data and labels; the drawing style comes from kind, so callers
// must pass a matching pair.
QJ_Figure Bars(int width, int height, const char *title, QJ_SeriesKind kind, bool stacked)
{
    const std::vector<std::vector<double>> grouped = {{12, -5, 8, 15}, {-7, 9, 4, -3}, {5, 6, -10, 11}};
    const std::vector<std::vector<double>> stacks = {{4, 6, -3, 5, 7}, {3, -4, -2, 4, 2}, {-2, 3, 5, -6, 4}};
    const char *const groupNames[] = {"north", "south", "west"};
    const char *const stackNames[] = {"sales", "services", "licences"};
    QJ_Figure figure(width, height);
    figure.SetTitle(title).SetAxisTitle(QJ_AxisSide::Left, stacked ? "margin (million)" : "change (%)");
    if (stacked) {
        figure.SetCategories({"2020", "2021", "2022", "2023", "2024"});
    } else {
        figure.SetCategories({"Q1", "Q2", "Q3", "Q4"});
    }
    // Both tables, both name arrays and kColors have three entries, so a fourth series needs a new
    // entry in each.
    for (int s = 0; s < 3; ++s) {
        figure.AddSeries(stacked ? stackNames[s] : groupNames[s], stacked ? stacks[s] : grouped[s], kind,
                         {.color = kColors[s]});
    }
    return figure;
}

}  // namespace

QJ_Figure ClusteredBars(int width, int height)
{
    return Bars(width, height, "Grouped bars", QJ_SeriesKind::Bars, false);
}

QJ_Figure ClusteredBars3D(int width, int height)
{
    return Bars(width, height, "Grouped 3-D bars", QJ_SeriesKind::Bars3D, false);
}

QJ_Figure StackedBars(int width, int height)
{
    return Bars(width, height, "Stacked bars", QJ_SeriesKind::StackedBars, true);
}

QJ_Figure StackedBars3D(int width, int height)
{
    return Bars(width, height, "Stacked 3-D bars", QJ_SeriesKind::StackedBars3D, true);
}
