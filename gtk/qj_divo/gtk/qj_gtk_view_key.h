// GTK's key codes as the keys of an interactive view (qj_divo/view/qj_view_keys.h).
#pragma once

#include <gtk/gtk.h>

#include "qj_divo/view/qj_view_keys.h"

// The view key of a GDK key value pressed with the modifiers in state: Other for keys the view
// does not know and for any key pressed with Ctrl or Alt.
QJ_ViewKey QJ_GtkViewKey(guint keyval, GdkModifierType state);
