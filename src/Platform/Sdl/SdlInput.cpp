/*
 * Turns SDL's events into calls on the Director's input router. Mouse and fingers both become
 * touches, their window positions taken back into the scene by undoing the Director's transform;
 * keys are looked up in a table, while typed text goes straight to the focused field. Nothing is
 * remembered between events: the focus is asked of the router each time. Control also runs the
 * other way, as the focus decides whether SDL's text input is on.
 */
#include "Platform/Sdl/SdlInput.h"

#include <algorithm>
#include <array>

#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Scene/Raster.h"
#include "Platform/Scene/TextField.h"

namespace platform {
namespace {

// Finger ids are masked to zero or more, so the mouse never shares an id with one.
constexpr int kMouseTouchId = -1;

struct KeyBinding {
    SDL_Scancode place;
    KeyCode code;
};

// Keys are matched by their place on the keyboard, not their letter, so W, A, S and D keep their
// shape in other layouts. Two places may give one code, as both Enter keys do, but a place listed
// twice would only ever find its first entry.
constexpr auto kKeyBindings = std::to_array<KeyBinding>({
    {SDL_SCANCODE_UP, KeyCode::Up},
    {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_LEFT, KeyCode::Left},
    {SDL_SCANCODE_RIGHT, KeyCode::Right},
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_Q, KeyCode::Q},
    {SDL_SCANCODE_E, KeyCode::E},
    {SDL_SCANCODE_F, KeyCode::F},
    {SDL_SCANCODE_F1, KeyCode::F1},
    {SDL_SCANCODE_RETURN, KeyCode::Enter},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Enter},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
});

InputRouter& router() {
    return Director::instance().input();
}

Size sizeOf(SDL_Window& window) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Takes window units, which on a dense display are not the renderer's pixels; the transform is
// therefore made for the window's size.
Vec2 toScene(Vec2 windowPoint, SDL_Window& window) {
    return Director::instance().sceneToWindow(sizeOf(window)).undo(windowPoint);
}

Touch mouseTouch(int x, int y, SDL_Window& window) {
    return {kMouseTouchId, toScene({static_cast<float>(x), static_cast<float>(y)}, window)};
}

Touch fingerTouch(const SDL_TouchFingerEvent& finger, SDL_Window& window) {
    const Size size = sizeOf(window);
    // SDL gives a finger's position as a share of the window: 0.5 across a window 800 wide is 400.
    // The mask keeps the low 31 bits of a 64-bit id, which fit an int without a sign.
    return {static_cast<int>(finger.fingerId & SDL_MAX_SINT32),
            toScene({finger.x * size.width, finger.y * size.height}, window)};
}

void routeButton(const SDL_MouseButtonEvent& button, SDL_Window& window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Touch touch = mouseTouch(button.x, button.y, window);
    if (button.state == SDL_PRESSED) {
        router().touchBegan(touch);
    } else {
        router().touchEnded(touch);
    }
}

bool isPaste(const SDL_Keysym& key) {
    // Goes by the letter, unlike the bindings, so that Ctrl+V follows the user's layout.
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

void routeKey(const SDL_KeyboardEvent& key) {
    const auto* binding = std::ranges::find(kKeyBindings, key.keysym.scancode, &KeyBinding::place);
    // Comes before the bindings, since a layout may put V at a bound place. Without a focused
    // field the key press is dropped.
    if (key.state == SDL_PRESSED && isPaste(key.keysym)) {
        if (router().focusedField()) router().keyPressed(KeyCode::Paste);
    } else if (binding != kKeyBindings.end() && key.state == SDL_PRESSED) {
        const bool isBackTab = binding->code == KeyCode::Tab && (key.keysym.mod & KMOD_SHIFT) != 0;
        router().keyPressed(isBackTab ? KeyCode::BackTab : binding->code, key.repeat != 0);
    } else if (binding != kKeyBindings.end()) {
        // Shift may have been let go first.
        if (binding->code == KeyCode::Tab) router().keyReleased(KeyCode::BackTab);
        router().keyReleased(binding->code);
    }
}

void routeText(const SDL_Event& event) {
    // SDL allocates this text and leaves freeing it to the receiver, so it is taken before the
    // return below, which would otherwise leak it.
    const Handle<char, SDL_free> longComposition(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text : nullptr);
    const std::shared_ptr<TextField> field = router().focusedField();
    if (!field) return;
    if (event.type == SDL_TEXTINPUT) {
        field->insertText(event.text.text);
    } else {
        // A short composition lies in the event itself and is not freed.
        field->setComposition(longComposition ? longComposition.get() : event.edit.text);
    }
}

}  // namespace

void routeInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: routeButton(event.button, window); break;
        case SDL_MOUSEMOTION: router().touchMoved(mouseTouch(event.motion.x, event.motion.y, window)); break;
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a step that smooth wheels and touchpads
            // send.
            router().wheel(mouseTouch(event.wheel.mouseX, event.wheel.mouseY, window).location, event.wheel.preciseY);
            break;
        // VideoSystem tells SDL not to make mouse events out of touches, so a finger arrives here
        // once only.
        case SDL_FINGERDOWN: router().touchBegan(fingerTouch(event.tfinger, window)); break;
        case SDL_FINGERMOTION: router().touchMoved(fingerTouch(event.tfinger, window)); break;
        case SDL_FINGERUP: router().touchEnded(fingerTouch(event.tfinger, window)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: routeKey(event.key); break;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT: routeText(event); break;
        default: break;
    }
}

void syncTextInput(SDL_Window& window) {
    const std::shared_ptr<TextField> field = router().focusedField();
    // Acts only when focus and SDL disagree, so calling it after every frame restarts nothing.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    // The field's own transform applies first, then the scene's, which carries the field's box
    // from its origin into window units.
    const Transform toWindow = Director::instance().sceneToWindow(sizeOf(window)).after(field->toScene());
    const PixelRect box = snapToPixels(toWindow.apply(Rect{0, 0, field->size().width, field->size().height}));
    const SDL_Rect candidatesBelow{box.x, box.y, box.width, box.height};
    SDL_SetTextInputRect(&candidatesBelow);
    SDL_StartTextInput();
}

}  // namespace platform
