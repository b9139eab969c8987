#pragma once

#include <memory>

#include "Core/Shell/Continuation.h"
#include "Core/Shell/LREventListener.h"

/// Opens a modal screen: an object whose `onKey(int)` gets `Key::kFirstDraw` at once and then the keys of `mask`, and
/// whose `onClosed()`, if it has one, runs as it leaves the stack. It lives until the call in which it is popped
/// returns. Answers the responder's id.
template <typename Screen>
int OpenScreen(Screen screen, int mask = Key::kAny, float step = 0) {
    auto respond = [state = std::make_shared<Screen>(std::move(screen))](int key) {
        if (key >= 0) {
            state->onKey(key);
        } else if constexpr (requires { state->onClosed(); }) {
            state->onClosed();
        }
    };
    return LREventListener::PushAndDraw(std::move(respond), mask, step);
}

namespace UI {

/// Repaints the world where it stands.
void RepaintMap();
/// A continuation that only repaints the world.
inline void ThenRepaintMap(int /*unused*/) {
    RepaintMap();
}
/// Has every open screen redraw, from the bottom up.
void Refresh();
/// A continuation that only does that.
inline void ThenRefresh(int /*unused*/) {
    Refresh();
}
/// Repaints the world and then every open screen over it; also usable as a continuation.
inline void RepaintAll(int /*unused*/ = 0) {
    RepaintMap();
    Refresh();
}
/// Calls `cont`, or repaints the world when it is empty.
void Continue(const Continuation& cont, int value);
/// Pops the top screen and then does the same.
void CloseScreen(const Continuation& cont = {}, int value = 0);
/// Drops all keys for a while; then `cont`, if any, receives 0.
void PauseKeys(float seconds, Continuation cont = {});

}  // namespace UI
