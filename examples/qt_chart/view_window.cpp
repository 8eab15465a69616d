// The figure widget in a window with a status line, as an application embeds it.
#include "view_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "qj_divo/qt/qj_qt_view_key.h"

ViewWindow::ViewWindow(QJ_Figure figure, QWidget *parent)
    : QWidget(parent),
      view_(new QJ_FigureWidget(std::move(figure), this)),
      coordinates_(new QLabel(this)),
      message_(new QLabel(this))
{
    // Room for two coordinates of calendar time, so the message beside it keeps its place.
    coordinates_->setMinimumWidth(coordinates_->fontMetrics().averageCharWidth() * 36);
    message_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *status = new QHBoxLayout;
    status->setContentsMargins(6, 2, 6, 2);
    status->addWidget(coordinates_);
    status->addWidget(message_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addLayout(status);
    connect(view_, &QJ_FigureWidget::CoordinatesChanged, coordinates_, &QLabel::setText);
    connect(view_, &QJ_FigureWidget::MessageChanged, message_, &QLabel::setText);
    connect(view_, &QJ_FigureWidget::SaveRequested, this, &ViewWindow::AskToSave);
    view_->setFocus();
}

void ViewWindow::AskToSave()
{
    const QString path = QFileDialog::getSaveFileName(this, "Save the view (.png, .svg or .pdf)", "chart.png");
    if (!path.isEmpty()) {
        view_->Save(path.toStdString());
    }
}

void ViewWindow::keyPressEvent(QKeyEvent *event)
{
    // The keys the figure widget leaves to its window: q (the view's Quit) closes it.
    if (QJ_ViewActionOfKey(QJ_QtViewKey(*event)) == QJ_ViewAction::Quit) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
