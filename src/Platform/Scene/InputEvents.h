#pragma once

#include "Platform/Scene/Geometry.h"

namespace platform {

/// A finger or the mouse.
struct Touch {
    int id = 0;
    Vec2 location;  ///< In scene coordinates: design units from the lower-left corner.
};

/// The keyboard keys that mean something here. Letters go by their place on the keyboard, whatever its layout.
enum class KeyCode {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Q,
    E,
    F,
    F1,
    Enter,
    Space,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    BackTab,  ///< Tab with Shift.
    Paste
};

struct KeyEvent {
    KeyCode code = KeyCode::Enter;
    bool pressed = true;  ///< False when the key is let go. The keyboard's own repeats reach only an edit box.
};

}  // namespace platform
