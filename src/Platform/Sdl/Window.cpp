#include "Platform/Sdl/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <future>
#include <utility>

#include "Platform/Device/Log.h"
#include "Platform/Device/MainThread.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Sdl/Fonts.h"
#include "Platform/Sdl/Images.h"
#include "Platform/Sdl/SdlCanvas.h"
#include "Platform/Sdl/SdlDesktop.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/VideoSystem.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
/// A stall, or a stopped process, never reaches the game as more than this.
constexpr Seconds kLongestFrame{0.25F};
/// SDL only notes a signal; the loop must wake to hear of it.
constexpr std::chrono::milliseconds kBackgroundNap{250};

/// SDL turns SIGINT and SIGTERM into a request to quit. Closing the terminal must save as well, unless under nohup.
void quitOnHangUp() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// The largest factor, at most 1, by which `size` fits the room with a little to spare.
float fittingShare(Size size, Size room) {
    constexpr float kShareOfRoom = 0.92F;
    return std::min({1.0F, kShareOfRoom * room.width / size.width, kShareOfRoom * room.height / size.height});
}

WindowHandle openWindow(const Rect& place) {
    return WindowHandle(SDL_CreateWindow("", static_cast<int>(place.x), static_cast<int>(place.y),
                                         static_cast<int>(place.width), static_cast<int>(place.height),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

/// Keeps the window from shrinking below what the application can still be read in, or the display's room if that is
/// less. On a dense display a window has more pixels than its size says, and may be smaller. A window that this makes
/// larger is centred again.
void keepLegible(SDL_Window& window, SDL_Renderer& renderer, const Rect& room) {
    int width = 1;
    int height = 1;
    int pixels = 1;
    SDL_GetWindowSize(&window, &width, &height);
    SDL_GetRendererOutputSize(&renderer, &pixels, nullptr);
    const float density = std::max(1.0F, static_cast<float>(pixels) / static_cast<float>(std::max(width, 1)));
    const Size legible = Director::instance().smallestWindow();
    const Size smallest{legible.width / density, legible.height / density};
    const float share = smallest.width > 0 && smallest.height > 0 ? fittingShare(smallest, room.size()) : 0;
    const auto side = [share](float length) { return std::max(kSmallestSide, static_cast<int>(length * share)); };
    SDL_SetWindowMinimumSize(&window, side(smallest.width), side(smallest.height));
    int grownWidth = width;
    int grownHeight = height;
    SDL_GetWindowSize(&window, &grownWidth, &grownHeight);
    if (grownWidth == width && grownHeight == height) return;
    const auto middle = [](float start, float length, int taken) { return std::floor(start + (length - taken) / 2); };
    putWindow(window, {middle(room.x, room.width, grownWidth), middle(room.y, room.height, grownHeight),
                       static_cast<float>(grownWidth), static_cast<float>(grownHeight)});
}

/// Keeps legible a window that was opened where what is known at once puts it, and places it again when the window
/// manager says how thick a frame it has put round it, so that the frame as well fits the display. Without a window
/// manager that never happens, and nothing waits for it.
class Placement {
public:
    Placement(SDL_Window& window, SDL_Renderer& renderer, const Rect& room, std::function<Rect(Rect room)> place)
        : m_window(window), m_renderer(renderer), m_room(room), m_place(std::move(place)) {
        keepLegible(m_window, m_renderer, m_room);
    }

    /// To be called whenever events have come: a window manager tells its frame among them.
    void follow() {
        if (m_framed) return;
        const std::optional<Frame> frame = frameOf(m_window);
        if (!frame) return;
        m_framed = true;
        const Rect room = insideFrame(m_room, *frame);
        putWindow(m_window, m_place(room));
        keepLegible(m_window, m_renderer, room);
    }

private:
    SDL_Window& m_window;
    SDL_Renderer& m_renderer;
    Rect m_room;
    std::function<Rect(Rect room)> m_place;
    bool m_framed = false;
};

class MainLoop {
public:
    MainLoop(Application& application, SDL_Window& window, SDL_Renderer& renderer, Placement& placement)
        : m_application(application),
          m_window(window),
          m_renderer(renderer),
          m_placement(placement),
          m_canvas(renderer) {
        setWakeUp([] {
            SDL_Event nudge{.type = SDL_USEREVENT};
            SDL_PushEvent(&nudge);
        });
    }
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop() { setWakeUp({}); }

    void run() {
        while (!m_director.isExitRequested()) {
            runPostedTasks();
            if (m_director.isAnimating() && SteadyClock::now() >= m_nextFrame) runFrame();
            handleEvents();
            m_placement.follow();
        }
    }

private:
    void runFrame() {
        const SteadyClock::time_point now = SteadyClock::now();
        const auto interval = std::chrono::duration_cast<SteadyClock::duration>(Seconds(m_director.frameInterval()));
        m_nextFrame = std::max(m_nextFrame + interval, now);
        m_director.runFrame(std::min<Seconds>(now - std::exchange(m_lastFrame, now), kLongestFrame).count());
        syncTextInput(m_window);
        if (m_director.needsRedraw()) draw();
    }

    void draw() {
        int width = 1;
        int height = 1;
        SDL_GetRendererOutputSize(&m_renderer, &width, &height);
        m_director.render(m_canvas, {static_cast<float>(width), static_cast<float>(height)});
        SDL_RenderPresent(&m_renderer);
        m_director.markDrawn();
        logDebug("frame drawn");
    }

    /// Sleeps until the next frame is due or something happens.
    void handleEvents() {
        using std::chrono::milliseconds;
        const milliseconds untilFrame = std::chrono::ceil<milliseconds>(m_nextFrame - SteadyClock::now());
        const milliseconds nap = m_director.isAnimating() ? std::max(untilFrame, milliseconds(0)) : kBackgroundNap;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(nap.count())) == 0) return;
        do {
            handle(event);
        } while (!m_director.isExitRequested() && SDL_PollEvent(&event) != 0);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            // Also when minimised: replies that came since may have changed what there is to save.
            enterBackground();
            m_director.requestExit();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowChange(event.window.event);
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            m_canvas.forgetTextures();
            m_director.invalidate();
        } else {
            routeInput(event, m_window);
        }
    }

    void handleWindowChange(int change) {
        switch (change) {
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!m_inBackground) enterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (m_inBackground) enterForeground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: m_director.input().releaseAll(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                m_canvas.forgetTextures();
                m_director.invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED: m_director.invalidate(); break;
            default: break;
        }
    }

    void enterBackground() {
        m_director.input().releaseAll();
        m_inBackground = true;
        m_application.applicationDidEnterBackground();
    }

    void enterForeground() {
        m_inBackground = false;
        m_lastFrame = m_nextFrame = SteadyClock::now();
        m_application.applicationWillEnterForeground();
        m_director.invalidate();
    }

    Application& m_application;
    SDL_Window& m_window;
    SDL_Renderer& m_renderer;
    Placement& m_placement;
    SdlCanvas m_canvas;
    Director& m_director = Director::instance();
    SteadyClock::time_point m_lastFrame = SteadyClock::now();
    SteadyClock::time_point m_nextFrame = m_lastFrame;
    bool m_inBackground = false;
};

