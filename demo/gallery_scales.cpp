// The axes the width-aware scales choose: an hour axis with the date at midnight, category names
// turned to fit, and a logarithmic axis within one decade.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gallery.h"

QJ_Figure HourAxis(int width, int height)
{
    // A reading every ten minutes from 06:00 on 5 March to 18:00 the next day.
    const double start = QJ_ParseIsoDateTime("2024-03-05T06:00").day;
    std::vector<double> time;
    std::vector<double> temperature;
    for (int i = 0; i <= 36 * 6; ++i) {
        time.push_back(start + i / 144.0);
        const double hours = 6 + i / 6.0;
        temperature.push_back(11 + 7 * std::sin((hours - 9) * std::numbers::pi / 12) + 0.6 * std::sin(i * 0.7));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("A day and a half of temperatures", "hours along the axis, the date at midnight")
        .SetScale(QJ_AxisSide::Bottom, QJ_ScaleKind::Calendar)
        .SetAxisTitle(QJ_AxisSide::Left, "°C")
        .AddSeries("", std::move(time), std::move(temperature), QJ_SeriesKind::Line, {.color = QJ_RED});
    return figure;
}

QJ_Figure TurnedCategories(int width, int height)
{
    QJ_Figure figure(width, height);
    figure.SetTitle("Budget by department")
        .SetAxisTitle(QJ_AxisSide::Left, "change (million)")
        .SetCategories({"Administration", "Research and Development", "Sales North", "Sales South", "Customer Service",
                        "Logistics", "Manufacturing", "Marketing"})
        .AddSeries("2023", {3, 9, 4, -2, 5, 6, 8, 4}, QJ_SeriesKind::Bars, {.color = QJ_BLUE})
        .AddSeries("2024", {4, 7, 5, 1, -3, 6, 9, 5}, QJ_SeriesKind::Bars, {.color = QJ_ORANGE});
    return figure;
}

QJ_Figure LogWithinADecade(int width, int height)
{
    // Prices between 2 and 9: one decade is too little for decade ticks, so 2, 3, 4... are labelled.
    std::vector<double> day;
    std::vector<double> price;
    for (int i = 0; i < 120; ++i) {
        day.push_back(i);
        price.push_back(2.2 * std::exp(i * 0.0115) * (1 + 0.05 * std::sin(i * 0.4)));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Price on a Log10 axis within one decade")
        .SetScale(QJ_AxisSide::Left, QJ_ScaleKind::Log10)
        .SetAxisTitle(QJ_AxisSide::Bottom, "trading day")
        .SetAxisTitle(QJ_AxisSide::Left, "price")
        .AddSeries("", std::move(day), std::move(price), QJ_SeriesKind::Line, {.color = QJ_TEAL});
    return figure;
}
