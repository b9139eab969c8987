#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Scene/Geometry.h"

namespace platform {

class Application;

/// The size that a text such as "640x1136" names; nothing when it is malformed or no window could have it.
std::optional<Size> parseWindowSize(std::string_view text);

/// Opens a window laid out for `frameSize`, smaller if the display has no room, and runs the application in it until
/// it is closed or asks to end. False, with a sentence for the user in `error`, when it could not start.
bool runInWindow(Application& application, Size frameSize, std::string& error);

}  // namespace platform