/// Saves the game, as on SIGTERM, when the X server goes away under it, for as long as this object lives; no event of
/// SDL's says so.
class SavedWhenDisplayIsLost {
public:
    explicit SavedWhenDisplayIsLost(Application& application) {
        whenDisplayIsLost([&application] { application.applicationDidEnterBackground(); });
    }
    SavedWhenDisplayIsLost(const SavedWhenDisplayIsLost&) = delete;
    SavedWhenDisplayIsLost& operator=(const SavedWhenDisplayIsLost&) = delete;
    ~SavedWhenDisplayIsLost() { whenDisplayIsLost({}); }
};

/// Names the window and gives it its icon, once the application has set its title and its search path.
void dress(SDL_Window& window) {
    SDL_SetWindowTitle(&window, Director::instance().title().c_str());
    if (const TexturePtr icon = loadTexture("icon.png")) SDL_SetWindowIcon(&window, surfaceOver(*icon).get());
}

}  // namespace

std::optional<Size> parseWindowSize(std::string_view text) {
    const std::vector<std::string> sides = split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    const long long width = parseInteger(sides[0]).value_or(0);
    const long long height = parseInteger(sides[1]).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

FatalMessage windowSizeRule() {
    return {FatalText::kWindowSizeRule, {std::to_string(kSmallestSide), std::to_string(kLargestSide)}};
}

Rect placeWindow(Rect room, Size wanted, const SmallestWindows& smallest) {
    // Wider than this, the layout leaves margins at the sides and the screen between them is smaller.
    constexpr float kWidestShape = 2.1F;
    const bool onItsSide = wanted.width > wanted.height;
    const Size least = onItsSide ? smallest.onItsSide : smallest.upright;
    Size size{std::max(wanted.width, least.width), std::max(wanted.height, least.height)};
    if (onItsSide) size.height = std::max(size.height, size.width / kWidestShape);
    if (least.width > room.width || least.height > room.height) {
        const float fit = std::min(room.width / least.width, room.height / least.height);
        size = {least.width * fit, least.height * fit};
    } else {
        const float share = fittingShare(size, room.size());
        size = {std::max(size.width * share, least.width), std::max(size.height * share, least.height)};
    }
    size = {std::floor(size.width), std::floor(size.height)};
    return {std::floor(room.x + (room.width - size.width) / 2), std::floor(room.y + (room.height - size.height) / 2),
            size.width, size.height};
}

bool runInWindow(Application& application, const std::function<Rect(Rect room)>& place, FatalMessage& error) {
    const auto fail = [&](const FatalMessage& reason) {
        error = reason;
        return false;
    };
    // The fonts are found while SDL starts: each takes a while, and neither needs the other.
    std::future<bool> chinese = std::async(std::launch::async, hasChineseFont);
    const VideoSystem video;
    const bool hasFont = chinese.get();
    if (!video.hasDisplay()) return fail(video.whyNoDisplay());
    if (!hasFont) return fail(FatalText::kNoChineseFont);
    const Rect room = displayRoom(nullptr);
    const Rect first = place(room);
    const WindowHandle window = openWindow(first);
    const RendererHandle renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
    if (!renderer) return fail({FatalText::kWindowUnopened, {SDL_GetError()}});

    SdlDesktop desktop;
    quitOnHangUp();
    SDL_StopTextInput();
    Director::instance().setFrameSize(first.size());
    if (!application.applicationDidFinishLaunching()) return fail(FatalText::kGameDidNotStart);
    dress(*window);
    Placement placement(*window, *renderer, room, place);
    const SavedWhenDisplayIsLost saved(application);
    MainLoop(application, *window, *renderer, placement).run();
    return true;
}

}  // namespace platform
