// Shares of a whole: a household budget as a pie, a web site's visitors by browser as a donut whose
// small browsers make up one "other" slice.
#include <vector>

#include "gallery.h"

QJ_Figure BudgetPie(int width, int height)
{
    QJ_Figure figure(width, height);
    // Names and amounts are paired by position, so both lists need the same order and length. The
    // amounts need not add up to 100: they total 2720, which makes rent 1150 / 2720, about 42 %.
    figure.SetTitle("Where the money goes", "a month's household spending")
        .SetCategories({"Rent", "Food", "Transport", "Energy", "Savings", "Leisure", "Phone", "Insurance"})
        .AddSeries("spending", std::vector<double>{1150, 520, 240, 160, 300, 210, 45, 95}, QJ_SeriesKind::Pie);
    return figure;
}

QJ_Figure BrowserDonut(int width, int height)
{
    QJ_SeriesStyle style;
    // The threshold is a share of the total. The visits sum to 99900, so 3 % is 2997: the last
    // five entries, up to 2500 for "Bots", fall below it and merge into one slice of 6000, about 6
    // %.
    style.pie = {.innerRadius = 0.55, .mergeBelow = 0.03, .otherName = "Other browsers"};
    QJ_Figure figure(width, height);
    figure.SetTitle("Visitors by browser")
        .SetCategories(
            {"Chromium-based", "Gecko-based", "WebKit-based", "Text mode", "Console", "Embedded", "Bots", "Unknown"})
        .AddSeries("visits", std::vector<double>{61200, 18400, 14300, 1200, 600, 900, 2500, 800}, QJ_SeriesKind::Pie,
                   style);
    return figure;
}

QJ_Figure LongNamedHorizontalBars(int width, int height)
{
    // Positions of the five categories on the left axis, shared by both series, so that 34 and 25
    // minutes both belong to the first route.
    const std::vector<double> rows = {0, 1, 2, 3, 4};
    QJ_Figure figure(width, height);
    figure.SetTitle("Journey times by route")
        .SetAxisTitle(QJ_AxisSide::Bottom, "minutes")
        .SetCategories(QJ_AxisSide::Left, {"Harbour to the old town", "Airport express", "University ring road",
                                           "Riverside night line", "Hospital shuttle"})
        .AddSeries("peak", rows, std::vector<double>{34, 22, 41, 18, 27}, QJ_SeriesKind::HBars, {.valueLabels = true})
        .AddSeries("off-peak", rows, std::vector<double>{25, 19, 29, 16, 21}, QJ_SeriesKind::HBars,
                   {.valueLabels = true});
    return figure;
}
