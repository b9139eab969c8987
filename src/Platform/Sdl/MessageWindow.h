#pragma once

#include <string>

#include "Platform/Device/FatalMessage.h"

namespace platform {

/// How the window of a message that ends the program looks like the program's own: its title, and its icon among the
/// resources.
struct MessageWindowLook {
    std::string title;
    std::string icon;
};

/// Shows a message that ends the program in a window of its own that fits the display, in the user's language and
/// the program's font or, where no font can be opened, in English in letters of its own, until the user closes it by
/// its button, Enter, Space, Escape or the window's close button, or the program is sent SIGINT or SIGTERM. Nothing
/// where there is no display to show it on.
void showMessageWindow(const MessageWindowLook& look, const FatalMessage& message);

}  // namespace platform
