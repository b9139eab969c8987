/*
 * Runs a timing game in three phases: waiting, a ball swinging along a bar, and a shot in flight
 * after a hit. The screen object keeps the phase and the timer, while positions, score and
 * pictures are static, so there is one game at a time and `init` must reset them before the screen
 * opens. While something moves, each `onKey` advances it one step, draws, and schedules the
 * refresh that brings the next step. Waiting needs no timer, so it is cancelled there.
 */
#include "Ext/Arcade/mini_game_1.h"

#include <algorithm>
#include <cmath>

#include "Core/Map/MapIds.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Layout.h"
#include "Core/Toolkit/PendingCall.h"
#include "Core/Toolkit/Screen.h"
#include "Ext/Arcade/Arcade.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

constexpr float kStepSeconds = 0.05F;
constexpr int kLeastSpeed = 2 * mini_game_1::SPEED_RATE;

struct ShotPut {
    using Game = mini_game_1;
    enum class Phase { kWaiting, kSwinging, kFlying };

    void onKey(int key) {
        if (!Input::Running) return;
        // A shot that lands is put back at its start before this call draws.
        if (phase == Phase::kFlying && !Game::updateThrowPos()) enter(Phase::kWaiting);
        // This runs for key presses too, so confirm judges the ball after one more step, just
        // where it was drawn.
        if (phase == Phase::kSwinging) Game::updateScrollPos();
        // Drawn before the ball is put back, so that the player sees where he stopped it.
        Game::draw();
        if ((key & Key::kCancel) && phase != Phase::kSwinging) return arcade::leave(SkillId::kBasicParry, Game::score);
        if (key & Key::kConfirm) confirm();
        Input::inputstatus = 0;
        if (phase == Phase::kWaiting) return nextStep.cancel();
        nextStep.schedule(kStepSeconds, UI::Refresh);
    }

    void onClosed() {
        nextStep.cancel();
        Game::clean();
    }

    void confirm() {
        constexpr int kPointsPerHit = 80;
        if (phase == Phase::kWaiting) return enter(Phase::kSwinging);
        if (phase != Phase::kSwinging) return;
        const bool hit = Game::checkScrollPos();
        if (hit) addSaturating(Game::score, kPointsPerHit);
        enter(hit ? Phase::kFlying : Phase::kWaiting);
        // Must follow the check: it puts the ball at 42 / 2 = 21, between the marks at 18 and 25,
        // which would count as a hit.
        Game::resetScrollPos();
    }

    void enter(Phase next) {
        phase = next;
        Game::sCharAction = next == Phase::kFlying ? 1 : 0;
        Game::resetThrowPos();
    }

    Phase phase = Phase::kWaiting;
    PendingCall nextStep;
};

}  // namespace

void mini_game_1::GameMain() {
    init(*Player::si());
    OpenScreen(ShotPut{}, Key::kAny, kStepSeconds);
}

void mini_game_1::init(const Player& player) {
    constexpr int kBoardImage = 2005;
    for (const int frame : {0, 1}) sCharImg[frame] = Res::loadimage(player.meImgOff() + Posture::kWalkingRight + frame);
    sBD = Res::loadimage(kBoardImage);
    resetScrollPos();
    resetThrowPos();
    score = sCharAction = 0;
}

void mini_game_1::clean() {
    sCharImg[0] = sCharImg[1] = sBD = nullptr;
}

void mini_game_1::resetScrollPos() {
    sDirLeft = true;
    sPx = PROCESS_WIDTH / 2;
    sSPos = sPx * SPEED_RATE;
    _resetScrollSpeed();
}

void mini_game_1::_resetScrollSpeed() {
    sSSpeed = kLeastSpeed + platform::randomBelow(6 * SPEED_RATE);
    sSStep = SPEED_RATE / 2 + platform::randomBelow(SPEED_RATE);
}

void mini_game_1::updateScrollPos() {
    // The speed falls by `sSStep` until the step is no longer smaller, then jumps back up: with a
    // step of 1000, 2048 goes to 1048, 48 and 2048 again.
    sSSpeed = sSStep < sSSpeed ? sSSpeed - sSStep : kLeastSpeed;
    sSPos += sDirLeft ? -sSSpeed : sSSpeed;
    sPx = std::clamp(sSPos / SPEED_RATE, PROCESS_MIN, PROCESS_MAX);
    // Only the end ahead turns the ball. `sSPos` is not clamped and may lie beyond the end, so the
    // ball can rest there for a step without turning twice.
    if (sPx != (sDirLeft ? PROCESS_MIN : PROCESS_MAX)) return;
    sDirLeft = !sDirLeft;
    _resetScrollSpeed();
}

bool mini_game_1::checkScrollPos() {
    return sPx > PROCESS_C_LEFT && sPx < PROCESS_C_RIGHT;
}

void mini_game_1::resetThrowPos() {
    sThrowPos = sTx = sTy = 0;
}

bool mini_game_1::updateThrowPos() {
    // From the hoop on it drops straight down, and is on the ground when twice its distance reaches this.
    constexpr int kDropEnd = 169;
    sThrowPos += sThrowStep;
    sTx = std::min(sThrowPos, THROW_X_MAX) / SPEED_RATE;
    // Negative is up. The arc peaks at -56 when the shot is 44 pixels out and is near -39 at 66,
    // where the drop takes over at 2 * 66 - 169 = -37. At 84 it gives -1, at 86 it gives 3, and
    // the shot has landed.
    sTy = sThrowPos < THROW_X_MAX ? static_cast<int>(std::sin(sThrowPos / THROW_Y_ANGLE) * sThrowYMax)
                                  : 2 * sThrowPos / SPEED_RATE - kDropEnd;
    return sTy < 0;
}

void mini_game_1::draw() {
    Video::VideoClear();
    Video::VideoDrawRectangle(0, 0, Video::kWidth - 1, Video::kHeight - 1);
    draw_process();
    Video::VideoDrawLine(GROUND_X, GROUND_Y, Video::kWidth - 4, GROUND_Y);
    Video::VideoDrawStringSingleLine(platform::format("SCORE　%05d", score), UI::TITLE_X, 0);
    // With `sTy` at 0 the ball's lowest point touches the ground line.
    draw_ball(sTx + 64, sTy + GROUND_Y - BALL_R);
    arcade::drawHero(sCharImg[sCharAction], CHAR_X, CHAR_Y);
    Video::VideoDrawImage(sBD, 127, 19);
}

void mini_game_1::draw_ball(int x, int y) {
    Video::VideoDrawArc(x, y, BALL_R);
    Video::VideoFillArc(x, y, 1);
}

void mini_game_1::draw_scroll_ball() {
    draw_ball(PROCESS_LEFT + 1 + sPx, PROCESS_TOP + PROCESS_HEIGHT / 2);
}

void mini_game_1::draw_process() {
    constexpr int kBottom = PROCESS_TOP + PROCESS_HEIGHT;
    Video::VideoDrawRectangle(PROCESS_LEFT, PROCESS_TOP, PROCESS_WIDTH, PROCESS_HEIGHT);
    for (const int mark : {PROCESS_C_LEFT, PROCESS_C_RIGHT})
        Video::VideoDrawLine(PROCESS_LEFT + mark, kBottom, PROCESS_LEFT + mark, kBottom + 2);
    draw_scroll_ball();
}
