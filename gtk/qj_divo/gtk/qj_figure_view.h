// A GTK 4 widget showing a figure with zoom and pan: the wheel zooms about the pointer (Shift: x
// only, Ctrl: y only), the left button drags the view, the right button zooms to the dragged
// rectangle, a double click or r shows the whole data again, the arrows move the view by a tenth,
// + and - zoom about the centre, s saves the view through a dialog. While it has the keyboard
// focus it draws a focus frame along its edges. What each input does is the view logic's
// (qj_divo/view/qj_view_controller.h): the widget only translates GTK's events.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "qj_divo/gtk/qj_figure_area.h"
#include "qj_divo/view/qj_scene_files.h"
#include "qj_divo/view/qj_view_controller.h"
#include "qj_divo/view/qj_view_scene.h"
#include "qj_divo/view/qj_view_state.h"

// The widget is a GtkDrawingArea that owns what it shows: the state lives as long as the widget,
// and this handle is only a way to reach it. The handle holds one reference to the widget, so an
// application may embed Widget() and drop the handle, or keep the handle to steer the view.
//
// Each frame is drawn anew at the widget's size, the axes chosen for the visible ranges. The
// drawing area asks for 800 x 600 (gtk_drawing_area_set_content_width and _height change that),
// but a window may shrink it down to QJ_FigureAreaMinimumWidth x QJ_FigureAreaMinimumHeight;
// messages about a frame reach the handlers once it is drawn.
class QJ_FigureView {
public:
    // Zoom factor of one wheel step; a step towards the user zooms out by the same factor.
    static constexpr double wheelZoomFactor = QJ_ViewController::wheelZoomFactor;

    explicit QJ_FigureView(std::unique_ptr<QJ_ViewScene> scene);
    QJ_FigureView(QJ_FigureView &&other) noexcept;
    QJ_FigureView &operator=(QJ_FigureView &&other) noexcept;
    QJ_FigureView(const QJ_FigureView &) = delete;
    QJ_FigureView &operator=(const QJ_FigureView &) = delete;
    ~QJ_FigureView();

    // The drawing area, to put into a window or a container.
    GtkWidget *Widget() const { return widget_; }

    // Called with the text for a status line whenever it changes: the data coordinates under the
    // pointer ("x 12.5   y 0.031"), empty outside the plot area, or the outcome of a save.
    void SetStatusHandler(std::function<void(const std::string &)> handler);
    // Called with the outcome of each save ("saved PATH" or the reason it failed), the reason a
    // frame could not be drawn, and why a zoom or pan was refused (QJ_ViewState::Refusal: beyond
    // the zoom limit, outside the calendar; an empty text once one is accepted). Once set, these
    // no longer reach the status handler, so the pointer's coordinates, which follow every move,
    // cannot replace them before they are read.
    void SetMessageHandler(std::function<void(const std::string &)> handler);
    // Called once with the result of saving the first frame drawn to path (for scripts); the
    // handler, when given, also learns the outcome.
    void SaveFirstFrame(std::string path, std::function<void(const QJ_SaveResult &)> handler = {});

    // The visible ranges of the last frame (the whole data before the first).
    QJ_ViewBox View() const;
    // Shows view, when usable for the axes' scales; false otherwise.
    bool SetView(QJ_ViewBox view);
    // Shows the whole data again.
    void Reset();
    // Saves the current view at the widget's current size (800 x 600 before it is shown).
    QJ_SaveResult Save(const std::string &path) const;

    struct Core;

private:
    GtkWidget *widget_ = nullptr;
    std::shared_ptr<Core> core_;
};
