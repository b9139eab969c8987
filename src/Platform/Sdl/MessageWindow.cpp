#include "Platform/Sdl/MessageWindow.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Font.h"
#include "Platform/Sdl/Fonts.h"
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
    MessageWindow(const MessageWindowLook& look, const FatalMessage& message) : m_message(message) {
        // A machine without the Chinese font may still have a Latin one; one without any has the program's own.
        m_face = hasGlyph(U'A') ? MessageFace::kSystemFonts : MessageFace::kBuiltIn;
        m_language = m_face == MessageFace::kSystemFonts && hasChineseFont() ? userLanguage() : Language::kEnglish;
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
            if (event.type != SDL_WINDOWEVENT) continue;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followSize();
            // Any change of the window may have spoilt what it showed: its size, its exposure, its being maximised.
            draw();
        }
    }

private:
    void fitToDisplay(const Rect& room) {
        m_room = room;
        m_panel = layOutMessage(m_message, m_language, m_face, room.size());
        const Size size = m_panel.root->size();
        const float width = std::ceil(size.width);
        const float height = std::ceil(size.height);
        putWindow(*m_window, {std::floor(room.x + (room.width - width) / 2),
                              std::floor(room.y + (room.height - height) / 2), width, height});
    }

    Size windowSize() const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(m_window.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    /// A window grown larger, as by maximising it, keeps its panel in the middle; one made smaller than its panel has
    /// the message laid out anew to fit it.
    void followSize() {
        const Size window = windowSize();
        const Size panel = m_panel.root->size();
        if (std::ceil(panel.width) <= window.width && std::ceil(panel.height) <= window.height) return;
        m_panel = layOutMessage(m_message, m_language, m_face,
                                {std::min(window.width, m_room.width), std::min(window.height, m_room.height)});
    }

    /// Where the panel's bottom-left corner lies in the window, in the panel's coordinates, which grow upward.
    Vec2 panelOrigin() const {
        const Size window = windowSize();
        const Size panel = m_panel.root->size();
        return {std::floor(std::max(window.width - panel.width, 0.0F) / 2),
                std::floor(std::max(window.height - panel.height, 0.0F) / 2)};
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

    bool onButton(const SDL_MouseButtonEvent& click) const {
        const Vec2 origin = panelOrigin();
        const Vec2 point{static_cast<float>(click.x), windowSize().height - static_cast<float>(click.y)};
        return m_panel.button.contains(Vec2{point.x - origin.x, point.y - origin.y});
    }

    void draw() {
        int width = 1;
        int height = 1;
        SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
        const float density = static_cast<float>(width) / std::max(windowSize().width, 1.0F);
        const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
        const Vec2 origin = panelOrigin();
        SdlCanvas canvas(*m_renderer);
        canvas.beginFrame(whole.size());
        canvas.setClip(whole);
        canvas.fillRect(whole, kMessagePaper);
        m_panel.root->render(
            canvas, Transform{{density, -density}, {origin.x * density, whole.height - origin.y * density}}, 1);
        SDL_RenderPresent(m_renderer.get());
    }

    const FatalMessage& m_message;
    MessageFace m_face;
    Language m_language;
    WindowHandle m_window;
    RendererHandle m_renderer;
    Rect m_room;
    MessagePanel m_panel;
};

}  // namespace

void showMessageWindow(const MessageWindowLook& look, const FatalMessage& message) {
    const VideoSystem video;
    if (!video.hasDisplay()) return;
    MessageWindow window(look, message);
    // SDL's own box may leave a process of its own behind, so it is only for where no window of ours can be drawn.
    if (!window.run()) {
        const std::string text = message.in(userLanguage());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, look.title.c_str(), text.c_str(), nullptr);
    }
}

}  // namespace platform
