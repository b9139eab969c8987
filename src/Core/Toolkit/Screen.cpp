/*
 * Repaints the map or passes the refresh key to the responders, and closes screens or pauses keys
 * around an optional continuation.
 */
#include "Core/Toolkit/Screen.h"

#include "Core/Map/Map.h"
#include "Core/Shell/Vesk.h"

void UI::RepaintMap() {
    KTLR::Map::si()->DrawMap(-1);
}

void UI::Refresh() {
    LREventListener::KeyTirgger(Key::kRefresh);
}

void UI::Continue(const Continuation& cont, int value) {
    cont ? cont(value) : RepaintMap();
}

void UI::CloseScreen(const Continuation& cont, int value) {
    // Popped first, so that a screen opened by `cont` stays.
    LREventListener::PopEventResponder();
    Continue(cont, value);
}

void UI::PauseKeys(float seconds, Continuation cont) {
    LREventListener::setEnable(false);
    Vesk::VeskDelay(seconds, [cont = std::move(cont)](int) {
        LREventListener::setEnable(true);
        if (cont) cont(0);
    });
}
