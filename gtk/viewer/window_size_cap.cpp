// The window size cap on X11: a ConfigureNotify beyond the largest size is answered by resizing
// the window back, and GTK reads the event with the size it will have.
#include "window_size_cap.h"

#include <algorithm>

#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>

namespace {

gboolean OnXEvent(GdkX11Display *, gpointer xevent, gpointer window)
{
    auto *event = static_cast<XEvent *>(xevent);
    GdkSurface *surface = gtk_native_get_surface(GTK_NATIVE(window));
    if (event->type != ConfigureNotify || surface == nullptr ||
        event->xconfigure.window != gdk_x11_surface_get_xid(surface)) {
        return FALSE;
    }
    XConfigureEvent &configure = event->xconfigure;
    if (configure.width <= QJ_ViewerLargestWindowSide && configure.height <= QJ_ViewerLargestWindowSide) {
        return FALSE;
    }
    configure.width = std::min(configure.width, QJ_ViewerLargestWindowSide);
    configure.height = std::min(configure.height, QJ_ViewerLargestWindowSide);
    XResizeWindow(configure.display, configure.window, static_cast<unsigned>(configure.width),
                  static_cast<unsigned>(configure.height));
    // GTK goes on with the event as changed: it lays the window out at the size it is set back to.
    return FALSE;
}

}  // namespace

void QJ_CapWindowSize(GtkWindow *window)
{
    GdkDisplay *display = gtk_widget_get_display(GTK_WIDGET(window));
    if (GDK_IS_X11_DISPLAY(display)) {
        // Disconnected when the window goes.
        g_signal_connect_object(display, "xevent", G_CALLBACK(OnXEvent), window, GConnectFlags{});
    }
}

#else

void QJ_CapWindowSize(GtkWindow *) {}

#endif
