#pragma once

#include <functional>
#include <string>

#include "Core/Screen/Video.h"
#include "Core/Shell/Points.h"

namespace platform {
class Node;
}

/// What the screen asks of the touch layers.
namespace screen {

/// Shows a modal alert on `parent`, with a title, a text and up to two buttons; a null button is left out. `onButton`,
/// which may be empty, receives the button's index and a tag that is always 0. Not handled: nothing is shown, and
/// `onButton` never runs.
inline points::Point<void(platform::Node& parent, const std::string& title, const std::string& text,
                          const char* firstButton, const char* secondButton,
                          std::function<void(int button, int tag)> onButton)>
    showAlert{[](auto&&...) {}};

/// Opens the account form for logging in, registering, resetting the password or deleting the account, and the form
/// that founds a guild. Each counts as an open tip until it closes. Not handled: nothing opens.
inline points::Point<void(Video::AccountForm form)> openAccountForm{[](Video::AccountForm) {}};
inline points::Point<void()> openGuildForm{[] {}};

/// A tip or popup has closed: a message that waits for a free screen may take its turn. Not handled: none waits.
inline points::Point<void()> tipClosed{[] {}};

}  // namespace screen
