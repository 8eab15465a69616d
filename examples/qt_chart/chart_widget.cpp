// The example chart: two series over a dotted grid, laid out to the widget's size.
#include "chart_widget.h"

#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "qj_divo/device/qt_device.h"
#include "qj_divo/qj_divo.h"

namespace {

constexpr int black = 0;
constexpr int blue = 9;
constexpr int red = 12;
constexpr int silver = 23;

// The connector pointer is kept in a local because the colour of each series is set on it right
// after that series' AddSeriesStyle call. Keep those calls in pairs, and keep the CalcScale calls
// ahead of the axes and the plots.
void DrawChart(QJ_GDI &gdi, int width, int height)
{
    constexpr int count = 200;
    std::vector<double> x(count), damped(count), wave(count);
    // x runs from 0 to 199 * 0.06 = 11.94; damped starts at its peak of 3.2 and wave stays between
    // -1.9 and 0.9.
    for (int i = 0; i < count; ++i) {
        x[i] = i * 0.06;
        damped[i] = 3.2 * std::exp(-x[i] / 4) * std::cos(1.3 * x[i]);
        wave[i] = 1.4 * std::sin(0.7 * x[i]) - 0.5;
    }
    QJ_Chart chart(&gdi);
    // Fixed margins leave room around the plot: a 720 x 480 widget gives 70, 20, 690, 430.
    chart.SetDivoClip(70, 20, width - 30, height - 50);
    auto *connector = new QJ_StandardConnector(&gdi, 2);
    chart.SetMarker(new QJ_StandardMarker(&gdi));
    chart.SetConnector(connector);
    chart.AddSeriesStyle(MARKER_PIXEL, CONNECTOR_LINE);
    connector->SetColor16(blue, blue, 1);
    chart.AddSeriesStyle(MARKER_PIXEL, CONNECTOR_LINE);
    connector->SetColor16(red, red, 1);
    chart.CalcScale(x.data(), 0, 1, count, 0, nullptr);
    chart.CalcScale(damped.data(), 1, 1, count, 0, nullptr);
    chart.CalcScale(wave.data(), 1, 0, count, 0, nullptr);
    chart.SetAxe(AXIS_BOTTOM, 2, 0, LABELS_NUMERIC);
    chart.SetAxe(AXIS_LEFT, 2, 0, LABELS_NUMERIC);
    chart.DrawAxes(black, black, QJ_PEN_DOT, silver, 1, 5, AXIS_BOTTOM | AXIS_LEFT, 0);
    chart.DrawCross(black, 1);
    chart.PlotData(0, x.data(), damped.data(), count, nullptr);
    chart.PlotData(1, x.data(), wave.data(), count, nullptr);
}

}  // namespace

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    // At this minimum the clip is 70, 20, 210, 130, so the margins cannot cross.
    setMinimumSize(240, 180);
    // Qt no longer erases the background, so paintEvent must cover the whole widget itself, which
    // its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Declaration order matters: device points at painter and gdi at device, and destruction runs
    // in reverse.
    QJ_QtDevice device(&painter, QJ_QtAntialias::Default);
    QJ_GDI gdi(&device);
    DrawChart(gdi, width(), height());
}

void ChartWidget::resizeEvent(QResizeEvent *)
{
    // The layout follows the size: the whole chart is drawn again.
    update();
}
