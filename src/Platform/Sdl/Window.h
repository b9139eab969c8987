#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Scene/Geometry.h"

namespace platform {

class Application;

/// The size that a text such as "640x1136" names; nothing when it is malformed or no window could have it.
std::optional<Size> parseWindowSize(std::string_view text);

/// Opens a window laid out for the size that `frameFor` gives for the room on the display, smaller if the display has
/// less, and runs the application in it until it is closed or asks to end. The window keeps the smallest size that
/// the application names. False, with a sentence for the user in `error`, when it could not start.
bool runInWindow(Application& application, const std::function<Size(Size room)>& frameFor, std::string& error);

}  // namespace platform
