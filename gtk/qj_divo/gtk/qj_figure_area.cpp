// A GtkDrawingArea subclass that overrides only the minimum of its measurement.
#include "qj_divo/gtk/qj_figure_area.h"

#include <algorithm>

namespace {

struct FigureArea {
    // The parent instance must come first, since GObject casts between the two types by address.
    GtkDrawingArea parent;
};

struct FigureAreaClass {
    GtkDrawingAreaClass parent;
};

// Set once by InitClass, before an instance exists to be measured.
GtkWidgetClass *drawingAreaClass = nullptr;

void Measure(GtkWidget *widget, GtkOrientation orientation, int forSize, int *minimum, int *natural,
             int *minimumBaseline, int *naturalBaseline)
{
    // Calls the saved parent class: going through the widget's own class would re-enter this
    // function. Only the minimum is lowered afterwards, so a content width of 800 keeps its
    // natural 800 with a minimum of 160, and one of 100 keeps 100.
    drawingAreaClass->measure(widget, orientation, forSize, minimum, natural, minimumBaseline, naturalBaseline);
    const int smallest =
        orientation == GTK_ORIENTATION_HORIZONTAL ? QJ_FigureAreaMinimumWidth : QJ_FigureAreaMinimumHeight;
    *minimum = std::min(*minimum, smallest);
}

void InitClass(gpointer klass, gpointer)
{
    drawingAreaClass = GTK_WIDGET_CLASS(g_type_class_peek_parent(klass));
    GTK_WIDGET_CLASS(klass)->measure = Measure;
}

GType FigureAreaType()
{
    // The static makes registration happen once, as a GType name can't be registered twice.
    static const GType type =
        g_type_register_static_simple(GTK_TYPE_DRAWING_AREA, g_intern_static_string("QJ_FigureArea"),
                                      sizeof(FigureAreaClass), InitClass, sizeof(FigureArea), nullptr, GTypeFlags{});
    return type;
}

}  // namespace

GtkWidget *QJ_NewFigureArea()
{
    return GTK_WIDGET(g_object_new(FigureAreaType(), nullptr));
}
