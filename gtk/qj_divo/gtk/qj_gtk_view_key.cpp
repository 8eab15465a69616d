// GDK key values to view keys: the keypad's arrows, + and - count as the main block's.
#include "qj_divo/gtk/qj_gtk_view_key.h"

// Checks the modifiers first, then maps the key value through one switch; it keeps no state, so
// the result depends on the two arguments alone.
QJ_ViewKey QJ_GtkViewKey(guint keyval, GdkModifierType state)
{
    // Shift is not tested, since many layouts need it to type +; Ctrl+s stops here as Other and
    // never becomes LetterS.
    if ((state & (GDK_CONTROL_MASK | GDK_ALT_MASK)) != 0) {
        return QJ_ViewKey::Other;
    }
    switch (keyval) {
        case GDK_KEY_Left:
        case GDK_KEY_KP_Left:
            return QJ_ViewKey::Left;
        case GDK_KEY_Right:
        case GDK_KEY_KP_Right:
            return QJ_ViewKey::Right;
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up:
            return QJ_ViewKey::Up;
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down:
            return QJ_ViewKey::Down;
        case GDK_KEY_plus:
        case GDK_KEY_KP_Add:
            return QJ_ViewKey::Plus;
        case GDK_KEY_minus:
        case GDK_KEY_KP_Subtract:
            return QJ_ViewKey::Minus;
        // Key values differ by case: an upper-case R arrives as GDK_KEY_R and falls to Other.
        case GDK_KEY_r:
            return QJ_ViewKey::LetterR;
        case GDK_KEY_s:
            return QJ_ViewKey::LetterS;
        case GDK_KEY_q:
            return QJ_ViewKey::LetterQ;
        default:
            return QJ_ViewKey::Other;
    }
}
