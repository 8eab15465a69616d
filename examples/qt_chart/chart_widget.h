// A QWidget that shows a chart drawn through the Qt device, redrawn whenever Qt repaints it: on
// show, on resize, on expose.
#pragma once

#include <QWidget>

class ChartWidget : public QWidget {
public:
    explicit ChartWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
