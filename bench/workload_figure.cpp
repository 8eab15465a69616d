// The workload figures, built through QJ_Figure as an application would.
#include "workload_figure.h"

#include <algorithm>
#include <utility>

#include "workload_chart.h"

namespace {

// The y range the grouped bars take: every value, and zero, where the bars rise from.
std::pair<double, double> GroupedBarRange(const WorkloadData &data)
{
    // Starting both bounds at zero keeps zero in the range: values from 20 to 80 give {0, 80}, and
    // values from -50 to -10 give {-50, 0}.
    double low = 0;
    double high = 0;
    for (const std::vector<double> &values : data.series) {
        // Both iterators are dereferenced below, so each array needs at least one value.
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        low = std::min(low, *least);
        high = std::max(high, *most);
    }
    return {low, high};
}

// Empties data.series into the figure; x is passed unmoved because the next series needs the same
// centres.
void AddBars(QJ_Figure &figure, WorkloadData &data, QJ_SeriesKind kind)
{
    for (std::vector<double> &values : data.series) {
        figure.AddSeries({}, data.x, std::move(values), kind);
    }
}

}  // namespace

QJ_Figure WorkloadFigure(const Workload &workload, WorkloadData data)
{
    QJ_Figure figure(chartWidth, chartHeight);
    switch (workload.kind) {
        case WorkloadKind::Line:
            figure.AddSeries({}, std::move(data.x), std::move(data.y), QJ_SeriesKind::Line);
            break;
        case WorkloadKind::Scatter:
            figure.AddSeries({}, std::move(data.x), std::move(data.y), QJ_SeriesKind::Points,
                             QJ_SeriesStyle{.marker = QJ_MarkerShape::Square});
            break;
        case WorkloadKind::Bars:
            AddBars(figure, data, QJ_SeriesKind::Bars);
            break;
        case WorkloadKind::Stacked:
            AddBars(figure, data, QJ_SeriesKind::StackedBars);
            break;
        case WorkloadKind::Floor: {
            // With no series added, the y range has to be worked out from the values themselves.
            const auto [low, high] = GroupedBarRange(data);
            // Centres lie half a category inside the ends: four categories have centres 0.5 to 3.5
            // and a view from 0 to 4.
            figure.SetView(QJ_AxisSide::Bottom, 0, static_cast<double>(data.x.size()));
            figure.SetView(QJ_AxisSide::Left, low, high);
            break;
        }
    }
    return figure;
}
