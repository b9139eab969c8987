#pragma once

#include <string>

#include "Platform/Scene/Node.h"

namespace platform {

/// The picture of a message that ends the program: its text, wrapped, above a button that closes it.
struct MessagePanel {
    /// Sized to the whole panel; its coordinates grow up and to the right from the bottom-left corner.
    Node::Ptr root;
    /// Where the button lies in the root's coordinates.
    Rect button;
};

/// Lays the message out in a panel no larger than `room`: lines are broken to fit its width, and a message too long
/// for its height is drawn smaller.
MessagePanel layOutMessage(const std::string& message, const std::string& buttonText, Size room);

}  // namespace platform
