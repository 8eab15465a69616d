// qj_view [OPTIONS] FILE: shows the chart of a CSV file in a window with zoom and pan.
#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>

#include "qj_divo/gtk/qj_figure_view.h"
#include "viewer_data.h"
#include "viewer_options.h"

namespace {

struct Viewer {
    QJ_ViewerOptions options;
    std::unique_ptr<QJ_ViewScene> scene;
    int status = 0;
};

gboolean OnWindowKey(GtkEventControllerKey *, guint keyval, guint, GdkModifierType state, gpointer data)
{
    if (keyval == GDK_KEY_q && (state & (GDK_CONTROL_MASK | GDK_ALT_MASK)) == 0) {
        gtk_window_close(GTK_WINDOW(data));
        return TRUE;
    }
    return FALSE;
}

void OnActivate(GtkApplication *application, gpointer data)
{
    auto *viewer = static_cast<Viewer *>(data);
    GtkWidget *window = gtk_application_window_new(application);
    gtk_window_set_title(GTK_WINDOW(window), QJ_FileTitle(viewer->options.file).c_str());

    QJ_FigureView view(std::move(viewer->scene));
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(view.Widget()), viewer->options.width);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(view.Widget()), viewer->options.height);
    GtkWidget *status = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(status), 0);
    gtk_widget_set_margin_start(status, 6);
    gtk_widget_set_margin_end(status, 6);
    gtk_widget_set_margin_top(status, 2);
    gtk_widget_set_margin_bottom(status, 2);
    // The label lives as long as the window; the handler is dropped with the view's state.
    view.SetStatusHandler([status](const std::string &text) { gtk_label_set_text(GTK_LABEL(status), text.c_str()); });
    if (!viewer->options.saveOnStart.empty()) {
        view.SaveFirstFrame(viewer->options.saveOnStart, [viewer](const QJ_SaveResult &result) {
            if (!result.ok) {
                std::fprintf(stderr, "qj_view: %s\n", result.error.c_str());
                viewer->status = 1;
            }
        });
    }

    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_append(GTK_BOX(box), view.Widget());
    gtk_box_append(GTK_BOX(box), status);
    gtk_window_set_child(GTK_WINDOW(window), box);

    GtkEventController *keys = gtk_event_controller_key_new();
    g_signal_connect(keys, "key-pressed", G_CALLBACK(OnWindowKey), window);
    gtk_widget_add_controller(window, keys);

    gtk_window_present(GTK_WINDOW(window));
    gtk_widget_grab_focus(view.Widget());
}

}  // namespace

int main(int argc, char **argv)
{
    Viewer viewer;
    const QJ_ViewerParse parsed = QJ_ParseViewerOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "qj_view: %s\n%s", parsed.error.c_str(), QJ_ViewerUsage().c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(QJ_ViewerUsage().c_str(), stdout);
        return 0;
    }
    viewer.options = parsed.options;
    QJ_ViewerData data = QJ_LoadViewerData(viewer.options);
    if (!data.ok) {
        std::fprintf(stderr, "qj_view: %s\n", data.error.c_str());
        return 1;
    }
    viewer.scene = std::move(data.scene);

    // The command line is ours: GTK gets only the program name, so a data file is not opened as
    // a GApplication file.
    GtkApplication *application = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
    g_signal_connect(application, "activate", G_CALLBACK(OnActivate), &viewer);
    char *programOnly[] = {argv[0], nullptr};
    const int status = g_application_run(G_APPLICATION(application), 1, programOnly);
    g_object_unref(application);
    return status != 0 ? status : viewer.status;
}
