#pragma once

#include "Platform/Scene/Geometry.h"

struct SDL_Window;

namespace platform {

/// SDL's video side, for as long as this object lives. SDL turns SIGINT and SIGTERM into a request to quit meanwhile.
class VideoSystem {
public:
    VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();

    /// Whether there is a display that a window would be seen on.
    bool hasDisplay() const;

private:
    bool m_started;
};

/// The part of the display that windows may take, less the frame that the window manager has put round `window`, if
/// it has one yet: there the window itself can go.
Rect usableRoom(SDL_Window* window);

/// Gives the window that size and moves its inside, not its frame, there.
void putWindow(SDL_Window& window, const Rect& place);

}  // namespace platform
