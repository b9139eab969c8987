#include "Platform/Sdl/MessageWindow.h"

#include <algorithm>
#include <cmath>

#include "Platform/Sdl/Images.h"
#include "Platform/Sdl/SdlCanvas.h"
#include "Platform/Sdl/VideoSystem.h"
#include "Platform/Widgets/MessagePanel.h"

namespace platform {
namespace {

/// SDL only notes a signal; the wait must end now and then to hear of it.
constexpr int kNapMilliseconds = 250;

class MessageWindow {
public:
    MessageWindow(const MessageWindowLook& look, std::string message) : m_message(std::move(message)) {
        // Opened hidden at its final size would be simpler, but a window manager only tells its frame once it shows.
        m_window.reset(SDL_CreateWindow(look.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                                        SDL_WINDOW_ALLOW_HIGHDPI));
        if (!m_window) return;
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
        if (const TexturePtr icon = loadTexture(look.icon)) SDL_SetWindowIcon(m_window.get(), surfaceOver(*icon).get());
        fitToDisplay(usableRoom(nullptr));
        fitToDisplay(usableRoom(m_window.get()));
        // So that Enter and Escape reach it at once: a window manager need not give a new window the keyboard.
        SDL_RaiseWindow(m_window.get());
    }

    /// Waits for the user to close it; false at once when it could not be opened.
    bool run() {
        if (!m_renderer) return false;
        SDL_Event event;
        draw();
        while (true) {
            if (SDL_WaitEventTimeout(&event, kNapMilliseconds) == 0) continue;
            if (closes(event)) return true;
            if (event.type == SDL_WINDOWEVENT) draw();
        }
    }

private:
    void fitToDisplay(const Rect& room) {
        m_panel = layOutMessage(m_message, "OK", room.size());
        const Size size = m_panel.root->size();
        const float width = std::ceil(size.width);
        const float height = std::ceil(size.height);
        putWindow(*m_window, {std::floor(room.x + (room.width - width) / 2),
                              std::floor(room.y + (room.height - height) / 2), width, height});
    }

    bool closes(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
            }
            case SDL_MOUSEBUTTONUP: return event.button.button == SDL_BUTTON_LEFT && onButton(event.button);
            default: return false;
        }
    }

    /// The panel's coordinates grow upward from the window's bottom edge.
    bool onButton(const SDL_MouseButtonEvent& click) const {
        int height = 0;
        SDL_GetWindowSize(m_window.get(), nullptr, &height);
        return m_panel.button.contains(Vec2{static_cast<float>(click.x), static_cast<float>(height - click.y)});
    }

    void draw() {
        int width = 1;
        int height = 1;
        int windowWidth = 1;
        SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
        SDL_GetWindowSize(m_window.get(), &windowWidth, nullptr);
        const float density = static_cast<float>(width) / static_cast<float>(std::max(windowWidth, 1));
        const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
        SdlCanvas canvas(*m_renderer);
        canvas.beginFrame(whole.size());
        canvas.setClip(whole);
        canvas.fillRect(whole, kWhite);
        m_panel.root->render(canvas, Transform{{density, -density}, {0, whole.height}}, 1);
        SDL_RenderPresent(m_renderer.get());
    }

    std::string m_message;
    WindowHandle m_window;
    RendererHandle m_renderer;
    MessagePanel m_panel;
};

}  // namespace

void showMessageWindow(const MessageWindowLook& look, const std::string& message) {
    const VideoSystem video;
    if (!video.hasDisplay()) return;
    MessageWindow window(look, message);
    // SDL's own box may leave a process of its own behind, so it is only for where no window of ours can be drawn.
    if (!window.run()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, look.title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
