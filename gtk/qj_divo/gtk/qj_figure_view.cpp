// The figure view widget: a drawing area whose input controllers hand GTK's events to the view
// logic, which draws each frame on the area's cairo context.
#include "qj_divo/gtk/qj_figure_view.h"

#include <string>
#include <utility>

#include "qj_divo/gtk/qj_figure_area.h"
#include "qj_divo/gtk/qj_gtk_view_key.h"

namespace {

// Both the natural size of a new area and the size of a saved picture while the widget has no size
// of its own.
constexpr int defaultWidth = 800;
constexpr int defaultHeight = 600;
constexpr guint leftButton = GDK_BUTTON_PRIMARY;
constexpr guint rightButton = GDK_BUTTON_SECONDARY;

}  // namespace

// The state behind one widget. The QJ_FigureView and the area's draw function each own a share of
// it; the input handlers get a bare pointer.
struct QJ_FigureView::Core {
    explicit Core(std::unique_ptr<QJ_ViewScene> scene) : view(std::move(scene)) {}

    QJ_ViewController view;
    // Borrowed: the reference to the widget belongs to the QJ_FigureView.
    GtkWidget *area = nullptr;
    // Where the band drag began, in widget coordinates. GTK reports later drag positions as
    // offsets from this point.
    double bandStartX = 0;
    double bandStartY = 0;

    // A widget reports width and height 0 until it is allocated; each then falls back to its
    // default, giving 800 x 600.
    QJ_SaveResult SaveAt(const std::string &path) const
    {
        const int width = gtk_widget_get_width(area);
        const int height = gtk_widget_get_height(area);
        return view.Save(path, width > 0 ? width : defaultWidth, height > 0 ? height : defaultHeight);
    }

    QJ_SaveResult SaveAndReport(const std::string &path)
    {
        const int width = gtk_widget_get_width(area);
        const int height = gtk_widget_get_height(area);
        return view.SaveAndReport(path, width > 0 ? width : defaultWidth, height > 0 ? height : defaultHeight);
    }

    // Deletes the heap-allocated shared_ptr handed to the draw function, which gives up one share.
    // The Core itself goes only with its last owner.
    static void ReleaseShared(gpointer data) { delete static_cast<std::shared_ptr<Core> *>(data); }
};

namespace {

using Core = QJ_FigureView::Core;

// A task of the view logic run once GTK is idle (after the frame being drawn: a label changed
// during a snapshot asks for a new size of the window being drawn, which GTK then leaves blank),
// holding the state alive until it has run.
struct LaterTask {
    // Owning, unlike the hook's weak pointer, so the objects the task refers to outlast the wait
    // for the idle callback.
    std::shared_ptr<Core> core;
    std::function<void()> task;
};

// The hook is stored inside the view that Core owns, so a strong pointer there would form a cycle
// and Core would never be freed. If the state is already gone, the task is dropped.
void RunLater(const std::weak_ptr<Core> &weak, std::function<void()> task)
{
    std::shared_ptr<Core> core = weak.lock();
    if (!core) {
        return;
    }
    // The source runs once, as G_SOURCE_REMOVE ends it. The task is deleted by the destroy
    // notification rather than by the callback, so it is freed even if the source is removed
    // before running.
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) {
            static_cast<LaterTask *>(data)->task();
            return G_SOURCE_REMOVE;
        },
        new LaterTask{std::move(core), std::move(task)}, [](gpointer data) { delete static_cast<LaterTask *>(data); });
}

// Here data points to a shared_ptr, not to a Core as in the input handlers; the two casts must not
// be swapped.
void DrawFrame(GtkDrawingArea *, cairo_t *context, int width, int height, gpointer data)
{
    (*static_cast<std::shared_ptr<Core> *>(data))->view.DrawFrame(context, width, height);
}

// Shift is tested first, so Shift and Control together zoom x only.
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

// The return value tells GTK whether the scroll was used: TRUE stops it here, FALSE lets it travel
// on to the enclosing widgets.
gboolean OnScroll(GtkEventControllerScroll *controller, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    // Shift turns the wheel sideways on some systems: either direction counts.
    const double steps = dy != 0 ? dy : dx;
    const GdkModifierType state = gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(controller));
    return core->view.Wheel(steps, ZoomAxesOf(state)) ? TRUE : FALSE;
}

void OnMotion(GtkEventControllerMotion *, double x, double y, gpointer data)
{
    static_cast<Core *>(data)->view.PointerMoved(x, y);
}

