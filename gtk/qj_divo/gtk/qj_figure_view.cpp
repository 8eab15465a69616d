// The figure view widget: a drawing area, its input controllers and the view state they steer.
#include "qj_divo/gtk/qj_figure_view.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "qj_divo/gtk/qj_coordinate_text.h"
#include "qj_divo/gtk/qj_figure_area.h"

namespace {

constexpr int defaultWidth = 800;
constexpr int defaultHeight = 600;
constexpr guint leftButton = GDK_BUTTON_PRIMARY;
constexpr guint rightButton = GDK_BUTTON_SECONDARY;

// Which kind of message the status line's right shows, so that a notice can take back its own.
enum class Notice {
    None,
    Refusal,  // why a zoom or pan was refused
    Other,    // a save's outcome, a frame that could not be drawn
};

}  // namespace

struct QJ_FigureView::Core : std::enable_shared_from_this<QJ_FigureView::Core> {
    std::unique_ptr<QJ_ViewScene> scene;
    std::vector<std::string> categories;
    GtkWidget *area = nullptr;
    QJ_ViewState state;
    // True while the whole data is shown: the scene then chooses the ranges itself.
    bool showsWhole = true;
    bool firstFrameTried = false;
    Notice notice = Notice::None;
    QJ_SceneFrame lastFrame;
    double pointerX = NAN;
    double pointerY = NAN;
    // The rectangle of a right-button drag, in pixels, while it lasts.
    std::optional<QJ_PixelArea> rubberBand;
    double dragStartX = 0;
    double dragStartY = 0;
    std::function<void(const std::string &)> statusHandler;
    std::function<void(const std::string &)> messageHandler;
    std::string firstFramePath;
    std::function<void(const QJ_SaveResult &)> firstFrameHandler;

    void Status(const std::string &text) const
    {
        if (statusHandler) {
            statusHandler(text);
        }
    }

    // The outcome of a save or a frame that could not be drawn: to the message handler when
    // there is one, else to the status line.
    void Message(const std::string &text, Notice kind = Notice::Other)
    {
        notice = text.empty() ? Notice::None : kind;
        if (messageHandler) {
            messageHandler(text);
        } else {
            Status(text);
        }
    }

    // Clears the message when it is a notice of this kind.
    void Withdraw(Notice kind)
    {
        if (notice == kind) {
            Message({}, Notice::None);
        }
    }

    // A message found while drawing, shown once the frame is done: a label changed during a
    // snapshot asks for a new size of the window being drawn, which GTK then leaves blank.
    void MessageAfterFrame(std::string text, Notice kind)
    {
        struct Later {
            std::shared_ptr<Core> core;
            std::string text;
            Notice kind;
        };
        g_idle_add_full(
            G_PRIORITY_DEFAULT_IDLE,
            [](gpointer data) {
                const auto *later = static_cast<Later *>(data);
                if (later->text.empty()) {
                    later->core->Withdraw(later->kind);
                } else {
                    later->core->Message(later->text, later->kind);
                }
                return G_SOURCE_REMOVE;
            },
            new Later{shared_from_this(), std::move(text), kind},
            [](gpointer data) { delete static_cast<Later *>(data); });
    }

    const QJ_ViewBox *RequestedView() const { return showsWhole ? nullptr : &state.View(); }

    void Redraw() const { gtk_widget_queue_draw(area); }

    // After a zoom or pan: the new view is drawn, or the reason it was refused shown.
    void Changed(bool changed)
    {
        if (changed) {
            showsWhole = false;
            Withdraw(Notice::Refusal);
            Redraw();
        } else if (!state.Refusal().empty()) {
            Message(state.Refusal(), Notice::Refusal);
        }
    }

