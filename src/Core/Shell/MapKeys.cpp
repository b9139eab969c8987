/*
 * Turns key bits into map actions through one chain of tests, so when several bits are set the
 * earliest test wins: confirm, cancel, fly, up, down, left, right.
 */
#include "Core/Shell/MapKeys.h"

#include "Core/Map/Map.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Player/Player.h"
#include "Core/Shell/Input.h"

namespace {

constexpr int kStep = 4;

/// Turns the hero; true when he already stood that way.
bool face(KTLR::Map& map, int posture) {
    if (map.posture == posture) return true;
    map.SetPlayerLocation(-1, posture);
    map.DrawMap(-1);
    return false;
}

}  // namespace

void handleMapKey(int key) {
    if (key < 0 || !Input::Running) return;
    // A refresh is a redraw, not a key press, so it leaves the automatic mode as it is.
    if (!(key & Key::kRefresh)) Player::si()->auto_mode = AutoMode::kNone;
    KTLR::Map& map = *KTLR::Map::si();
    if (key & (Key::kConfirmOrCancel | Key::kFly)) map.DrawMap(-1);

    if (key & Key::kConfirm) {
        map.KeyEnter();
    } else if (key & Key::kCancel) {
        UI::MainMenu();
    } else if (key & Key::kFly) {
        UI::Fly();
    } else if (key & Key::kUp) {
        // A hero facing another way only turns on this key; the next one moves him.
        if (face(map, Posture::kFacingIn)) map.DirUp();
    } else if (key & Key::kDown) {
        if (face(map, Posture::kFacingOut)) map.DirDown();
    } else if (key & (Key::kLeft | Key::kFastLeft)) {
        Input::inputstatus = 0;
        map.DirLeft(kStep);
    } else if (key & (Key::kRight | Key::kFastRight)) {
        Input::inputstatus = 0;
        map.DirRight(kStep);
    }
}