void OnLeave(GtkEventControllerMotion *, gpointer data)
{
    static_cast<Core *>(data)->view.PointerLeft();
}

void OnFocusEnter(GtkEventControllerFocus *, gpointer data)
{
    static_cast<Core *>(data)->view.SetFocused(true);
}

void OnFocusLeave(GtkEventControllerFocus *, gpointer data)
{
    static_cast<Core *>(data)->view.SetFocused(false);
}

// Taking the focus lets the keys reach the view after a click or drag in it.
void OnPanBegin(GtkGestureDrag *, double, double, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    gtk_widget_grab_focus(core->area);
    core->view.BeginPan();
}

// The offsets are measured from the start of the drag, not from the previous update: moving 5
// pixels twice gives dx 5, then 10.
void OnPanUpdate(GtkGestureDrag *, double dx, double dy, gpointer data)
{
    static_cast<Core *>(data)->view.PanBy(dx, dy);
}

void OnBandBegin(GtkGestureDrag *, double x, double y, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->bandStartX = x;
    core->bandStartY = y;
    core->view.BeginBand(x, y);
}

// Turns the offset back into a position: a band begun at (100, 50) with offset (30, -10) reaches
// (130, 40).
void OnBandUpdate(GtkGestureDrag *, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->view.BandTo(core->bandStartX + dx, core->bandStartY + dy);
}

void OnBandEnd(GtkGestureDrag *, double dx, double dy, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    core->view.EndBand(core->bandStartX + dx, core->bandStartY + dy);
}

// GTK counts successive presses, so only the second one resets; a third quick press arrives as 3
// and does nothing more.
void OnPressed(GtkGestureClick *, int presses, double, double, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    gtk_widget_grab_focus(core->area);
    if (presses == 2) {
        core->view.Reset();
    }
}

#if GTK_CHECK_VERSION(4, 10, 0)
void OnSaveChosen(GObject *source, GAsyncResult *result, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    // Gives a null file both when the user cancels and when the dialog fails. No error is
    // requested, so both end without a message.
    GFile *file = gtk_file_dialog_save_finish(GTK_FILE_DIALOG(source), result, nullptr);
    if (file == nullptr) {
        return;
    }
    char *path = g_file_get_path(file);
    core->SaveAndReport(path);
    g_free(path);
    g_object_unref(file);
}

// Returns at once; the choice arrives later in OnSaveChosen. The running operation holds its own
// reference to the dialog, so the local one can be released here.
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
// Runs for every response, cancelling included, and always releases the dialog that AskToSave left
// alive. A file without a local path gives a null path and is not saved; g_free accepts null.
void OnSaveChosen(GtkNativeDialog *dialog, int response, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    if (response == GTK_RESPONSE_ACCEPT) {
        GFile *file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog));
        char *path = file != nullptr ? g_file_get_path(file) : nullptr;
        if (path != nullptr) {
            core->SaveAndReport(path);
        }
        g_free(path);
        if (file != nullptr) {
            g_object_unref(file);
        }
    }
    g_object_unref(dialog);
}

// A native dialog is not kept alive by being shown, so the reference from its creation is held
// until OnSaveChosen releases it.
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

// Keys the view acts on are taken; q and the keys it does not know go on to the window, where an
// application (qj_view) may close itself on q.
gboolean OnKey(GtkEventControllerKey *, guint keyval, guint, GdkModifierType state, gpointer data)
{
    auto *core = static_cast<Core *>(data);
    // The view logic handles the key first; only Save needs work from the toolkit. FALSE passes
    // the key on, TRUE ends its handling.
    switch (core->view.Key(QJ_GtkViewKey(keyval, state))) {
        case QJ_ViewAction::None:
        case QJ_ViewAction::Quit:
            return FALSE;
        case QJ_ViewAction::Save:
            AskToSave(core);
            return TRUE;
        default:
            return TRUE;
    }
}

// The area takes ownership of the gesture, so the returned pointer is borrowed and serves only to
// connect signals.
GtkGesture *DragGesture(GtkWidget *area, guint button)
{
    GtkGesture *drag = gtk_gesture_drag_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag), button);
    gtk_widget_add_controller(area, GTK_EVENT_CONTROLLER(drag));
    return drag;
}

