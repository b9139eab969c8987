#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Device/FatalMessage.h"
#include "Platform/Scene/Geometry.h"

struct SDL_Window;

namespace platform {

/// Where the desktop has no session bus, keeps everything in this process that would want one (the screen saver's
/// inhibitor, input methods, the window's frame on Wayland) from starting one: a game starts no other program. To be
/// called before any thread starts, as it sets the environment.
void keepOffMissingSessionBus();

/// When the X server goes away under the window, Xlib ends the process; `lastWords` are run first, and then the
/// process ends with status 0, as when it is told to end. Nothing runs them any more once they are empty.
void whenDisplayIsLost(std::function<void()> lastWords);

/// SDL's video side, for as long as this object lives. SDL turns SIGINT and SIGTERM into a request to quit meanwhile.
class VideoSystem {
public:
    VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();

    /// Whether there is a display that a window would be seen on.
    bool hasDisplay() const;
    /// Why there is none, in a sentence for the user.
    FatalText whyNoDisplay() const { return m_problem; }

private:
    bool m_started = false;
    FatalText m_problem = FatalText::kNoDisplay;
};

/// The thickness of the frame that a window manager has put round a window.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// The frame round the window, once the window manager has said how thick it is; nothing before that, nor where there
/// is no window manager or the display cannot say. It never waits.
std::optional<Frame> frameOf(SDL_Window& window);

/// The part of the display that windows may take, the one where `window` is or else the first.
Rect displayRoom(SDL_Window* window);

/// The part of `room` that is left for the inside of a window in `frame`.
Rect insideFrame(const Rect& room, const Frame& frame);

/// The part of the display that windows may take, less the frame that the window manager has put round `window`, if
/// it has one yet: there the window itself can go. It waits a moment for the window manager to frame a window that has
/// just been shown.
Rect usableRoom(SDL_Window* window);

/// Gives the window that size and moves its inside, not its frame, there.
void putWindow(SDL_Window& window, const Rect& place);

}  // namespace platform
