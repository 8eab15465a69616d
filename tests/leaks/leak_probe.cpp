// A program for the leak check of the sanitized build, run with the suite's leak suppressions.
// "draw-text" draws a chart's worth of text and lines on a cairo image and releases everything:
// no leak may be reported (fontconfig's own cache is all that stays). "forget-surface" also
// drops a cairo surface without destroying it: the leak check must report it.
#include <cairo.h>

#include <cstdio>
#include <cstring>

#include "qj_divo/device/cairo_output.h"

namespace {

void DrawText()
{
    QJ_CairoOutput output = QJ_CairoOutput::Png(200, 100);
    output.Clear(0xFFFFFF);
    QJ_CairoDevice &device = output.Device();
    for (const char *face : {"Courier New", "Sans", "Serif"}) {
        QJ_Font font;
        std::snprintf(font.face, sizeof font.face, "%s", face);
        device.SelectFont(font);
        device.TextOut(10, 10, "Leak 123", 8);
    }
    device.MoveTo(0, 0);
    device.LineTo(199, 99);
    output.WritePng("/dev/null");
}

// Makes a surface and drops it; out of line, so that no frame still live holds the pointer.
[[gnu::noinline]] bool ForgetSurface()
{
    cairo_surface_t *forgotten = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    return cairo_surface_status(forgotten) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "draw-text") != 0 && std::strcmp(argv[1], "forget-surface") != 0)) {
        std::fprintf(stderr, "usage: leak_probe draw-text|forget-surface\n");
        return 2;
    }
    DrawText();
    if (std::strcmp(argv[1], "forget-surface") == 0) {
        std::printf("surface %s\n", ForgetSurface() ? "made" : "failed");
    }
    return 0;
}
