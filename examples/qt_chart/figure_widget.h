// A QWidget that shows a figure drawn through the Qt device: titles, axes and legend laid out anew
// for the widget's size at every repaint.
#pragma once

#include <QWidget>

#include "qj_divo/figure/qj_figure.h"

class FigureWidget : public QWidget {
public:
    explicit FigureWidget(QJ_Figure figure, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QJ_Figure figure_;
};