    void Draw(cairo_t *context, int width, int height)
    {
        lastFrame = scene->Draw(context, width, height, RequestedView());
        if (!firstFrameTried) {
            firstFrameTried = true;
            if (!firstFramePath.empty()) {
                // The save runs after the frame, holding the state alive until it has run; a frame
                // that cannot be drawn cannot be saved either, and the save says why.
                g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, SaveFirstFrameLater,
                                new std::shared_ptr<Core>(shared_from_this()), ReleaseShared);
            }
        }
        if (!lastFrame.ok) {
            MessageAfterFrame(lastFrame.error, Notice::Other);
            return;
        }
        // The state follows what was shown, so the next zoom starts from the ranges on screen.
        state.SetView(lastFrame.shown);
        // A view at the zoom limit of a smaller window is below the limit of a larger one: it is
        // widened to the new limit and drawn again, so its ticks keep their labels.
        if (!showsWhole && state.WidenToTheZoomLimit(lastFrame.plot)) {
            lastFrame = scene->Draw(context, width, height, &state.View());
            if (!lastFrame.ok) {
                MessageAfterFrame(lastFrame.error, Notice::Other);
                return;
            }
            state.SetView(lastFrame.shown);
        }
        if (rubberBand) {
            DrawRubberBand(context, *rubberBand);
        }
    }

    static void DrawRubberBand(cairo_t *context, const QJ_PixelArea &band)
    {
        const double dash[] = {4, 3};
        cairo_save(context);
        cairo_set_source_rgba(context, 0.1, 0.3, 0.8, 0.15);
        cairo_rectangle(context, band.left, band.top, band.right - band.left, band.bottom - band.top);
        cairo_fill_preserve(context);
        cairo_set_source_rgb(context, 0.1, 0.3, 0.8);
        cairo_set_line_width(context, 1);
        cairo_set_dash(context, dash, 2, 0);
        cairo_stroke(context);
        cairo_restore(context);
    }

    static void ReleaseShared(gpointer data) { delete static_cast<std::shared_ptr<Core> *>(data); }

    static gboolean SaveFirstFrameLater(gpointer data)
    {
        Core *core = static_cast<std::shared_ptr<Core> *>(data)->get();
        const QJ_SaveResult result = core->SaveAt(core->firstFramePath);
        core->Message(result.ok ? "saved " + core->firstFramePath : result.error);
        if (core->firstFrameHandler) {
            core->firstFrameHandler(result);
        }
        return G_SOURCE_REMOVE;
    }

    QJ_SaveResult SaveAt(const std::string &path) const
    {
        const int width = gtk_widget_get_width(area);
        const int height = gtk_widget_get_height(area);
        return QJ_SaveScene(*scene, RequestedView(), width > 0 ? width : defaultWidth,
                            height > 0 ? height : defaultHeight, path);
    }

    bool InsidePlot(double x, double y) const
    {
        const QJ_PixelArea &plot = lastFrame.plot;
        return lastFrame.ok && x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom;
    }

    void ShowPointer()
    {
        if (!InsidePlot(pointerX, pointerY)) {
            Status({});
            return;
        }
        const QJ_PixelArea &plot = lastFrame.plot;
        const QJ_DataPoint point = state.ToData(plot, pointerX, pointerY);
        const QJ_ViewBox &view = state.View();
        const QJ_AxisReading x = {scene->XKind(), view.x, plot.right - plot.left, categories};
        const QJ_AxisReading y = {scene->YKind(), view.y, plot.bottom - plot.top, {}};
        Status("x " + QJ_CoordinateText(x, point.x) + "   y " + QJ_CoordinateText(y, point.y));
    }

    void Reset()
    {
        state.Reset();
        showsWhole = true;
        Redraw();
    }
};

namespace {

using Core = QJ_FigureView::Core;

void DrawFrame(GtkDrawingArea *, cairo_t *context, int width, int height, gpointer data)
{
    (*static_cast<std::shared_ptr<Core> *>(data))->Draw(context, width, height);
}

QJ_ZoomAxes ZoomAxesOf(GdkModifierType state)
{
    if ((state & GDK_SHIFT_MASK) != 0) {
        return QJ_ZoomAxes::XOnly;
    }
    if ((state & GDK_CONTROL_MASK) != 0) {
        return QJ_ZoomAxes::YOnly;
    }
    return QJ_ZoomAxes::Both;
}

gboolean OnScroll(GtkEventControllerScroll *controller, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    // Shift turns the wheel sideways on some systems: either direction counts.
    const double steps = dy != 0 ? dy : dx;
    if (steps == 0 || !core->InsidePlot(core->pointerX, core->pointerY)) {
        return FALSE;
    }
    const GdkModifierType state = gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(controller));
    const double factor = std::pow(QJ_FigureView::wheelZoomFactor, steps);
    core->Changed(
        core->state.ZoomAbout(core->lastFrame.plot, core->pointerX, core->pointerY, factor, ZoomAxesOf(state)));
    return TRUE;
}

