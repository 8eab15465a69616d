// The key table of the interactive views.
#include "qj_divo/view/qj_view_keys.h"

// A stateless lookup: a key gives the same action whatever the view shows, and carrying it out is
// left to the caller.
QJ_ViewAction QJ_ViewActionOfKey(QJ_ViewKey key)
{
    switch (key) {
        case QJ_ViewKey::Left:
            return QJ_ViewAction::PanLeft;
        case QJ_ViewKey::Right:
            return QJ_ViewAction::PanRight;
        case QJ_ViewKey::Up:
            return QJ_ViewAction::PanUp;
        case QJ_ViewKey::Down:
            return QJ_ViewAction::PanDown;
        case QJ_ViewKey::Plus:
            return QJ_ViewAction::ZoomIn;
        case QJ_ViewKey::Minus:
            return QJ_ViewAction::ZoomOut;
        case QJ_ViewKey::LetterR:
            return QJ_ViewAction::Reset;
        case QJ_ViewKey::LetterS:
            return QJ_ViewAction::Save;
        case QJ_ViewKey::LetterQ:
            return QJ_ViewAction::Quit;
        // Named instead of a default label, so that compilers warning about unhandled enumerators
        // can report a key added without a case, which would otherwise silently answer None.
        case QJ_ViewKey::Other:
            break;
    }
    return QJ_ViewAction::None;
}
