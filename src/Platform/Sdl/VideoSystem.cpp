#include "Platform/Sdl/VideoSystem.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

// Last, for its macros.
#include <X11/Xlib.h>

namespace platform {
namespace {

/// Whether the session bus that the D-Bus library would find is there: the one that the environment names, or the
/// user's own in the runtime folder. Without either it would start one on an X display.
bool hasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat bus {};
    return stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == getuid();
}

/// Whether the Wayland library would find a compositor's socket, as it looks for one; it complains when it cannot look.
bool hasWaylandSocket() {
    if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
    const char* named = std::getenv("WAYLAND_DISPLAY");
    const std::string name = named != nullptr && *named != '\0' ? named : "wayland-0";
    if (name.starts_with('/')) return access(name.c_str(), F_OK) == 0;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && *runtime != '\0' && access((std::string(runtime) + '/' + name).c_str(), F_OK) == 0;
}

/// Whether a Wayland compositor answers that offers no seat, no keyboard, pointer or touch at all: SDL's Wayland
/// driver cannot start on one, and falls over trying.
bool waylandLacksSeat() {
    wl_display* display = hasWaylandSocket() ? wl_display_connect(nullptr) : nullptr;
    if (display == nullptr) return false;
    bool seat = false;
    static constexpr wl_registry_listener kListener{
        .global =
            [](void* found, wl_registry*, uint32_t, const char* interface, uint32_t) {
                if (std::string_view(interface) == wl_seat_interface.name) *static_cast<bool*>(found) = true;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &seat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && !seat;
}

/// The video driver that the user asked SDL for, if any.
std::string_view namedDriver() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named != nullptr ? named : "";
}

}  // namespace

void keepOffMissingSessionBus() {
    // The D-Bus library connects to nothing at this address, and starts nothing; programs that a link is opened with
    // inherit it, and find no bus either way.
    if (!hasSessionBus()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

void whenDisplayIsLost(std::function<void()> lastWords) {
    static std::function<void()> said;
    said = std::move(lastWords);
    if (!said) {
        XSetIOErrorHandler(nullptr);
        return;
    }
    // Xlib ends the process itself if this returns.
    XSetIOErrorHandler([](Display*) -> int {
        std::fprintf(stderr, "%s\n", std::string(wordsOf(FatalText::kDisplayLost, userLanguage())).c_str());
        said();
        std::exit(0);
    });
}

VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const std::string_view named = namedDriver();
    const bool waylandNamed = named == "wayland";
    if ((named.empty() || waylandNamed) && waylandLacksSeat()) {
        m_problem = FatalText::kWaylandWithoutSeat;
        if (waylandNamed) return;
        // SDL tries Wayland where X11 fails, and only X11 is left.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    }
    m_started = SDL_Init(SDL_INIT_VIDEO) == 0;
}

VideoSystem::~VideoSystem() {
    SDL_Quit();
}

bool VideoSystem::hasDisplay() const {
    // Without a display SDL falls back on a driver that shows nothing, which only a user who names it can want.
    if (!m_started) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || !namedDriver().empty();
}

std::optional<Frame> frameOf(SDL_Window& window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return {};
    return frame;
}

Rect displayRoom(SDL_Window* window) {
    // Where the display cannot say, no window is held back.
    constexpr int kRoomWhenUnknown = 8192;
    SDL_Rect room{0, 0, kRoomWhenUnknown, kRoomWhenUnknown};
    SDL_GetDisplayUsableBounds(window != nullptr ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &room);
    return {static_cast<float>(room.x), static_cast<float>(room.y), static_cast<float>(room.w),
            static_cast<float>(room.h)};
}

Rect insideFrame(const Rect& room, const Frame& frame) {
    return {room.x + static_cast<float>(frame.left), room.y + static_cast<float>(frame.top),
            std::max(room.width - static_cast<float>(frame.left + frame.right), 1.0F),
            std::max(room.height - static_cast<float>(frame.top + frame.bottom), 1.0F)};
}

Rect usableRoom(SDL_Window* window) {
    const Rect room = displayRoom(window);
    if (window == nullptr) return room;
    // A window manager frames a window a moment after it shows; without one there is none, and this waits its longest.
    constexpr int kLooks = 25;
    constexpr Uint32 kNapMilliseconds = 10;
    for (int look = 0; look < kLooks; ++look) {
        if (const std::optional<Frame> frame = frameOf(*window)) return insideFrame(room, *frame);
        if (SDL_GetWindowBordersSize(window, nullptr, nullptr, nullptr, nullptr) != 0) return room;
        SDL_PumpEvents();
        SDL_Delay(kNapMilliseconds);
    }
    return room;
}

void putWindow(SDL_Window& window, const Rect& place) {
    SDL_SetWindowSize(&window, static_cast<int>(place.width), static_cast<int>(place.height));
    SDL_SetWindowPosition(&window, static_cast<int>(place.x), static_cast<int>(place.y));
}

}  // namespace platform
