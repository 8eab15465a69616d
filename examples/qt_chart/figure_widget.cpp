// The figure on the widget: the figure paints its background and lays itself out on the device.
#include "figure_widget.h"

#include <QPainter>
#include <utility>

#include "qj_divo/device/qt_device.h"

FigureWidget::FigureWidget(QJ_Figure figure, QWidget *parent) : QWidget(parent), figure_(std::move(figure))
{
    setMinimumSize(240, 180);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QJ_QtDevice device(&painter, QJ_QtAntialias::Default);
    figure_.Draw(device, width(), height());  // laid out for the widget's size, text measured by Qt
}
