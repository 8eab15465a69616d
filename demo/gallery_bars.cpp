// Clustered and stacked bars with negative values, each as flat bars and as 3-D bars.
#include <string>

#include "gallery.h"
#include "gallery_frame.h"
#include "qj_divo/chart/qj_chart.h"

namespace {

constexpr int seriesCount = 3;
constexpr int seriesColors[seriesCount] = {BLUE, ORANGE, TEAL};

std::string QuarterName(double value)
{
    const int quarter = static_cast<int>(value);
    return quarter == value && quarter >= 1 && quarter <= 4 ? "Q" + std::to_string(quarter) : "";
}

std::string YearName(double value)
{
    const int year = static_cast<int>(value);
    return year == value && year >= 1 && year <= 5 ? std::to_string(2019 + year) : "";
}

struct BarPanel {
    int left, top, right, bottom;
    const char *title;
    int markerType;
};

// One chart of seriesCount bar series over count categories at x = 1, 2, ..., with black outlines.
// stacked: the y range is that of the stacks; otherwise CalcScale leaves room for the bars.
void DrawBarPanel(QJ_GDI &gdi, const BarPanel &panel, const double (*values)[5], int count, bool stacked,
                  std::string (*categoryName)(double))
{
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(panel.left, panel.top, panel.right, panel.bottom);
    const auto pens = IntList({BLACK, BLACK, BLACK});
    const auto brushes = IntList({seriesColors[0], seriesColors[1], seriesColors[2]});
    const auto types = IntList({panel.markerType, panel.markerType, panel.markerType});
    chart.SetColors(pens.get(), types.get(), CONNECTOR_NONE, stacked ? 24 : 14, brushes.get(), nullptr);

    double x[5];
    for (int i = 0; i < count; ++i) {
        x[i] = i + 1;
    }
    if (stacked) {
        chart.SetDivoScale(0, 0, count + 1, 1);  // a category's width of room at both ends
    } else {
        chart.CalcScale(x, 0, 1, count, 0, nullptr);  // the bar padding below widens it
    }
    double totals[10] = {};
    for (int s = 0; s < seriesCount; ++s) {
        if (stacked) {
            chart.CalcScale(values[s], 1, s == 0, count, 0, totals);
            chart.GetStacked(values[s], count, totals);
        } else {
            chart.CalcScale(values[s], 1, s == 0, count, 1, nullptr);
        }
    }
    // Room above and below the data, so the faces of 3-D bars stay inside the plot area.
    const double margin = 0.08 * (chart.yMax - chart.yMin);
    chart.SetDivoScale(chart.xMin, chart.yMin - margin, chart.xMax, chart.yMax + margin);
    chart.SetAxe(AXIS_BOTTOM, 1, 0, LABELS_NUMERIC);
    RenameLabels(*chart.bottomAxis, categoryName);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(BLACK, BLACK, QJ_PEN_DOT, SILVER, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);

    // With the fill flag raised the top and side faces of 3-D bars are filled too.
    const int fill = gdi.GetFill();
    gdi.SetFill(1);
    int offsets[10] = {};
    for (int s = 0; s < seriesCount; ++s) {
        chart.PlotData(s, x, values[s], count, offsets);
    }
    gdi.SetFill(fill);
    chart.DrawCross(BLACK, 1);
    DrawText(gdi, (panel.left + panel.right) / 2, panel.top - 26, panel.title, 1, 3, 15, BLACK, true);
}

}  // namespace

void DrawClusteredBars(QJ_GDI &gdi, int width, int height)
{
    const double values[seriesCount][5] = {{12, -5, 8, 15}, {-7, 9, 4, -3}, {5, 6, -10, 11}};
    const int bottom = height - 70;
    DrawBarPanel(gdi, {70, 80, width / 2 - 30, bottom, "Flat bars", MARKER_BAR}, values, 4, false, QuarterName);
    DrawBarPanel(gdi, {width / 2 + 60, 80, width - 40, bottom, "3-D bars", MARKER_BAR3D}, values, 4, false,
                 QuarterName);
    DrawTitle(gdi, width, "Clustered bars");
    DrawLegend(gdi, 80, height - 28,
               {{"north", seriesColors[0]}, {"south", seriesColors[1]}, {"west", seriesColors[2]}});
}

void DrawStackedBars(QJ_GDI &gdi, int width, int height)
{
    const double values[seriesCount][5] = {{4, 6, -3, 5, 7}, {3, -4, -2, 4, 2}, {-2, 3, 5, -6, 4}};
    const int bottom = height - 70;
    DrawBarPanel(gdi, {70, 80, width / 2 - 30, bottom, "Flat stacked bars", MARKER_STACKED_BAR}, values, 5, true,
                 YearName);
    DrawBarPanel(gdi, {width / 2 + 60, 80, width - 40, bottom, "3-D stacked bars", MARKER_STACKED_BAR3D}, values, 5,
                 true, YearName);
    DrawTitle(gdi, width, "Stacked bars");
    DrawLegend(gdi, 80, height - 28,
               {{"sales", seriesColors[0]}, {"services", seriesColors[1]}, {"licences", seriesColors[2]}});
}
