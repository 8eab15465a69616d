// Label formats with a reversed and a symmetric logarithmic axis: a countdown of days and the daily
// net flows of an account, gains and losses over six decades around zero.
#include <cmath>
#include <vector>

#include "gallery.h"

QJ_Figure FormatsReversedSymLog(int width, int height)
{
    std::vector<double> days;
    std::vector<double> flow;
    for (int day = 30; day >= 0; --day) {
        days.push_back(day);
        // Gains and losses of every size: a sign and a magnitude from 1 to a million.
        const double magnitude = std::pow(10.0, 6.0 * (0.5 + 0.5 * std::sin(day * 1.7)));
        const double sign = std::cos(day * 0.9) >= 0 ? 1 : -1;
        flow.push_back(day % 7 == 3 ? 0 : sign * std::round(magnitude));
    }
    QJ_Figure figure(width, height);
    figure.SetTitle("Net flow before the close", "days counted down to the right, flows on a symmetric log axis")
        .SetScale(QJ_AxisSide::Left, QJ_ScaleKind::SymLog)
        .SetReversed(QJ_AxisSide::Bottom)
        .SetLabelFormat(QJ_AxisSide::Bottom, QJ_LabelFormat::Parse("%g d").format)
        .SetLabelFormat(QJ_AxisSide::Left, QJ_LabelFormat::Parse("€%'.0f").format)
        .SetAxisTitle(QJ_AxisSide::Bottom, "days before the close")
        .SetAxisTitle(QJ_AxisSide::Left, "net flow")
        .AddSeries("", std::move(days), std::move(flow), QJ_SeriesKind::LinePoints,
                   {.color = QJ_BLUE, .markerSize = 6});
    return figure;
}