void OnMotion(GtkEventControllerMotion *, double x, double y, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->pointerX = x;
    core->pointerY = y;
    core->ShowPointer();
}

void OnLeave(GtkEventControllerMotion *, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->pointerX = NAN;
    core->pointerY = NAN;
    core->Status({});
}

void OnPanBegin(GtkGestureDrag *, double, double, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    gtk_widget_grab_focus(core->area);
    core->state.BeginDrag();
}

void OnPanUpdate(GtkGestureDrag *, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->Changed(core->state.PanBy(core->lastFrame.plot, dx, dy));
}

void OnBandBegin(GtkGestureDrag *, double x, double y, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->dragStartX = x;
    core->dragStartY = y;
    core->rubberBand = QJ_PixelArea{x, y, x, y};
}

void OnBandUpdate(GtkGestureDrag *, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    const double x = core->dragStartX + dx;
    const double y = core->dragStartY + dy;
    core->rubberBand = QJ_PixelArea{std::fmin(core->dragStartX, x), std::fmin(core->dragStartY, y),
                                    std::fmax(core->dragStartX, x), std::fmax(core->dragStartY, y)};
    core->Redraw();
}

void OnBandEnd(GtkGestureDrag *, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->rubberBand.reset();
    core->Redraw();
    core->Changed(core->state.ZoomToRectangle(core->lastFrame.plot, core->dragStartX, core->dragStartY,
                                              core->dragStartX + dx, core->dragStartY + dy));
}

void OnPressed(GtkGestureClick *, int presses, double, double, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    gtk_widget_grab_focus(core->area);
    if (presses == 2) {
        core->Reset();
    }
}

#if GTK_CHECK_VERSION(4, 10, 0)
void OnSaveChosen(GObject *source, GAsyncResult *result, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    GFile *file = gtk_file_dialog_save_finish(GTK_FILE_DIALOG(source), result, nullptr);
    if (file == nullptr) {
        return;
    }
    char *path = g_file_get_path(file);
    const QJ_SaveResult saved = core->SaveAt(path);
    core->Message(saved.ok ? std::string("saved ") + path : saved.error);
    g_free(path);
    g_object_unref(file);
}

void AskToSave(Core *core)
{
    GtkFileDialog *dialog = gtk_file_dialog_new();
    gtk_file_dialog_set_title(dialog, "Save the view (.png, .svg or .pdf)");
    gtk_file_dialog_set_initial_name(dialog, "chart.png");
    GtkRoot *root = gtk_widget_get_root(core->area);
    gtk_file_dialog_save(dialog, GTK_IS_WINDOW(root) ? GTK_WINDOW(root) : nullptr, nullptr, OnSaveChosen, core);
    g_object_unref(dialog);
}
#else
void OnSaveChosen(GtkNativeDialog *dialog, int response, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    if (response == GTK_RESPONSE_ACCEPT) {
        GFile *file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog));
        char *path = file != nullptr ? g_file_get_path(file) : nullptr;
        if (path != nullptr) {
            const QJ_SaveResult saved = core->SaveAt(path);
            core->Message(saved.ok ? std::string("saved ") + path : saved.error);
        }
        g_free(path);
        if (file != nullptr) {
            g_object_unref(file);
        }
    }
    g_object_unref(dialog);
}

void AskToSave(Core *core)
{
    GtkRoot *root = gtk_widget_get_root(core->area);
    GtkFileChooserNative *dialog = gtk_file_chooser_native_new("Save the view (.png, .svg or .pdf)",
                                                               GTK_IS_WINDOW(root) ? GTK_WINDOW(root) : nullptr,
                                                               GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), "chart.png");
    g_signal_connect(dialog, "response", G_CALLBACK(OnSaveChosen), core);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}
#endif

gboolean OnKey(GtkEventControllerKey *, guint keyval, guint, GdkModifierType state, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    if ((state & (GDK_CONTROL_MASK | GDK_ALT_MASK)) != 0) {
        return FALSE;
    }
    switch (keyval) {
        case GDK_KEY_r:
            core->Reset();
            return TRUE;
        case GDK_KEY_s:
            AskToSave(core);
            return TRUE;
        default:
            return FALSE;
    }
}

GtkGesture *DragGesture(GtkWidget *area, guint button)
{
    GtkGesture *drag = gtk_gesture_drag_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag), button);
    gtk_widget_add_controller(area, GTK_EVENT_CONTROLLER(drag));
    return drag;
}

