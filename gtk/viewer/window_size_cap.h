// Keeps qj_view's window within a size GTK can paint.
#pragma once

#include <gtk/gtk.h>

// The largest width and height of the window, in pixels: room for a chart on the largest screens.
inline constexpr int QJ_ViewerLargestWindowSide = 8192;

// Holds the window, once shown, to at most QJ_ViewerLargestWindowSide pixels each way. GTK paints a
// whole window on one surface; on X11 a window resized to 30000 x 30000 pixels needs 3.6 GB for
// it, which the X server refuses, and GTK's handler of that error ends the program. Where the X
// server gives the window a larger size (a resize request from another program, or no window
// manager to hold it to the screen), the window is set back to the largest size before GTK lays
// it out. Other display servers keep their windows to their screens: there it does nothing.
void QJ_CapWindowSize(GtkWindow *window);
