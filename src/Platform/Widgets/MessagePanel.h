#pragma once

#include "Platform/Device/FatalMessage.h"
#include "Platform/Scene/Node.h"

namespace platform {

/// The colour of a message's panel, and of the window round it where the window is the larger.
inline constexpr Color kMessagePaper{242, 242, 238, 255};

/// How the letters of a message are drawn: in the system's fonts or, where none can be opened, in the program's own
/// small font of ASCII letters, which tells it in English.
enum class MessageFace { kSystemFonts, kBuiltIn };

/// The picture of a message that ends the program: its text, wrapped, above a button that closes it.
struct MessagePanel {
    /// Sized to the whole panel; its coordinates grow up and to the right from the bottom-left corner.
    Node::Ptr root;
    /// Where the button lies in the root's coordinates.
    Rect button;
};

/// Lays the message out in a panel no larger than `room`. Lines are broken to fit its width; a message too long for
/// its height is drawn smaller, then has its longest names cut in their middle, and at the last loses the lines that
/// are left over. A character that the face cannot draw shows as a question mark.
MessagePanel layOutMessage(const FatalMessage& message, Language language, MessageFace face, Size room);

}  // namespace platform