void Connect(GtkWidget *area, Core *core)
{
    GtkEventController *scroll = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    g_signal_connect(scroll, "scroll", G_CALLBACK(OnScroll), core);
    gtk_widget_add_controller(area, scroll);

    GtkEventController *motion = gtk_event_controller_motion_new();
    g_signal_connect(motion, "motion", G_CALLBACK(OnMotion), core);
    g_signal_connect(motion, "leave", G_CALLBACK(OnLeave), core);
    gtk_widget_add_controller(area, motion);

    GtkGesture *pan = DragGesture(area, leftButton);
    g_signal_connect(pan, "drag-begin", G_CALLBACK(OnPanBegin), core);
    g_signal_connect(pan, "drag-update", G_CALLBACK(OnPanUpdate), core);

    GtkGesture *band = DragGesture(area, rightButton);
    g_signal_connect(band, "drag-begin", G_CALLBACK(OnBandBegin), core);
    g_signal_connect(band, "drag-update", G_CALLBACK(OnBandUpdate), core);
    g_signal_connect(band, "drag-end", G_CALLBACK(OnBandEnd), core);

    GtkGesture *click = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), leftButton);
    g_signal_connect(click, "pressed", G_CALLBACK(OnPressed), core);
    gtk_widget_add_controller(area, GTK_EVENT_CONTROLLER(click));

    GtkEventController *keys = gtk_event_controller_key_new();
    g_signal_connect(keys, "key-pressed", G_CALLBACK(OnKey), core);
    gtk_widget_add_controller(area, keys);
}

}  // namespace

QJ_FigureView::QJ_FigureView(std::unique_ptr<QJ_ViewScene> scene) : core_(std::make_shared<Core>())
{
    core_->scene = std::move(scene);
    core_->categories = core_->scene->Categories();
    core_->state = QJ_ViewState({}, core_->scene->XKind(), core_->scene->YKind());
    core_->state.SetReversed(core_->scene->XReversed(), core_->scene->YReversed());
    widget_ = QJ_NewFigureArea();
    g_object_ref_sink(widget_);
    core_->area = widget_;
    gtk_widget_set_hexpand(widget_, TRUE);
    gtk_widget_set_vexpand(widget_, TRUE);
    gtk_widget_set_focusable(widget_, TRUE);
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(widget_), defaultWidth);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(widget_), defaultHeight);
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(widget_), DrawFrame, new std::shared_ptr<Core>(core_),
                                   Core::ReleaseShared);
    Connect(widget_, core_.get());
}

QJ_FigureView::QJ_FigureView(QJ_FigureView &&other) noexcept
    : widget_(std::exchange(other.widget_, nullptr)), core_(std::move(other.core_))
{
}

QJ_FigureView &QJ_FigureView::operator=(QJ_FigureView &&other) noexcept
{
    if (this != &other) {
        if (widget_ != nullptr) {
            g_object_unref(widget_);
        }
        widget_ = std::exchange(other.widget_, nullptr);
        core_ = std::move(other.core_);
    }
    return *this;
}

QJ_FigureView::~QJ_FigureView()
{
    if (widget_ != nullptr) {
        g_object_unref(widget_);
    }
}

void QJ_FigureView::SetStatusHandler(std::function<void(const std::string &)> handler)
{
    core_->statusHandler = std::move(handler);
}

void QJ_FigureView::SetMessageHandler(std::function<void(const std::string &)> handler)
{
    core_->messageHandler = std::move(handler);
}

void QJ_FigureView::SaveFirstFrame(std::string path, std::function<void(const QJ_SaveResult &)> handler)
{
    core_->firstFramePath = std::move(path);
    core_->firstFrameHandler = std::move(handler);
}

QJ_ViewBox QJ_FigureView::View() const
{
    return core_->state.View();
}

bool QJ_FigureView::SetView(QJ_ViewBox view)
{
    const bool shown =
        core_->lastFrame.ok ? core_->state.SetView(view, core_->lastFrame.plot) : core_->state.SetView(view);
    core_->Changed(shown);
    return shown;
}

void QJ_FigureView::Reset()
{
    core_->Reset();
}

QJ_SaveResult QJ_FigureView::Save(const std::string &path) const
{
    return core_->SaveAt(path);
}
