// The figure view's drawing area: a GtkDrawingArea whose content size is only what it asks for,
// so the window around it opens at that size and can still be made smaller.
#pragma once

#include <gtk/gtk.h>

// The smallest drawing area a window can shrink the figure to, in pixels: room for the axes'
// labels around a small plot.
inline constexpr int QJ_FigureAreaMinimumWidth = 160;
inline constexpr int QJ_FigureAreaMinimumHeight = 120;

// A new drawing area (a floating reference, as gtk_drawing_area_new gives) that measures as a
// GtkDrawingArea does, its content width and height being its natural size, except that its
// minimum size is at most QJ_FigureAreaMinimumWidth x QJ_FigureAreaMinimumHeight.
GtkWidget *QJ_NewFigureArea();
