// A window showing a figure in the zoomable QJ_FigureWidget above a status line: the pointer's
// coordinates on the left, the last message (a save's outcome, a refused zoom) on the right. s
// asks for a file name to save the view under; q closes the window.
#pragma once

#include <QLabel>
#include <QWidget>

#include "qj_divo/qt/qj_figure_widget.h"

class ViewWindow : public QWidget {
public:
    explicit ViewWindow(QJ_Figure figure, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void AskToSave();

    QJ_FigureWidget *view_;
    QLabel *coordinates_;
    QLabel *message_;
};
