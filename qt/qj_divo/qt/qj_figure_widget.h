// A Qt widget showing a figure with zoom and pan: the wheel zooms about the pointer (Shift: x
// only, Ctrl: y only), the left button drags the view, the right button zooms to the dragged
// rectangle (drawn as a band while it is dragged), a double click or r shows the whole data again,
// the arrows move the view by a tenth, + and - zoom about the centre, s asks the application to
// save (SaveRequested). While it has the keyboard focus it draws a focus frame along its edges.
// What each input does is the view logic's (qj_divo/view/qj_view_controller.h), which the GTK
// widget shares: this widget only translates Qt's events.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "qj_divo/figure/qj_figure.h"
#include "qj_divo/view/qj_scene_files.h"
#include "qj_divo/view/qj_view_controller.h"
#include "qj_divo/view/qj_view_scene.h"
#include "qj_divo/view/qj_view_state.h"

// Each frame is the scene drawn anew for the widget's size, its axes chosen for the visible
// ranges, through cairo on an image of the widget's device pixels (devicePixelRatioF) with the
// layout in logical pixels, so HiDPI screens get a sharp picture. The widget asks for 800 x 600
// and may be shrunk to 160 x 120. Messages about a frame are emitted once it is drawn.
class QJ_FigureWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr double wheelZoomFactor = QJ_ViewController::wheelZoomFactor;
    static constexpr int preferredWidth = 800;
    static constexpr int preferredHeight = 600;
    static constexpr int smallestWidth = 160;
    static constexpr int smallestHeight = 120;

    explicit QJ_FigureWidget(QJ_Figure figure, QWidget *parent = nullptr);
    explicit QJ_FigureWidget(std::unique_ptr<QJ_ViewScene> scene, QWidget *parent = nullptr);
    ~QJ_FigureWidget() override;

    // The visible ranges of the last frame (the whole data before the first).
    QJ_ViewBox View() const;
    // Shows view, when usable for the axes' scales; false otherwise, the reason in MessageChanged.
    bool SetView(QJ_ViewBox view);
    // Shows the whole data again.
    void Reset();
    // Saves the current view at the widget's size (800 x 600 before it is shown or resized) to a
    // .png, .svg or .pdf file through the one writer, and emits the outcome ("saved PATH" or the
    // reason) in MessageChanged.
    QJ_SaveResult Save(const std::string &path);
    // The data coordinates under the pointer ("x 12.5   y 0.031"), empty off the plot area.
    QString CoordinateText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The pointer's coordinates changed: the text of CoordinateText.
    void CoordinatesChanged(const QString &text);
    // The outcome of a save, the reason a frame could not be drawn, why a zoom or pan was refused
    // (beyond the zoom limit, outside the calendar), or an empty text once one is accepted.
    void MessageChanged(const QString &text);
    // The s key: the application asks where to save and calls Save.
    void SaveRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Drag { None, Pan, Band };

    QSize SaveSize() const;

    std::unique_ptr<QJ_ViewController> view_;
    // The last frame's device pixels, kept for the next frame of the same size.
    QImage frame_;
    Drag drag_ = Drag::None;
    QPointF dragStart_;
};
