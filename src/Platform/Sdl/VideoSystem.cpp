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

Rect usableRoom(SDL_Window* window) {
    // Where the display cannot say, no window is held back.
    constexpr int kRoomWhenUnknown = 8192;
    SDL_Rect room{0, 0, kRoomWhenUnknown, kRoomWhenUnknown};
    SDL_GetDisplayUsableBounds(window != nullptr ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &room);
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (window == nullptr || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    return {static_cast<float>(room.x + left), static_cast<float>(room.y + top),
            static_cast<float>(std::max(room.w - left - right, 1)),
            static_cast<float>(std::max(room.h - top - bottom, 1))};
}

}  // namespace platform
