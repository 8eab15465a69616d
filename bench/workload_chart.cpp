// The workload charts, drawn with QJ_Chart as an application would.
#include "workload_chart.h"

#include <vector>

#include "qj_divo/axes/qj_axe.h"
#include "qj_divo/chart/qj_chart.h"

namespace {

constexpr int black = 0;
constexpr int noGrid = -1;
constexpr int noMarker = 0;
constexpr int clusteredBarSize = 1;  // three clustered bars share a category of about 3.5 pixels
constexpr int stackedBarSize = 3;    // one stacked bar per category
constexpr int squareSize = 6;

void DrawNumericAxes(QJ_Chart &chart)
{
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(black, black, noGrid, 0, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
}

// One series of count points: a connector of type connectorType and markers of markerType.
void DrawSeries(QJ_Chart &chart, const WorkloadData &data, int markerType, int connectorType, int markerSize)
{
    const auto colors = IntList({seriesPalette[0]});
    const auto types = IntList({markerType});
    chart.SetColors(colors.get(), types.get(), connectorType, markerSize, nullptr, nullptr);
    const int count = static_cast<int>(data.x.size());
    chart.CalcScale(data.x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(data.y.data(), 1, 1, count, 0, nullptr);
    DrawNumericAxes(chart);
    chart.PlotData(0, data.x.data(), data.y.data(), count, nullptr);
}

// Three series of flat bars, side by side or stacked (negative values below the zero row); with
// axesOnly the clustered chart's axes alone.
void DrawBars(QJ_Chart &chart, const WorkloadData &data, bool stacked, bool axesOnly = false)
{
    const int markerType = stacked ? MARKER_STACKED_BAR : MARKER_BAR;
    const auto colors = IntList({seriesPalette[0], seriesPalette[1], seriesPalette[2]});
    const auto types = IntList({markerType, markerType, markerType});
    chart.SetColors(colors.get(), types.get(), CONNECTOR_NONE, stacked ? stackedBarSize : clusteredBarSize, nullptr,
                    nullptr);
    // The categories fill the x range [0, count] exactly, so the axis keeps it and the bars of
    // each category stay inside their category's pixels.
    const int count = static_cast<int>(data.x.size());
    chart.SetDivoScale(0, 0, count, 1);
    std::vector<double> totals(2 * data.x.size());
    for (int s = 0; s < barSeriesCount; ++s) {
        const double *values = data.series[s].data();
        chart.CalcScale(values, 1, s == 0, count, 0, stacked ? totals.data() : nullptr);
        if (stacked) {
            chart.GetStacked(values, count, totals.data());
        }
    }
    DrawNumericAxes(chart);
    if (axesOnly) {
        return;
    }
    std::vector<int> offsets(2 * data.x.size());
    for (int s = 0; s < barSeriesCount; ++s) {
        chart.PlotData(s, data.x.data(), data.series[s].data(), count, offsets.data());
    }
}

}  // namespace

std::unique_ptr<QJ_List> IntList(std::initializer_list<int> values)
{
    auto list = std::make_unique<QJ_List>(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
    for (const int value : values) {
        list->Add(value);
    }
    return list;
}

void DrawWorkload(QJ_GDI &gdi, const Workload &workload, const WorkloadData &data)
{
    QJ_Chart chart(&gdi);
    chart.SetDivoClip(plotLeft, plotTop, plotRight, plotBottom);
    switch (workload.kind) {
        case WorkloadKind::Line:
            DrawSeries(chart, data, noMarker, CONNECTOR_LINE, 1);
            break;
        case WorkloadKind::Scatter:
            DrawSeries(chart, data, MARKER_SQUARE, CONNECTOR_NONE, squareSize);
            break;
        case WorkloadKind::Bars:
            DrawBars(chart, data, false);
            break;
        case WorkloadKind::Stacked:
            DrawBars(chart, data, true);
            break;
        case WorkloadKind::Floor:
            DrawBars(chart, data, false, true);
            break;
    }
}