void Connect(GtkWidget *area, Core *core)
{
    // Both axes are requested because OnScroll falls back to dx when dy is 0.
    GtkEventController *scroll = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    g_signal_connect(scroll, "scroll", G_CALLBACK(OnScroll), core);
    gtk_widget_add_controller(area, scroll);

    GtkEventController *motion = gtk_event_controller_motion_new();
    g_signal_connect(motion, "motion", G_CALLBACK(OnMotion), core);
    g_signal_connect(motion, "leave", G_CALLBACK(OnLeave), core);
    gtk_widget_add_controller(area, motion);

    GtkEventController *focus = gtk_event_controller_focus_new();
    g_signal_connect(focus, "enter", G_CALLBACK(OnFocusEnter), core);
    g_signal_connect(focus, "leave", G_CALLBACK(OnFocusLeave), core);
    gtk_widget_add_controller(area, focus);

    // Panning needs no end handler, since each update is applied as it arrives; the band does, as
    // its final corner is passed to EndBand.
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

// Core must exist and know its area before Connect, as the handlers use both. The redraw hook
// keeps only a bare pointer to the widget, and the later hook a weak one to the state.
QJ_FigureView::QJ_FigureView(std::unique_ptr<QJ_ViewScene> scene) : core_(std::make_shared<Core>(std::move(scene)))
{
    widget_ = QJ_NewFigureArea();
    // Turns the floating reference into one this object owns, so putting the widget into a
    // container adds a second reference instead of taking this one.
    g_object_ref_sink(widget_);
    core_->area = widget_;
    GtkWidget *area = widget_;
    core_->view.SetRedrawHook([area] { gtk_widget_queue_draw(area); });
    core_->view.SetLaterHook(
        [weak = std::weak_ptr<Core>(core_)](std::function<void()> task) { RunLater(weak, std::move(task)); });
    gtk_widget_set_hexpand(widget_, TRUE);
    gtk_widget_set_vexpand(widget_, TRUE);
    // A drawing area cannot take the focus by default, and without it no key events would arrive.
    gtk_widget_set_focusable(widget_, TRUE);
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(widget_), defaultWidth);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(widget_), defaultHeight);
    // This share keeps the state alive while the area can still draw, even if the QJ_FigureView is
    // destroyed while a window still holds the widget.
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(widget_), DrawFrame, new std::shared_ptr<Core>(core_),
                                   Core::ReleaseShared);
    Connect(widget_, core_.get());
}

// The Core stays at its address, so the pointers held by the signal handlers remain valid. The
// source is left with null members: it can be destroyed or assigned to, but its methods that go
// through core_ must not be called.
QJ_FigureView::QJ_FigureView(QJ_FigureView &&other) noexcept
    : widget_(std::exchange(other.widget_, nullptr)), core_(std::move(other.core_))
{
}

QJ_FigureView &QJ_FigureView::operator=(QJ_FigureView &&other) noexcept
{
    // Self-assignment must change nothing: releasing the widget first could destroy the one about
    // to be kept.
    if (this != &other) {
        if (widget_ != nullptr) {
            g_object_unref(widget_);
        }
        widget_ = std::exchange(other.widget_, nullptr);
        core_ = std::move(other.core_);
    }
    return *this;
}

// Gives up only this object's reference; a widget still inside a container lives on. A moved-from
// view has nothing to release.
QJ_FigureView::~QJ_FigureView()
{
    if (widget_ != nullptr) {
        g_object_unref(widget_);
    }
}

void QJ_FigureView::SetStatusHandler(std::function<void(const std::string &)> handler)
{
    core_->view.SetStatusHandler(std::move(handler));
}

void QJ_FigureView::SetMessageHandler(std::function<void(const std::string &)> handler)
{
    core_->view.SetMessageHandler(std::move(handler));
}

void QJ_FigureView::SaveFirstFrame(std::string path, std::function<void(const QJ_SaveResult &)> handler)
{
    core_->view.SaveFirstFrame(std::move(path), std::move(handler));
}

QJ_ViewBox QJ_FigureView::View() const
{
    return core_->view.View();
}

bool QJ_FigureView::SetView(QJ_ViewBox view)
{
    return core_->view.SetView(view);
}

void QJ_FigureView::Reset()
{
    core_->view.Reset();
}

// Saves at the widget's current size and hands the result to the caller, whereas the save dialog
// goes through SaveAndReport.
QJ_SaveResult QJ_FigureView::Save(const std::string &path) const
{
    return core_->SaveAt(path);
}
