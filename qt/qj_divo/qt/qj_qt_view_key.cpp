// Qt key events to view keys.
#include "qj_divo/qt/qj_qt_view_key.h"

// Tests in order, first match winning: a Ctrl or Alt chord is ruled out, then the key code is
// tried, then the typed text.
QJ_ViewKey QJ_QtViewKey(const QKeyEvent &event)
{
    // Shift is left out of the mask, since many layouts need it to type +.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return QJ_ViewKey::Other;
    }
    switch (event.key()) {
        case Qt::Key_Left:
            return QJ_ViewKey::Left;
        case Qt::Key_Right:
            return QJ_ViewKey::Right;
        case Qt::Key_Up:
            return QJ_ViewKey::Up;
        case Qt::Key_Down:
            return QJ_ViewKey::Down;
        default:
            break;
    }
    // Compared whole and case-sensitively: R typed with Shift or Caps Lock matches nothing below
    // and ends as Other.
    const QString text = event.text();
    if (text == QLatin1String("+")) {
        return QJ_ViewKey::Plus;
    }
    if (text == QLatin1String("-")) {
        return QJ_ViewKey::Minus;
    }
    if (text == QLatin1String("r")) {
        return QJ_ViewKey::LetterR;
    }
    if (text == QLatin1String("s")) {
        return QJ_ViewKey::LetterS;
    }
    if (text == QLatin1String("q")) {
        return QJ_ViewKey::LetterQ;
    }
    return QJ_ViewKey::Other;
}
