// Calendar axes: the same kind of series over years, months and days, each labelled as its
// length calls for.
#include <cmath>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"

namespace {

// Makes up one index series over a range of day numbers and draws it on a calendar axis, for three
// entry points that differ in range, step, series kind, colour and seed. The level is a random
// walk from 50, and a yearly sine wave of height 8 is added to each stored value without feeding
// back into the walk. Changing a seed or a step therefore changes the whole curve.
QJ_Figure CalendarFigure(int width, int height, const char *title, int firstDay, int lastDay, int stepDays,
                         QJ_SeriesKind kind, QJ_Color color, std::uint64_t seed)
{
    std::vector<double> days, values;
    DemoRandom random(seed);
    double level = 50;
    // The last day is included only if the steps land on it: from 0 to 10 by 7 gives days 0 and 7.
    for (int day = firstDay; day <= lastDay; day += stepDays) {
        level += 2.5 * random.Normal();
        days.push_back(day);
        values.push_back(level + 8 * std::sin(day * 2 * 3.14159265358979 / 365.25));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle(title)
        .SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .SetAxisTitle(QJ_AxisSide::Left, "index")
        .SetLegend(QJ_LegendPlace::None)
        .AddSeries("index", days, values, kind, {.color = color, .lineWidth = 1});
    return figure;
}

}  // namespace

QJ_Figure CalendarYears(int width, int height)
{
    return CalendarFigure(width, height, "Years: weekly from 10 March 2016 to 20 October 2023", DayNumber(2016, 3, 10),
                          DayNumber(2023, 10, 20), 7, QJ_SeriesKind::Line, QJ_BLUE, 100);
}

QJ_Figure CalendarMonths(int width, int height)
{
    return CalendarFigure(width, height, "Months: daily from 12 January to 25 August 2024", DayNumber(2024, 1, 12),
                          DayNumber(2024, 8, 25), 1, QJ_SeriesKind::Line, QJ_RED, 101);
}

QJ_Figure CalendarDays(int width, int height)
{
    return CalendarFigure(width, height, "Days: daily from 3 to 28 May 2024", DayNumber(2024, 5, 3),
                          DayNumber(2024, 5, 28), 1, QJ_SeriesKind::LinePoints, QJ_GREEN, 102);
}
