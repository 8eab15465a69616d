// Calendar axes: the same kind of series over ranges of years, months and days, each labelled in
// the mode its length calls for.
#include <cmath>
#include <string>
#include <vector>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

namespace {

struct CalendarPanel {
    const char *title;
    int firstDay;
    int lastDay;
    int stepDays;
    int markerType;
    int color;
};

void DrawCalendarPanel(QJ_GDI &gdi, const CalendarPanel &panel, int left, int top, int right, int bottom,
                       std::uint64_t seed)
{
    std::vector<double> days, values;
    DemoRandom random(seed);
    double level = 50;
    for (int day = panel.firstDay; day <= panel.lastDay; day += panel.stepDays) {
        level += 2.5 * random.Normal();
        days.push_back(day);
        values.push_back(level + 8 * std::sin(day * 2 * 3.14159265358979 / 365.25));
    }
    const int count = static_cast<int>(days.size());

    QJ_Chart chart(&gdi);
    chart.SetDivoClip(left, top, right, bottom);
    const auto colors = IntList({panel.color});
    const auto types = IntList({panel.markerType});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_LINE, 7, nullptr, nullptr);
    chart.CalcScale(days.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(values.data(), 1, 1, count, 0, nullptr);
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_DATE);
    chart.SetAxe(AXIS_LEFT, 1, 0, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.PlotData(0, days.data(), values.data(), count, nullptr);
    DrawText(gdi, left, top - 8, panel.title, 0, 5, 14, BLACK, true);
}

}  // namespace

void DrawCalendarAxes(QJ_GDI &gdi, int width, int height)
{
    const CalendarPanel panels[] = {
        {"Years: weekly from 10 March 2016 to 20 October 2023", DayNumber(2016, 3, 10), DayNumber(2023, 10, 20), 7,
         MARKER_PIXEL, BLUE},
        {"Months: daily from 12 January to 25 August 2024", DayNumber(2024, 1, 12), DayNumber(2024, 8, 25), 1,
         MARKER_PIXEL, RED},
        {"Days: daily from 3 to 28 May 2024", DayNumber(2024, 5, 3), DayNumber(2024, 5, 28), 1, MARKER_SQUARE, GREEN},
    };
    const int panelHeight = (height - 60) / 3;
    for (int i = 0; i < 3; ++i) {
        const int top = 60 + i * panelHeight + 28;
        DrawCalendarPanel(gdi, panels[i], 70, top, width - 40, top + panelHeight - 80, 100 + i);
    }
    DrawTitle(gdi, width, "Calendar axes");
}
