// qj_view [OPTIONS] [FILE]: shows the chart of a CSV table in a window with zoom and pan. Run
// qj_view --help for the options and the keys.
#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "plot_figure.h"
#include "qj_divo/csv/qj_csv.h"
#include "qj_divo/gtk/qj_figure_scene.h"
#include "qj_divo/gtk/qj_figure_view.h"
#include "qj_divo/gtk/qj_gtk_view_key.h"
#include "viewer_options.h"
#include "window_size_cap.h"

namespace {

constexpr int exitData = 1;
constexpr int exitUsage = 2;

struct Viewer {
    QJ_ViewerCommand command;
    std::unique_ptr<QJ_ViewScene> scene;
    int status = 0;
};

// The keys the figure view leaves to the window: q (the view's Quit) closes it.
gboolean OnWindowKey(GtkEventControllerKey *, guint keyval, guint, GdkModifierType state, gpointer window)
{
    if (QJ_ViewActionOfKey(QJ_GtkViewKey(keyval, state)) == QJ_ViewAction::Quit) {
        gtk_window_close(GTK_WINDOW(window));
        return TRUE;
    }
    return FALSE;
}

GtkWidget *StatusLabel(float xalign)
{
    GtkWidget *label = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(label), xalign);
    gtk_widget_set_margin_start(label, 6);
    gtk_widget_set_margin_end(label, 6);
    gtk_widget_set_margin_top(label, 2);
    gtk_widget_set_margin_bottom(label, 2);
    return label;
}

void OnActivate(GtkApplication *application, gpointer data)
{
    auto *viewer = static_cast<Viewer *>(data);
    GtkWidget *window = gtk_application_window_new(application);
    gtk_window_set_title(GTK_WINDOW(window), QJ_ViewerTitle(viewer->command.plot.input).c_str());

    QJ_FigureView view(std::move(viewer->scene));
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(view.Widget()), viewer->command.plot.width);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(view.Widget()), viewer->command.plot.height);
    // The status line: the pointer's coordinates on the left, the last message (a save's outcome)
    // on the right, where it stays while the pointer moves. A long message loses the start of its
    // path, keeping the file's name and the reason, rather than widening the window. The labels live
    // as long as the window, which outlives the view's state.
    GtkWidget *coordinates = StatusLabel(0);
    // Room for two coordinates of calendar time; its width stays as the texts change, so the
    // message beside it keeps its place.
    gtk_label_set_width_chars(GTK_LABEL(coordinates), 36);
    gtk_label_set_max_width_chars(GTK_LABEL(coordinates), 36);
    gtk_label_set_ellipsize(GTK_LABEL(coordinates), PANGO_ELLIPSIZE_END);
    GtkWidget *message = StatusLabel(1);
    gtk_label_set_ellipsize(GTK_LABEL(message), PANGO_ELLIPSIZE_START);
    gtk_widget_set_hexpand(message, TRUE);
    view.SetStatusHandler(
        [coordinates](const std::string &text) { gtk_label_set_text(GTK_LABEL(coordinates), text.c_str()); });
    view.SetMessageHandler(
        [message](const std::string &text) { gtk_label_set_text(GTK_LABEL(message), text.c_str()); });
    GtkWidget *status = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_box_append(GTK_BOX(status), coordinates);
    gtk_box_append(GTK_BOX(status), message);
    if (!viewer->command.saveOnStart.empty()) {
        view.SaveFirstFrame(viewer->command.saveOnStart, [viewer](const QJ_SaveResult &result) {
            if (!result.ok) {
                std::fprintf(stderr, "qj_view: cannot write: %s\n", result.error.c_str());
                viewer->status = exitData;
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

    QJ_CapWindowSize(GTK_WINDOW(window));
    gtk_window_present(GTK_WINDOW(window));
    gtk_widget_grab_focus(view.Widget());
}

// Reads the table and makes the scene; the exit status of a failure, or 0.
int LoadScene(Viewer &viewer)
{
    const QJ_PlotOptions &options = viewer.command.plot;
    QJ_CsvResult data = QJ_ReadCsvFile(options.input, QJ_PlotReading(options));
    if (!data.ok) {
        std::fprintf(stderr, "qj_view: %s\n", data.error.Text().c_str());
        return exitData;
    }
    QJ_PlotFigure plot = QJ_MakePlotFigure(std::move(data.table), options);
    if (!plot.ok) {
        std::fprintf(stderr, "qj_view: %s: %s\n", QJ_ViewerTitle(options.input).c_str(), plot.error.c_str());
        return exitData;
    }
    viewer.scene = std::make_unique<QJ_FigureScene>(std::move(plot.figure));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    Viewer viewer;
    viewer.command = QJ_ParseViewerCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (!viewer.command.ok) {
        std::fprintf(stderr, "qj_view: %s\n%s\n", viewer.command.error.c_str(), QJ_VIEW_USAGE);
        return exitUsage;
    }
    if (viewer.command.plot.help) {
        std::fputs(QJ_VIEW_HELP, stdout);
        return 0;
    }
    if (viewer.command.plot.version) {
        std::printf("qj_view %s\n", QJ_VIEW_VERSION);
        return 0;
    }
    if (const int status = LoadScene(viewer); status != 0) {
        return status;
    }
    // The command line is ours: GTK gets only the program's name, so the data file is not opened
    // as a GApplication file.
    GtkApplication *application = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
    g_signal_connect(application, "activate", G_CALLBACK(OnActivate), &viewer);
    char *programOnly[] = {argv[0], nullptr};
    const int status = g_application_run(G_APPLICATION(application), 1, programOnly);
    g_object_unref(application);
    return status != 0 ? status : viewer.status;
}
