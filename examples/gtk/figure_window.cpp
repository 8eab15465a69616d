// A GTK 4 application showing a chart with zoom and pan: the figure view is one widget.
#include <cmath>
#include <memory>
#include <vector>

#include "qj_divo/gtk/qj_figure_scene.h"
#include "qj_divo/gtk/qj_figure_view.h"

namespace {

QJ_Figure DampedWave()
{
    std::vector<double> x, y;
    for (int i = 0; i <= 2000; ++i) {
        x.push_back(i / 100.0);
        y.push_back(std::exp(-i / 800.0) * std::sin(i / 20.0));
    }
    QJ_Figure figure;
    figure.SetTitle("A damped wave").SetAxisTitle(QJ_AxisSide::Bottom, "time (s)");
    figure.AddSeries("wave", std::move(x), std::move(y));
    return figure;
}

void Activate(GtkApplication *application, gpointer)
{
    GtkWidget *window = gtk_application_window_new(application);
    gtk_window_set_title(GTK_WINDOW(window), "Figure view");
    // The window keeps the widget; the widget keeps what it shows.
    const QJ_FigureView view(std::make_unique<QJ_FigureScene>(DampedWave()));
    gtk_window_set_child(GTK_WINDOW(window), view.Widget());
    gtk_window_present(GTK_WINDOW(window));
    // The keys (arrows, + and -, r, s) reach the view from the start.
    gtk_widget_grab_focus(view.Widget());
}

}  // namespace

int main(int argc, char **argv)
{
    GtkApplication *application = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
    g_signal_connect(application, "activate", G_CALLBACK(Activate), nullptr);
    const int status = g_application_run(G_APPLICATION(application), argc, argv);
    g_object_unref(application);
    return status;
}
