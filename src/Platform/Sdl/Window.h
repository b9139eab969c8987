#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Device/FatalMessage.h"
#include "Platform/Scene/Geometry.h"

namespace platform {

class Application;

/// The size that a text such as "640x1136" names; nothing when it is malformed or no window could have it.
std::optional<Size> parseWindowSize(std::string_view text);
/// What a window size must be, for a message about a text that `parseWindowSize` refused.
FatalMessage windowSizeRule();

/// The smallest windows in which the application can be read, upright and on its side.
struct SmallestWindows {
    Size upright;
    Size onItsSide;
};

/// Where the first window goes for a request of `wanted` on a display whose free part is `room`: on its side when
/// `wanted` is wider than high, else upright; each side as wanted but no less than the smallest window of that
/// orientation, and never wider than the widest shape that is laid out whole; shrunk, but no further than that
/// smallest window, to leave a little of the room free; centred in the room. Where the room is smaller than the
/// smallest window, the window takes the whole room.
Rect placeWindow(Rect room, Size wanted, const SmallestWindows& smallest);

/// Opens a window where `place` puts it in the free part of the display, lays the application out for its size and
/// runs it there until the window is closed or the application asks to end. The window keeps the smallest size that
/// the application names. False, with a sentence for the user in `error`, when it could not start.
bool runInWindow(Application& application, const std::function<Rect(Rect room)>& place, FatalMessage& error);

}  // namespace platform
