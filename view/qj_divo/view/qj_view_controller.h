// What an interactive figure view does with its input, for any toolkit: the wheel, drags, the
// rectangle zoom, keys and saves steer the view state; each frame is the scene drawn for the view
// with the rubber band and the focus frame over it; the status texts say where the pointer is and
// what became of a request. A toolkit's widget only translates its events into these calls and
// asks for frames on a cairo context.
#pragma once

#include <cairo.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qj_divo/view/qj_scene_files.h"
#include "qj_divo/view/qj_view_keys.h"
#include "qj_divo/view/qj_view_scene.h"
#include "qj_divo/view/qj_view_state.h"

// The view of one scene. Pixels are the widget's logical pixels, x to the right and y downward,
// as the frame is laid out: a toolkit drawing at a device pixel ratio scales its context.
//
// Messages: the status handler gets the pointer's coordinates ("x 12.5   y 0.031", empty off the
// plot area) whenever they change; the message handler gets the outcome of a save ("saved PATH" or
// the reason it failed), the reason a frame could not be drawn, and why a zoom or pan was refused
// (an empty text once one is accepted). Without a message handler, messages go to the status
// handler. Messages found while a frame is drawn are handed to the later hook, so that they reach
// the handlers once the frame is done (a toolkit may not relayout a window while drawing it).
class QJ_ViewController {
public:
    // Zoom factor of one wheel step or one + or - key; a step towards the user zooms out.
    static constexpr double wheelZoomFactor = 1.25;
    // The share of the view's span an arrow key moves it.
    static constexpr double keyPanFraction = 0.1;
    // The width, in pixels, of the frame drawn along the widget's edges while it has the focus.
    static constexpr double focusFrameWidth = 2;

    explicit QJ_ViewController(std::unique_ptr<QJ_ViewScene> scene);

    // Called whenever the view needs a new frame.
    void SetRedrawHook(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // Runs a task after the frame being drawn; without a hook, tasks run at once. The toolkit keeps
    // the controller alive until its tasks have run or are dropped with the widget.
    void SetLaterHook(std::function<void(std::function<void()>)> later) { later_ = std::move(later); }
    void SetStatusHandler(std::function<void(const std::string &)> handler) { statusHandler_ = std::move(handler); }
    void SetMessageHandler(std::function<void(const std::string &)> handler) { messageHandler_ = std::move(handler); }
    // Saves the first frame drawn to path, after that frame, and tells handler (when given) and the
    // message handler the outcome.
    void SaveFirstFrame(std::string path, std::function<void(const QJ_SaveResult &)> handler = {});

    // Draws the frame of a width x height widget on context: the scene showing the view, the rubber
    // band of a right-button drag and, while the widget has the focus, the focus frame.
    void DrawFrame(cairo_t *context, int width, int height);
    // What the last frame drew (not ok before the first).
    const QJ_SceneFrame &LastFrame() const { return lastFrame_; }
    void SetFocused(bool focused);
    bool Focused() const { return focused_; }

    // The pointer moved to (x, y), or left the widget.
    void PointerMoved(double x, double y);
    void PointerLeft();
    // The coordinates text for the pointer, as the status handler last got it.
    const std::string &CoordinateText() const { return coordinates_; }

    // Wheel steps at the pointer (positive towards the user: zooms out); false, changing nothing,
    // when the pointer is not over the plot area or there are no steps, so the toolkit may pass the
    // event on.
    bool Wheel(double steps, QJ_ZoomAxes axes);
    // A left-button drag: begins, then moves by (dx, dy) pixels from where it began.
    void BeginPan();
    void PanBy(double dx, double dy);
    // A right-button drag from (x, y): the band follows the pointer, and its end zooms to the band.
    void BeginBand(double x, double y);
    void BandTo(double x, double y);
    void EndBand(double x, double y);
    // Performs the action of key (QJ_ViewActionOfKey) and answers it: None for a key without one,
    // Save and Quit for the widget to hand to the application.
    QJ_ViewAction Key(QJ_ViewKey key);

    // The visible ranges of the last frame (the whole data before the first).
    QJ_ViewBox View() const { return state_.View(); }
    // Shows view, when usable for the axes' scales; false otherwise, the reason as a message.
    bool SetView(QJ_ViewBox view);
    // Shows the whole data again.
    void Reset();
    // Saves the view at width x height through the one writer (QJ_SaveScene).
    QJ_SaveResult Save(const std::string &path, int width, int height) const;
    // Saves as Save does and tells the message handler the outcome.
    QJ_SaveResult SaveAndReport(const std::string &path, int width, int height);

private:
    // Which kind of message was shown last, so that a notice can take back its own.
    enum class Notice {
        None,
        Refusal,  // why a zoom or pan was refused
        Other,    // a save's outcome, a frame that could not be drawn
    };

    void Status(const std::string &text);
    void Message(const std::string &text, Notice kind = Notice::Other);
    void Withdraw(Notice kind);
    void MessageAfterFrame(std::string text, Notice kind);
    void Later(std::function<void()> task) const;
    void Redraw() const;
    const QJ_ViewBox *RequestedView() const { return showsWhole_ ? nullptr : &state_.View(); }
    // After a zoom or pan: the new view is drawn, or the reason it was refused shown.
    void Changed(bool changed);
    bool InsidePlot(double x, double y) const;
    void ShowPointer();
    void ZoomAboutTheCentre(double factor);

    std::unique_ptr<QJ_ViewScene> scene_;
    std::vector<std::string> categories_;
    QJ_ViewState state_;
    // True while the whole data is shown: the scene then chooses the ranges itself.
    bool showsWhole_ = true;
    bool firstFrameTried_ = false;
    bool focused_ = false;
    Notice notice_ = Notice::None;
    QJ_SceneFrame lastFrame_;
    double pointerX_ = std::numeric_limits<double>::quiet_NaN();
    double pointerY_ = std::numeric_limits<double>::quiet_NaN();
    std::string coordinates_;
    // The rectangle of a right-button drag, in pixels, while it lasts.
    std::optional<QJ_PixelArea> rubberBand_;
    double bandStartX_ = 0;
    double bandStartY_ = 0;
    std::function<void()> redraw_;
    std::function<void(std::function<void()>)> later_;
    std::function<void(const std::string &)> statusHandler_;
    std::function<void(const std::string &)> messageHandler_;
    std::string firstFramePath_;
    std::function<void(const QJ_SaveResult &)> firstFrameHandler_;
};
