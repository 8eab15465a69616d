// What an interactive figure view does with its input, for any toolkit: the wheel, drags, the
// rectangle zoom, keys and saves steer the view state; each frame is the scene drawn for the view
// with the rubber band and the focus frame over it; the status texts say where the pointer is and
// what became of a request. Hovering shows a tooltip for the data point under the pointer, a click
// picks a point or hides and shows a series through its legend entry. A toolkit's widget only
// translates its events into these calls and asks for frames on a cairo context.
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
//
// Frames: the scene's picture is kept in an image of the target's device pixels and drawn again
// from it while only the overlays change (the tooltip, the crosshair, the rubber band, the focus
// frame), so hovering costs a copy of the image rather than a figure; a new view, size or series
// choice draws the scene anew.
//
// Hovering: within hoverRadius pixels of a shown series' point, the frame shows a tooltip with the
// series' name and the point's x and y in the axes' terms (QJ_CoordinateText), placed by
// QJ_PlaceTooltip; where no quadrant has room there is no tooltip (the status line still reads the
// pointer). The crosshair, when on, draws one-pixel lines across the plot area through the
// pointer's pixel.
//
// Clicks (a press and release without a drag): on a legend entry the series is hidden, or shown
// again; while the whole data is shown the axes fit the shown series, a zoomed view stays. On a
// point within hoverRadius the point handler gets it; elsewhere nothing happens.
class QJ_ViewController {
public:
    // How near, in pixels, the pointer must come to a point for its tooltip or a click to pick it.
    static constexpr double hoverRadius = 6;
    // Zoom factor of one wheel step or one + or - key; a step towards the user zooms out.
    static constexpr double wheelZoomFactor = 1.25;
    // The share of the view's span an arrow key moves it.
    static constexpr double keyPanFraction = 0.1;
    // The width, in pixels, of the frame drawn along the widget's edges while it has the focus.
    static constexpr double focusFrameWidth = 2;
    // The grey level of the crosshair's lines.
    static constexpr double crosshairGrey = 0.35;

    explicit QJ_ViewController(std::unique_ptr<QJ_ViewScene> scene);

    // Called whenever the view needs a new frame.
    void SetRedrawHook(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // Runs a task after the frame being drawn; without a hook, tasks run at once. The toolkit keeps
    // the controller alive until its tasks have run or are dropped with the widget.
    void SetLaterHook(std::function<void(std::function<void()>)> later) { later_ = std::move(later); }
    void SetStatusHandler(std::function<void(const std::string &)> handler) { statusHandler_ = std::move(handler); }
    void SetMessageHandler(std::function<void(const std::string &)> handler) { messageHandler_ = std::move(handler); }
    // Called with the point a click picked.
    void SetPointHandler(std::function<void(const QJ_ScenePoint &)> handler) { pointHandler_ = std::move(handler); }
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
    // The point whose tooltip is shown, and the tooltip's text and box (empty and nothing without).
    const std::optional<QJ_ScenePoint> &Hovered() const { return hovered_; }
    std::string TooltipText() const;
    // Where the last frame drew the tooltip, or nothing.
    const std::optional<QJ_PixelArea> &TooltipBox() const { return tooltipBox_; }
    // The crosshair through the pointer: on or off (off at first; the c key toggles it).
    void SetCrosshair(bool on);
    bool Crosshair() const { return crosshair_; }
    // A click at (x, y): toggles the series of a legend entry or hands a point near to the point
    // handler.
    void Click(double x, double y);
    // Hides a shown series or shows a hidden one again; false for a series the scene lacks.
    bool ToggleSeries(int series);
    bool SeriesHidden(int series) const { return scene_->SeriesHidden(series); }
    // How many times the scene has been drawn (overlays redrawn from the kept image do not count).
    std::size_t SceneDraws() const { return sceneDraws_; }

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
    // True while the whole data is shown: before any zoom or move, and after a reset.
    bool ShowsWhole() const { return showsWhole_; }
    // Shows scene instead (data that grew, for one): its whole data when the whole data was shown,
    // else the same view. Its axes' scales are those of the scene it replaces.
    void SetScene(std::unique_ptr<QJ_ViewScene> scene);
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
    // Draws the scene for the view on context and follows what it showed.
    void DrawScene(cairo_t *context, int width, int height);
    // Whether the kept image holds the scene as the next frame of that size would draw it.
    bool KeptImageFits(int pixelWidth, int pixelHeight) const;
    // Finds the point under the pointer; true when another one (or none) is now hovered.
    bool Hover();
    // The pointer's coordinates as the status line and the tooltip read them.
    std::string Coordinates(double x, double y) const;
    void DrawTooltip(cairo_t *context);
    void DrawCrosshair(cairo_t *context) const;
    // The scene's picture may have changed: the kept image is stale.
    void SceneChanged() { ++sceneVersion_; }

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
    std::optional<QJ_ScenePoint> hovered_;
    bool crosshair_ = false;
    std::optional<QJ_PixelArea> tooltipBox_;
    std::function<void(const QJ_ScenePoint &)> pointHandler_;
    // The scene's last picture in device pixels, and what it was drawn for.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t *)> image_{nullptr, cairo_surface_destroy};
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    mutable unsigned long sceneVersion_ = 0;
    unsigned long imageVersion_ = 0;
    std::size_t sceneDraws_ = 0;
    std::string firstFramePath_;
    std::function<void(const QJ_SaveResult &)> firstFrameHandler_;
};
