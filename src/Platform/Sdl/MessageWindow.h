#pragma once

#include <string>

namespace platform {

/// How the window of a message that ends the program looks like the program's own: its title, and its icon among the
/// resources.
struct MessageWindowLook {
    std::string title;
    std::string icon;
};

/// Shows a message that ends the program in a window of its own, drawn with the program's font, until the user
/// closes it by its button, Enter, Space, Escape or the window's close button, or the program is sent SIGINT or
/// SIGTERM. Nothing where there is no display to show it on.
void showMessageWindow(const MessageWindowLook& look, const std::string& message);

}  // namespace platform
