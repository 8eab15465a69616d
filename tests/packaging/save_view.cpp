// An outside program built against the installed package: steers a figure's view through the view
// logic with keys, as a toolkit's widget would, and saves the zoomed view as a PNG file.
// Usage: save_view OUTPUT.png
#include <cairo.h>

#include <cstdio>
#include <memory>

#include "qj_divo/view/qj_figure_scene.h"
#include "qj_divo/view/qj_view_controller.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_view OUTPUT.png\n");
        return 2;
    }
    QJ_Figure figure;
    figure.AddSeries("ramp", {0, 1, 2, 3}, {0, 2, 1, 3});
    QJ_ViewController view(std::make_unique<QJ_FigureScene>(std::move(figure)));
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 240);
    cairo_t *context = cairo_create(surface);
    view.DrawFrame(context, 320, 240);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    const QJ_ViewBox whole = view.View();
    if (view.Key(QJ_ViewKey::Plus) != QJ_ViewAction::ZoomIn || view.View() == whole) {
        std::fprintf(stderr, "save_view: + did not zoom in\n");
        return 1;
    }
    const QJ_SaveResult saved = view.Save(argv[1], 320, 240);
    if (!saved.ok) {
        std::fprintf(stderr, "save_view: %s\n", saved.error.c_str());
        return 1;
    }
    return 0;
}
