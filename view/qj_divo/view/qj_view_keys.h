// The keys of an interactive view and what each asks for: one table for every toolkit, which only
// translates its own key codes into QJ_ViewKey.
#pragma once

// A key as a view knows it. The toolkit's translation gives Other for every key not named here and
// for keys pressed with Ctrl or Alt, which belong to the application's shortcuts.
enum class QJ_ViewKey {
    Other,
    Left,  // the arrow keys, on the main block or the keypad
    Right,
    Up,
    Down,
    Plus,   // "+", on the main block or the keypad
    Minus,  // "-", on the main block or the keypad
    LetterR,
    LetterS,
    LetterQ,
};

// What a key asks of the view.
enum class QJ_ViewAction {
    None,
    PanLeft,  // show the data a tenth of the view's span further left (and so on)
    PanRight,
    PanUp,
    PanDown,
    ZoomIn,  // about the plot area's centre, by one wheel step
    ZoomOut,
    Reset,  // show the whole data again
    Save,   // ask where to save the view: the widget hands this to the application
    Quit,   // close the program: the widget hands this to the application
};

// The action of key: arrows pan, + and - zoom, r resets, s saves, q quits, every other key None.
QJ_ViewAction QJ_ViewActionOfKey(QJ_ViewKey key);
