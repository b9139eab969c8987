#include "Platform/Sdl/VideoSystem.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace platform {

VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_started = SDL_Init(SDL_INIT_VIDEO) == 0;
}

VideoSystem::~VideoSystem() {
    SDL_Quit();
}

bool VideoSystem::hasDisplay() const {
    // Without a display SDL falls back on a driver that shows nothing, which only a user who names it can want.
    if (!m_started) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

namespace {

struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// A window manager frames a window a moment after it shows, and only then says how thick the frame is; without a
/// window manager there is none, and this waits its longest.
Frame frameOf(SDL_Window& window) {
    constexpr int kLooks = 25;
    constexpr Uint32 kNapMilliseconds = 10;
    Frame frame;
    for (int look = 0; look < kLooks; ++look) {
        if (SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
        if (frame.top != 0 || frame.left != 0 || frame.bottom != 0 || frame.right != 0) return frame;
        SDL_PumpEvents();
        SDL_Delay(kNapMilliseconds);
    }
    return {};
}

}  // namespace

Rect usableRoom(SDL_Window* window) {
    // Where the display cannot say, no window is held back.
    constexpr int kRoomWhenUnknown = 8192;
    SDL_Rect room{0, 0, kRoomWhenUnknown, kRoomWhenUnknown};
    SDL_GetDisplayUsableBounds(window != nullptr ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &room);
    const Frame frame = window != nullptr ? frameOf(*window) : Frame{};
    return {static_cast<float>(room.x + frame.left), static_cast<float>(room.y + frame.top),
            static_cast<float>(std::max(room.w - frame.left - frame.right, 1)),
            static_cast<float>(std::max(room.h - frame.top - frame.bottom, 1))};
}

void putWindow(SDL_Window& window, const Rect& place) {
    SDL_SetWindowSize(&window, static_cast<int>(place.width), static_cast<int>(place.height));
    SDL_SetWindowPosition(&window, static_cast<int>(place.x), static_cast<int>(place.y));
}

}  // namespace platform
