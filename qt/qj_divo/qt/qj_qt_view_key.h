// Qt's key events as the keys of an interactive view (qj_divo/view/qj_view_keys.h).
#pragma once

#include <QKeyEvent>

#include "qj_divo/view/qj_view_keys.h"

// The view key of a key event: arrows by their key code (the keypad's too), the characters by the
// text they type, so r, s and q are the lower-case letters as on GTK; Other for keys the view does
// not know and for any key pressed with Ctrl or Alt.
QJ_ViewKey QJ_QtViewKey(const QKeyEvent &event);
